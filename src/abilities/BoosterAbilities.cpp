// The three boosters of the stage HUD: hammer, cross bomb and colour thunder. The HUD
// starts the returned routines on its own object after its cut-scene's delay.

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/LightningEffect.h"
#include "abilities/effects/ParticleManager.h"
#include "abilities/ports/IAbilityHost.h"
#include "board/Board.h"
#include "board/items/IRainbowBurst.h"
#include "board/items/RainbowItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/view/SpriteRenderer.h"
#include "match/MatchManager.h"
#include "match/MatchRunner.h"
#include "match/view/BoardView.h"

namespace {

constexpr float kHammerShake = 0.02f;
constexpr float kCrossBombShake = 0.05f;
constexpr float kThunderShake = 0.05f;
// Charge and absorb run one after the other, so the bolts start about 0.8 + 0.1 = 0.9 seconds into
// the routine.
constexpr float kThunderCharge = 0.8f;
constexpr float kThunderAbsorb = 0.1f;
constexpr float kThunderStrike = 1.8f;
// The struck pieces burst a little after their bolts have faded.
constexpr float kThunderBurst = 1.9f;
constexpr float kThunderGrow = 0.3f;
constexpr float kThunderScale = 1.8f;
constexpr float kThunderFront = 2.0f;
constexpr int kThunderOrder = 6;

// Gives null for a cell without a drawn piece; callers then leave out the picture or bolt that
// needs it.
engine::GameObject* CellPiece(const Board& board) {
    engine::SpriteRenderer* piece = EffectManager::PieceRenderer(board);
    return piece != nullptr ? &piece->gameObject() : nullptr;
}

// The charged rainbow that the thunder strikes from, drawn in front of the cell's piece.
// It goes with the routine, whether that ends or is stopped with its stage.
class ThunderPicture {
public:
    explicit ThunderPicture(const Board& board) {
        const MatchRunner* runner = MatchRunner::Instance;
        engine::GameObject* cell = runner != nullptr && runner->View() != nullptr
                                       ? runner->View()->CellObject(&board)
                                       : nullptr;
        // Without a runner, view or cell object no picture is made and object() stays null. The
        // thunder still bursts its pieces, only without bolts.
        if (cell == nullptr) return;
        engine::GameObject* object = engine::GameObject::Create("ThunderRainbow", cell);
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("item_rainbow");
        sprite->SetSortingOrder(kThunderOrder);
        const engine::GameObject* piece = CellPiece(board);
        // Takes the piece's own scale as the base, so the rainbow fits the board's cell size. A
        // base of 0.5 grows to 0.5 * 1.8 = 0.9.
        const float base = piece != nullptr ? piece->transform().localScale().x : 1.0f;
        object->transform().SetLocalPosition({0, 0, -kThunderFront});
        object->transform().SetLocalScale({base, base, 1});
        engine::Tween::Scale(object->transform(), base * kThunderScale, kThunderGrow);
        m_Object = engine::Ref<engine::GameObject>(object);
    }
    ~ThunderPicture() {
        // The test also covers a constructor that returned before making anything.
        if (m_Object) engine::GameObject::Destroy(m_Object.get());
    }
    // A copy would destroy the same object a second time, so copying is ruled out.
    ThunderPicture(const ThunderPicture&) = delete;
    ThunderPicture& operator=(const ThunderPicture&) = delete;

    engine::GameObject* object() const { return m_Object.get(); }

private:
    engine::Ref<engine::GameObject> m_Object;
};

float CellDistance(const Board& a, const Board& b) {
    // Straight-line distance counted in cells: 3 across and 4 down gives 5.
    return std::hypot(static_cast<float>(a.X - b.X), static_cast<float>(a.Y - b.Y));
}

}  // namespace

// The part shared by hammer and cross bomb: effect, sound, shake and an undelayed burst of the
// struck cell. Only the shake strength differs.
void AbilityManager::BoosterStrike(Board& board, float shake) {
    if (m_EffectMgr != nullptr) m_EffectMgr->CashItemEffect(board.GetBoardPos());
    PlaySound("bomb");
    StartCoroutine(Co_Shake(shake));
    if (m_Host != nullptr) m_Host->Brust(board, false, 0.0f, true, false);
}

engine::Routine AbilityManager::Hammer(Board* board, Action /*complete*/) {
    if (board == nullptr) co_return;
    BoosterStrike(*board, kHammerShake);
    co_await engine::NextFrame{};
}

engine::Routine AbilityManager::CrossBomb(Board* board, Action /*complete*/) {
    if (board == nullptr) co_return;
    BoosterStrike(*board, kCrossBombShake);
    // The two runs differ only in the last flag and together form the cross. They carry no colour,
    // since a booster is not a coloured piece.
    Line(board, ColorType::None, true);
    Line(board, ColorType::None, false);
    co_await engine::NextFrame{};
}

engine::Routine AbilityManager::ColorThunder(Board* board, Action complete) {
    // An empty or colourless cell gives the thunder nothing to match. The callback still runs, so
    // a caller waiting for it can go on.
    if (board == nullptr || !board->m_Item || board->m_Item->m_Color == ColorType::None) {
        if (complete) complete();
        co_return;
    }
    if (m_EffectMgr != nullptr) m_EffectMgr->CashItemEffect(board->GetBoardPos());
    // Copied before the waits, because the cell may hold another piece by the time the bolts
    // strike.
    const ColorType color = board->m_Item->m_Color;
    // Not the cell's piece: the charged rainbow only stands over the cell while it strikes.
    std::unique_ptr<Item> thunder = board->CreateItem(ItemType::Rainbow, ColorType::None);
    if (auto* rainbow = dynamic_cast<RainbowItem*>(thunder.get())) rainbow->SetThunder();
    const ThunderPicture picture(*board);
    PlaySound("line_ready");
    co_await engine::WaitForSeconds{kThunderCharge};

    // Kept in a local so that the loop started here is stopped on the same effect after the
    // strike.
    ParticleManager* absorb =
        m_EffectMgr != nullptr ? m_EffectMgr->GetRainbowAbsorbeEffect() : nullptr;
    if (absorb != nullptr) absorb->Play_Loop_Start(board->GetBoardPos(), -0.1f);
    co_await engine::WaitForSeconds{kThunderAbsorb};

    PlaySound("lightning");
    // Read once before the loop, so every struck cell gets the same answer.
    const bool jam = board->m_IsJamBoard;
    // A copy of the cell list, so the loop does not depend on the manager's list staying unchanged
    // while bursts are requested.
    const std::vector<Board*> cells =
        m_MatchMgr != nullptr ? m_MatchMgr->m_ListBoard : std::vector<Board*>{};
    for (Board* bd : cells) {
        if (!bd->m_Item || bd->m_Item->m_Color != color) continue;
        // Marked before the burst is requested, so the piece already carries the flag when its
        // burst begins. Pieces without IRainbowBurst burst unmarked.
        if (auto* struck = dynamic_cast<IRainbowBurst*>(bd->m_Item.get()))
            struck->setRainbowBurst(true);
        if (m_Host != nullptr) m_Host->Brust(*bd, false, kThunderBurst, true, false);
        // A missing picture costs only the bolt, because the burst has already been requested.
        engine::GameObject* target = CellPiece(*bd);
        if (m_EffectMgr != nullptr && picture.object() != nullptr && target != nullptr) {
            m_EffectMgr->GetLightningEffect()->SetInfo(
                *picture.object(), *target, CellDistance(*board, *bd), kThunderStrike, 0.5f, color);
        }
        // The jam delay of 1.8 is shorter than the burst delay of 1.9, so the jam is due before
        // the piece bursts.
        if (jam) bd->JamPanelCreate(kThunderStrike, false, false);
    }
    // One wait serves all bolts, since they start together and share the same length.
    co_await engine::WaitForSeconds{kThunderStrike};

    if (m_EffectMgr != nullptr) m_EffectMgr->RainbowPieceEffect(board->GetBoardPos());
    if (m_Host != nullptr) m_Host->Brust(*board, false, kThunderStrike, true, false);
    PlaySound("bomb");
    StartCoroutine(Co_Shake(kThunderShake));
    if (absorb != nullptr) absorb->Play_Loop_Stop(0);
    if (complete) complete();
    // The rainbow made for the strike never sat in a cell, so it has to be ended here by hand.
    if (thunder) thunder->Destroy();
    co_await engine::NextFrame{};
}
