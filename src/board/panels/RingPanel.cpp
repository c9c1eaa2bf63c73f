#include "board/panels/RingPanel.h"

#include <utility>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/IMatchContext.h"
#include "board/PieceGlide.h"
#include "board/items/Item.h"
#include "board/panels/PanelColor.h"
#include "engine/base/Random.h"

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
    m_Board->m_ItemBrusting = true;
    const engine::Vector3 from = arroundRoot->m_Item->m_Position;
    m_Board->m_Item = std::move(arroundRoot->m_Item);
    m_Board->m_Item->m_Board = m_Board;
    arroundRoot->m_MatchingCheck = true;
    if (Complete) Complete(true, this);
    m_Board->m_DropAnim = true;
    GlidePiece(*m_Board, *m_Board->m_Item, from, m_Board->GetBoardPos(), kCatchTime,
               engine::Ease::InOutQuad, [this] {
                   m_Board->m_DropAnim = false;
                   TurnIntoLine();
               });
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
