// The bursts of the gimmick pieces that only show themselves and complete.
#include <memory>
#include <vector>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/items/DonutItem.h"
#include "board/items/JellyBearItem.h"
#include "board/items/KeyItem.h"
#include "board/items/SpiralItem.h"
#include "board/panels/BottleCagePanel.h"

// Complete runs before Brust returns, without waiting for the effect, so a caller must be ready to
// be called back inside its own call.
void DonutItem::Brust(ItemAction Complete) {
    BoardFeedback::Effect(m_Board, BoardEffect::Donut);
    BoardFeedback::Sound("holycup_destroy");
    if (Complete) Complete();
}

void SpiralItem::Brust(ItemAction Complete) {
    BoardFeedback::Effect(m_Board, BoardEffect::Spiral);
    BoardFeedback::Sound("spiral_destroy");
    if (Complete) Complete();
}

void JellyBearItem::Brust(ItemAction Complete) {
    // The piece's own colour goes along with the effect, unlike the donut and the spiral, which
    // pass only the board.
    BoardFeedback::Effect(m_Board, BoardEffect::NotPiece, 0, m_Color);
    BoardFeedback::Sound("bear_destroy");
    if (Complete) Complete();
}

// The two flags silence only the look and the sound; the cages are still handed the key and the
// completion still runs.
void KeyItem::Brust(ItemAction Complete) {
    if (m_BrustEffect) BoardFeedback::Effect(m_Board, BoardEffect::KeyBurst, 0, m_Color);
    if (m_BrustSound) BoardFeedback::Sound("combo1");
    BottleBrust();
    if (Complete) Complete();
}

void KeyItem::BottleBrust() {
    // Opening a cage takes it off the list.
    const std::vector<std::shared_ptr<BottleCagePanel>> cages = Board::m_ListBottlePanel;
    // Walks from the newest entry to the oldest. The copied shared pointers also keep a cage alive
    // until the loop ends, even after it has left the list.
    for (auto cage = cages.rbegin(); cage != cages.rend(); ++cage) (*cage)->BottleBrust(*this);
}
