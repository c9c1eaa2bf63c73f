// The gimmicks' effects, looked up by the kind the board names.
#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "data/Debug.h"

namespace {

using Position = engine::Vector3;
using Play = void (*)(EffectManager&, Position, int, ColorType);

// One table row ties a board effect kind to the call that plays it. Play is a plain function
// pointer, so the lambdas in the table must not capture; the manager reaches them as an argument
// instead.
struct GimmickRow {
    BoardEffect effect;
    Play play;
};

// Each kind is named in one row. The lambdas share one signature and leave unnamed the arguments
// their effect has no use for: Bread passes the index on, TimeBomb the colour, Donut neither. Jam
// and EnemyJam share JamEffect and differ only in the flag, while KeyBurst plays the ordinary
// BrustEffect at a fixed scale of 1.
constexpr GimmickRow kGimmickEffects[] = {
    {BoardEffect::Donut, [](EffectManager& m, Position p, int, ColorType) { m.DonutEffect(p); }},
    {BoardEffect::Spiral, [](EffectManager& m, Position p, int, ColorType) { m.SpiralEffect(p); }},
    {BoardEffect::NotPiece,
     [](EffectManager& m, Position p, int, ColorType c) { m.BrustEffet_NotPiece(p, c); }},
    {BoardEffect::TimeBomb,
     [](EffectManager& m, Position p, int, ColorType c) { m.TimeBombEffect(p, c); }},
    {BoardEffect::Chameleon,
     [](EffectManager& m, Position p, int, ColorType) { m.ChameleonEffect(p); }},
    {BoardEffect::KeyBurst,
     [](EffectManager& m, Position p, int, ColorType c) { m.BrustEffect(p, c, 1.0f); }},
    {BoardEffect::LollyCage,
     [](EffectManager& m, Position p, int i, ColorType) { m.LollyCageEffect(p, i); }},
    {BoardEffect::LollyCage2,
     [](EffectManager& m, Position p, int i, ColorType) { m.LollyCageEffect2(p, i); }},
    {BoardEffect::IceCage,
     [](EffectManager& m, Position p, int i, ColorType) { m.IceCageEffect(p, i); }},
    {BoardEffect::Bread,
     [](EffectManager& m, Position p, int i, ColorType) { m.BreadEffect(p, i); }},
    {BoardEffect::Bread2,
     [](EffectManager& m, Position p, int i, ColorType) { m.BreadEffect2(p, i); }},
    {BoardEffect::Wafer,
     [](EffectManager& m, Position p, int i, ColorType) { m.WaferEffect(p, i); }},
    {BoardEffect::Wafer2,
     [](EffectManager& m, Position p, int i, ColorType) { m.WaferEffect2(p, i); }},
    {BoardEffect::IceCream,
     [](EffectManager& m, Position p, int i, ColorType) { m.IceCreamEffect(p, i); }},
    {BoardEffect::Cracker,
     [](EffectManager& m, Position p, int i, ColorType) { m.CrackerEffect(p, i); }},
    {BoardEffect::Bottle,
     [](EffectManager& m, Position p, int i, ColorType) { m.BottleEffect(p, i); }},
    {BoardEffect::Bottle2,
     [](EffectManager& m, Position p, int i, ColorType) { m.BottleEffect2(p, i); }},
    {BoardEffect::Bottle3,
     [](EffectManager& m, Position p, int i, ColorType) { m.BottleEffect3(p, i); }},
    {BoardEffect::S_Tree, [](EffectManager& m, Position p, int, ColorType) { m.S_TreeEffect(p); }},
    {BoardEffect::MagicColor,
     [](EffectManager& m, Position p, int, ColorType) { m.MagicColorEffect(p); }},
    {BoardEffect::Jam, [](EffectManager& m, Position p, int, ColorType) { m.JamEffect(p, false); }},
    {BoardEffect::EnemyJam,
     [](EffectManager& m, Position p, int, ColorType) { m.JamEffect(p, true); }},
    {BoardEffect::Cake, [](EffectManager& m, Position p, int i, ColorType) { m.CakeEffect(p, i); }},
    {BoardEffect::SteleHide,
     [](EffectManager& m, Position p, int i, ColorType) { m.SteleHideEffect(p, i); }},
    {BoardEffect::OrvaneTree,
     [](EffectManager& m, Position p, int, ColorType) { m.OrvaneTreeEffect(p); }},
    {BoardEffect::ItemChange,
     [](EffectManager& m, Position p, int, ColorType) { m.ItemChangeEffect(p); }},
};

}  // namespace

// Walks the table from the top and stops at the first matching row, so one call plays at most one
// effect. The cell is turned into a position only then, and index and colour go on as given. Bread
// with index 2 ends in BreadEffect at the cell's board position with 2.
void EffectManager::GimmickEffect(BoardEffect effect, const Board& at, int index, ColorType color) {
    for (const GimmickRow& row : kGimmickEffects) {
        if (row.effect == effect) {
            row.play(*this, at.GetBoardPos(), index, color);
            return;
        }
    }
    // Reached only when no row matched: nothing is played and the number of the kind is logged. A
    // kind added to BoardEffect compiles without a row here and ends on this line until it gets
    // one.
    Debug::LogError("EffectManager: no gimmick effect " + std::to_string(static_cast<int>(effect)));
}
