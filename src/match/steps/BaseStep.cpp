/*
 * Holds the checks and hand-overs that turn steps share, working on the runner and the board's
 * static lists. Both hand-overs lead to Mission, one of them only when the player has made no
 * move. The food and ring checks walk snapshots, because collecting can shrink the live lists.
 */
#include "match/steps/BaseStep.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "board/Board.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "board/panels/FoodArvPanel.h"
#include "board/panels/RingPanel.h"
#include "match/MatchManager.h"

MissionManager* BaseStep::MissionMgr() const {
    return MatchMgr->m_Mission;
}

const Stage* BaseStep::CSD() const {
    return MatchMgr->m_CSD ? &*MatchMgr->m_CSD : nullptr;
}

// On true the Mission step has already begun, as SetStep runs it at once, so the caller must
// return without doing its own work.
bool BaseStep::SpecialItmeStep_Before() {
    if (isItemStep) return false;
    MatchMgr->SetStep(StepType::Mission);
    return true;
}

void BaseStep::SpecialItemStep_After() {
    MatchMgr->SetStep(StepType::Mission);
}

void BaseStep::CheckFood() {
    // Taking a piece may change the list through the board's own bookkeeping.
    const std::vector<std::shared_ptr<FoodArvPanel>> arrivals = Board::m_ListFoodArvPanel;
    for (const std::shared_ptr<FoodArvPanel>& arrival : arrivals) {
        Board* bd = arrival->m_Board;
        // A piece still falling or bursting is left for a later check.
        if (bd == nullptr || bd->m_DropAnim || bd->m_ItemBrusting) continue;
        if (dynamic_cast<FoodItem*>(bd->m_Item.get()) == nullptr) continue;
        arrival->ArvAnim();
        bd->Take();
    }
}

void BaseStep::CheckRing() {
    // A caught ring leaves the list from its completion, possibly while it is still walked.
    const std::vector<std::shared_ptr<RingPanel>> rings = Board::m_ListRingPanel;
    const auto caught = [](bool /*counted*/, Panel* panel) {
        if (panel == nullptr) return;
        if (panel->m_Board != nullptr) panel->m_Board->m_IsRingBoard = false;
        // Matched by address. The snapshot still holds the ring, so the walk can go on after it
        // has left the live list.
        std::erase_if(Board::m_ListRingPanel, [panel](const std::shared_ptr<RingPanel>& ring) {
            return ring.get() == panel;
        });
    };
    for (auto ring = rings.rbegin(); ring != rings.rend(); ++ring) {
        Board* cell = (*ring)->m_Board;
        if (cell == nullptr) continue;
        const std::vector<Board*> sources = cell->Drops();
        for (std::size_t idx = 0; idx < sources.size(); ++idx) {
            Board* source = sources[idx];
            if (source == nullptr || !source->m_Item || source->m_ItemBrusting ||
                source->m_DropAnim) {
                continue;
            }
            const Item& piece = *source->m_Item;
            if (piece.m_ItemType != ItemType::Normal || piece.m_Color != (*ring)->m_Color) continue;
            // Records which of the cell's sources holds the matching piece before the burst
            // begins.
            cell->SeleteDropIndex = static_cast<int>(idx);
            (*ring)->Brust(source, caught);
        }
    }
}
