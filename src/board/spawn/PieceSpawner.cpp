/*
 * Picks a piece kind for a cell and places it. TopSpawnItem goes from tutorial seeds to food, the
 * gates and a plain piece; CreatorSpawnItem reads the spawner flags of the source cell and hands
 * Creator_Empty cells over to TopSpawnItem. A passing gate has already counted its spawn in
 * ItemManager, so candidates are asked one at a time and the asking stops at the first hit.
 */
#include "board/spawn/PieceSpawner.h"

#include <string>

#include "board/Board.h"
#include "board/IMatchContext.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/panels/Panel.h"
#include "board/spawn/IFoodSpawner.h"
#include "board/spawn/SpawnGates.h"
#include "data/Debug.h"
#include "data/stage/Stage.h"
#include "engine/base/Port.h"

namespace {

// An index outside the list reads as closed: with 9 entries, 9 and -1 both give false. The range
// test must precede the cast, which would turn -1 into a huge index.
bool InLine(const Stage::SpawnLine& line, int i) {
    return i >= 0 && i < static_cast<int>(line.size()) && line[static_cast<std::size_t>(i)];
}

Item* Place(Board& c, ItemType type, ColorType color) {
    return c.GenItem(type, color, 0, true, false, false);
}

void AnimateSpawner(Board& top, PanelType type) {
    if (Panel* panel = top.GetPanel(type)) panel->AddAction();
}

}  // namespace

bool PieceSpawner::BonusTime(const Board& c) {
    return c.MatchMgr != nullptr && c.MatchMgr->IsBonusTime();
}

// Compares the piece pointer before and after the call, so a piece that already stood on the cell
// is not taken for a new one. An answer of true with no new piece is logged and returned as false,
// which lets the caller go on to its next candidate.
bool PieceSpawner::SpawnFood(Board& c, bool istop) {
    IFoodSpawner* food = engine::Port<IFoodSpawner>::Get();
    if (food == nullptr) return false;
    const Item* before = c.m_Item.get();
    const bool reported = food->CreatFoodItem(c, istop);
    const bool spawned = c.m_Item != nullptr && c.m_Item.get() != before;
    if (reported && !spawned) {
        Debug::LogError("CreatFoodItem reported a food piece but none was made at " +
                        std::to_string(c.X) + "," + std::to_string(c.Y));
    }
    return spawned;
}

Item* PieceSpawner::TopSpawnItem(Board& c) {
    if (c.m_CSD == nullptr) return nullptr;
    const Stage& stage = *c.m_CSD;
    if (!InLine(stage.defaultSpawnLine, c.X) ||
        (stage.isUseGravity && !InLine(stage.defaultSpawnLineY, c.Y))) {
        return nullptr;
    }
    // Seeds live in a static list, so the order of top spawns decides which cell gets which
    // colour. With two left, the first call takes the front one, the second empties the list and
    // lowers the flag, and the third goes on to food.
    if (Board::isTutorialSeed && !Board::List_Seed.empty()) {
        const ColorType color = Board::List_Seed.front();
        Board::List_Seed.erase(Board::List_Seed.begin());
        if (Board::List_Seed.empty()) Board::isTutorialSeed = false;
        return Place(c, ItemType::Normal, color);
    }
    // A seed flag left up over an empty list would read past its end.
    Board::isTutorialSeed = false;
    if (SpawnFood(c, true)) return c.m_Item.get();

    SpawnGates gates(m_Mgr);
    const bool bonus = BonusTime(c);
    // The return after each hit keeps the later gates from counting spawns that are not made.
    if (gates.IsCreateSpiral(c, true)) return Place(c, ItemType::Spiral, ColorType::None);
    if (gates.IsCreateDonut(c)) return Place(c, ItemType::Donut, ColorType::None);
    if (gates.IsCreateTimeBomb(c, true, bonus)) return Place(c, ItemType::TimeBomb, ColorType::Rnd);
    if (gates.IsCreateMystery(c, bonus)) return Place(c, ItemType::Mystery, ColorType::Rnd);
    if (gates.IsCreateChameleon(c, bonus)) return Place(c, ItemType::Chameleon, ColorType::Rnd);
    if (gates.IsCreateKey(c, true, bonus)) return Place(c, ItemType::Key, ColorType::Rnd);
    return Place(c, ItemType::Normal, ColorType::Rnd);
}

Item* PieceSpawner::CreatorSpawnItem(Board& c, Board& top) {
    if (top.m_IsCreatorEmpty) return TopSpawnItem(c);

    SpawnGates gates(m_Mgr);
    const bool bonus = BonusTime(c);
    // Lambdas put off the asking until a row needs it, because a passing gate counts a spawn at
    // once.
    auto spiral = [&] { return gates.IsCreateSpiral(c, false); };
    auto timeBomb = [&] { return gates.IsCreateTimeBomb(c, false, bonus); };
    auto key = [&] { return gates.IsCreateKey(c, false, bonus); };
    auto food = [&] { return SpawnFood(c, false); };

    // Each spawner tries its kinds in order; the first that comes is placed, else a plain piece.
    enum class Kind { None, Food, Spiral, TimeBomb, Key };
    struct Row {
        bool flag;
        PanelType panel;
        Kind first, second;
    };
    const Row rows[] = {
        {top.m_IsCreatorFood, PanelType::Creator_Food, Kind::Food, Kind::None},
        {top.m_IsCreatorSprial, PanelType::Creator_Sprial, Kind::Spiral, Kind::None},
        {top.m_IsCreatorTimeBomb, PanelType::Creator_TimeBomb, Kind::TimeBomb, Kind::None},
        {top.m_IsCreatorFoodSprial, PanelType::Creator_Food_Sprial, Kind::Food, Kind::Spiral},
        {top.m_IsCreatorFoodTimeBomb, PanelType::Creator_Food_TimeBomb, Kind::Food, Kind::TimeBomb},
        {top.m_IsCreatorSprialTimeBomb, PanelType::Creator_Sprial_TimeBomb, Kind::Spiral,
         Kind::TimeBomb},
        {top.m_IsCreatorKey, PanelType::Creator_Key, Kind::Key, Kind::None},
        {top.m_IsCreatorKeyFood, PanelType::Creator_Key_Food, Kind::Key, Kind::Food},
        {top.m_IsCreatorKeyTimeBomb, PanelType::Creator_Key_TimeBomb, Kind::Key, Kind::TimeBomb},
    };
    // The first raised flag decides alone. On a Creator_Food_Sprial cell food is tried, then the
    // spiral gate, and if both refuse a plain piece is placed; the panel is animated in all three
    // cases.
    for (const Row& row : rows) {
        if (!row.flag) continue;
        Item* made = nullptr;
        for (Kind kind : {row.first, row.second}) {
            if (made != nullptr) break;
            switch (kind) {
                case Kind::Food:
                    if (food()) made = c.m_Item.get();
                    break;
                case Kind::Spiral:
                    if (spiral()) made = Place(c, ItemType::Spiral, ColorType::None);
                    break;
                case Kind::TimeBomb:
                    if (timeBomb()) made = Place(c, ItemType::TimeBomb, ColorType::Rnd);
                    break;
                case Kind::Key:
                    if (key()) made = Place(c, ItemType::Key, ColorType::Rnd);
                    break;
                case Kind::None:
                    break;
            }
        }
        if (made == nullptr) made = Place(c, ItemType::Normal, ColorType::Rnd);
        AnimateSpawner(top, row.panel);
        return made;
    }
    return nullptr;
}

// The spawn lines tested are those at the position of `c`; `side` only supplies the flag.
Item* PieceSpawner::CreatorSpawnItem_Side(Board& c, Board& side) {
    return side.m_IsCreatorEmpty ? TopSpawnItem(c) : nullptr;
}
