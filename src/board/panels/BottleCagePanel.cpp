#include "board/panels/BottleCagePanel.h"

#include <algorithm>
#include <vector>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/IMatchContext.h"
#include "board/StageLifetime.h"
#include "board/items/KeyItem.h"
#include "engine/core/Behaviour.h"

namespace {

// The key's flight from its cell to the cage: it swells to this scale on the way and
// settles a little under its size as it lands.
constexpr float kFlightTime = 0.7f;
constexpr float kFlightPeak = 1.5f;
constexpr float kFlightLand = 0.9f;

struct LockEffect {
    BoardEffect effect;
    int index;
};

// The effect of a lock coming off, by the locks left (0..5).
constexpr LockEffect kLockEffects[] = {
    {BoardEffect::Bottle, 1},  {BoardEffect::Bottle, 0},  {BoardEffect::Bottle2, 2},
    {BoardEffect::Bottle3, 1}, {BoardEffect::Bottle3, 0}, {BoardEffect::Bottle3, 0},
};

}  // namespace

void BottleCagePanel::Brust(Board* /*arroundRoot*/, PanelAction Complete) {
    // Only keys open it.
    if (Complete) Complete(false, this);
}

void BottleCagePanel::BottleBrust(const KeyItem& key) {
    auto self = std::find_if(Board::m_ListBottlePanel.begin(), Board::m_ListBottlePanel.end(),
                             [this](const auto& cage) { return cage.get() == this; });
    if (m_Board == nullptr || Defence <= 0 || self == Board::m_ListBottlePanel.end()) return;
    isAnim = true;
    m_PendingKeys += 1;
    m_Board->m_PanelBrusting_Ctn += 1;
    if (key.m_Board != nullptr && m_Board->MatchMgr != nullptr) {
        m_Board->MatchMgr->FlyPiece({.piece = &key,
                                     .from = key.m_Board->GetBoardPos(),
                                     .to = m_Board->GetBoardPos(),
                                     .time = kFlightTime,
                                     .peakScale = kFlightPeak,
                                     .endScale = kFlightLand,
                                     .shine = true});
    }
    // Opening removes the cage from the lists that own it: the flight keeps it alive.
    std::shared_ptr<BottleCagePanel> keep = *self;
    if (!m_Board->RunOnHost(Co_KeyFlight(keep, StageLifetime::Current()))) keep->KeyArrived();
}

engine::Routine BottleCagePanel::Co_KeyFlight(std::shared_ptr<BottleCagePanel> self,
                                              unsigned generation) {
    co_await engine::WaitForSeconds{kFlightTime};
    if (!StageLifetime::IsCurrent(generation)) co_return;
    self->KeyArrived();
}

void BottleCagePanel::KeyArrived() {
    m_PendingKeys -= 1;
    isAnim = m_PendingKeys > 0;
    m_Board->m_PanelBrusting_Ctn = std::max(0, m_Board->m_PanelBrusting_Ctn - 1);
    // A key that arrives after the cage opened takes nothing.
    if (Defence <= 0) return;
    Defence -= 1;
    SetSprite(Defence);
    if (Defence < static_cast<int>(std::size(kLockEffects))) {
        const LockEffect& look = kLockEffects[Defence];
        BoardFeedback::Effect(m_Board, look.effect, look.index);
    }
    BoardFeedback::Sound("cage_destroy");
    if (m_Board->MatchMgr != nullptr)
        m_Board->MatchMgr->ScoreTextShow(DestoryScore, m_Board, ColorType::None);
    MissionApply();
    if (Defence <= 0) Open();
}

void BottleCagePanel::Open() {
    Board* cell = m_Board;
    cell->m_MatchingCheck = true;
    std::erase_if(Board::m_ListBottlePanel,
                  [this](const auto& cage) { return cage.get() == this; });
    // With the last cage open the keys left on the board have nothing to open.
    if (Board::m_ListBottlePanel.empty() && KeyItem::m_Count > 0 && cell->MatchMgr != nullptr) {
        for (int i = 0; i < 81; ++i) {
            Board* bd = cell->MatchMgr->GetBoard(i % 9, i / 9);
            if (bd != nullptr && dynamic_cast<KeyItem*>(bd->m_Item.get()) != nullptr)
                bd->GenItem(ItemType::Normal, bd->m_Item->m_Color, 0, false, false, false);
        }
    }
    cell->PanelDestroy(this);
}
