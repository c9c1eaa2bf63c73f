/*
 * Lets the four quarters of a cake wear down separately while their hits are counted together on
 * the head part. Init links each part to its head, so the head must already stand on its cell by
 * then. Brust wears down the part that was hit and reports to the head, and the hit that fills the
 * count makes the head blast and remove all four parts.
 */
#include "board/panels/CakePanel.h"

#include <string>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/ports/IGimmickAbilities.h"
#include "data/Debug.h"
#include "engine/base/Port.h"

CakePanel* CakePanel::HeadOf(const Board& board, PanelType type) {
    Board* head = nullptr;
    switch (type) {
        case PanelType::Cake_B:
            head = board.Left();
            break;
        case PanelType::Cake_C:
            head = board.Top();
            break;
        case PanelType::Cake_D:
            head = board.TopLeft();
            break;
        default:
            break;
    }
    if (head == nullptr) return nullptr;
    return dynamic_cast<CakePanel*>(head->GetPanel(PanelType::Cake_A));
}

bool CakePanel::FitsCell(const Board& board, int def, int /*val*/) const {
    const std::string where = "CakePanel: cell " + std::to_string(board.Index());
    // A part of defence 3 drops to 2, then to 1, which Brust turns into -1: two hits, so four
    // parts give the 8 needed. Four parts of defence 2 would give only 4.
    if (def < kMinDefence) {
        Debug::LogError(where + ": a part of defence " + std::to_string(def) +
                        " could never blast; the cake part is left out");
        return false;
    }
    if (m_PanelType != PanelType::Cake_A && HeadOf(board, m_PanelType) == nullptr) {
        Debug::LogError(where + ": a cake part without its head part is left out");
        return false;
    }
    return true;
}

void CakePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    CakeBrustCnt = 0;
    IsCakeAbility = false;
    // A part whose head is not found keeps a null link, which Brust tests before counting.
    CakePanel_A = type == PanelType::Cake_A || board == nullptr ? this : HeadOf(*board, type);
}

void CakePanel::Brust(Board* arroundRoot, PanelAction Complete) {
    // Only hits that come with a root cell are refused during a blast; those without one still
    // count.
    if (IsCakeAbility && arroundRoot != nullptr) {
        if (Complete) Complete(false, this);
        return;
    }
    Defence -= 1;
    SetSprite(Defence);
    BoardFeedback::Effect(m_Board, BoardEffect::Cake, 0);
    // The completion still sees the defence just drawn; an eaten part's 1 becomes -1 only
    // afterwards.
    if (Complete) Complete(true, this);
    // An eaten part stays on its cell, taking no more hits, until the blast removes it.
    if (Defence == 1) Defence = -1;
    // Left until last, because the blast can remove this very panel.
    if (CakePanel_A != nullptr && CakePanel_A->CakeBrustCount()) CakePanel_A->Blast();
}

bool CakePanel::CakeBrustCount() {
    CakeBrustCnt += 1;
    BoardFeedback::Sound(CakeBrustCnt >= kBlastHits ? "w_crush" : "bigOrvane_destroy1");
    // Hits landing while the blast is under way do not start a second one.
    return CakeBrustCnt == kBlastHits;
}

void CakePanel::Blast() {
    // The callback keeps the head's cell and not the panel, since the panel is among the parts it
    // removes.
    Board* head = m_Board;
    auto removeCake = [head] {
        const std::pair<Board*, PanelType> parts[] = {{head->Right(), PanelType::Cake_B},
                                                      {head->Bottom(), PanelType::Cake_C},
                                                      {head->BottomRight(), PanelType::Cake_D},
                                                      {head, PanelType::Cake_A}};
        for (const auto& [cell, type] : parts) {
            if (cell == nullptr) continue;
            cell->PanelDestroy(type);
            cell->m_IsCakeBoard = false;
            cell->m_MatchingCheck = true;
        }
    };
    if (IGimmickAbilities* abilities = engine::Port<IGimmickAbilities>::Get()) {
        // The ability receives the removal as a callback to run in its own time; without one the
        // cake is removed immediately.
        abilities->Ability_CakePanel(*head, removeCake);
    } else {
        removeCake();
    }
}
