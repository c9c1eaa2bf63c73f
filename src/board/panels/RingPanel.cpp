#include "board/panels/RingPanel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/IMatchContext.h"
#include "board/PieceGlide.h"
#include "board/StageLifetime.h"
#include "board/items/Item.h"
#include "board/panels/PanelColor.h"
#include "engine/base/Random.h"
#include "engine/core/Behaviour.h"

namespace {

// The caught piece falls into the ring this long.
constexpr float kCatchTime = 0.2f;

}  // namespace

void RingPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_Catching = false;
    SetColorSprite(def);
}

void RingPanel::SetColorSprite(int def) {
    m_Color = PanelColorOf(m_Board, def);
    ShowSprite(static_cast<int>(m_Color) - 1);
}

void RingPanel::Brust(Board* arroundRoot, PanelAction Complete) {
    // One ring holds one piece: a second source in the same pass keeps its piece.
    if (m_Catching || m_Board == nullptr || arroundRoot == nullptr || !arroundRoot->m_Item ||
        m_Board->m_Item) {
        if (Complete) Complete(false, this);
        return;
    }
    m_Catching = true;
    Catch(*arroundRoot);
    if (Complete) Complete(true, this);
    // Turning the piece removes the ring from the stack that owns it: the routine keeps it.
    auto self = std::find_if(m_Board->m_ListPanel.begin(), m_Board->m_ListPanel.end(),
                             [this](const auto& panel) { return panel.get() == this; });
    if (self != m_Board->m_ListPanel.end() &&
        m_Board->RunOnHost(
            Co_ItemCombine(std::static_pointer_cast<RingPanel>(*self), StageLifetime::Current())))
        return;
    if (!m_Board->m_DropAnim) TurnIntoLine();
}

void RingPanel::Catch(Board& arroundRoot) {
    m_Board->m_ItemBrusting = true;
    const engine::Vector3 from = arroundRoot.m_Item->m_Position;
    m_Board->m_Item = std::move(arroundRoot.m_Item);
    m_Board->m_Item->m_Board = m_Board;
    arroundRoot.m_MatchingCheck = true;
    m_Board->m_DropAnim = true;
    GlidePiece(*m_Board, *m_Board->m_Item, from, m_Board->GetBoardPos(), kCatchTime,
               engine::Ease::InOutQuad, [cell = m_Board] { cell->m_DropAnim = false; });
}

engine::Routine RingPanel::Co_ItemCombine(std::shared_ptr<RingPanel> self, unsigned generation) {
    while (self->m_Board != nullptr && self->m_Board->m_DropAnim) {
        co_await engine::NextFrame{};
        if (!StageLifetime::IsCurrent(generation)) co_return;
    }
    if (self->m_Board != nullptr) self->TurnIntoLine();
}

void RingPanel::TurnIntoLine() {
    Board* cell = m_Board;
    BoardFeedback::Effect(cell, BoardEffect::ItemChange);
    BoardFeedback::Sound("tm");
    const ItemType line = engine::Random::Range(0, 2) == 1 ? ItemType::Line_Y : ItemType::Line_X;
    // The caught piece becomes the line piece: it leaves without counting for a goal.
    cell->ItemDestroy();
    cell->GenItem(line, m_Color, 0, false, false, false);
    if (cell->MatchMgr != nullptr) cell->MatchMgr->ScoreTextShow(DestoryScore, cell, m_Color);
    cell->m_MatchingCheck = true;
    cell->m_ItemBrusting = false;
    cell->m_IsRingBoard = false;
    // Last: the cell's stack may hold the only reference to the ring.
    cell->PanelDestroy(this);
}
