/*
 * Moves bears in the board's data at once and lets the tweens catch up, keeping a count of jumps
 * in the air. Each finished jump lowers the count, and the frame check leaves for BearSpawn when
 * none is left. Once the goal is met no jump starts, so the step ends at its next frame check.
 */
#include "match/steps/BearJumpStep.h"

#include <algorithm>
#include <utility>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/BoardTweens.h"
#include "board/items/JellyBearItem.h"
#include "match/MatchManager.h"
#include "match/steps/BearGoal.h"

namespace {

void TurnPlain(Board* bd) {
    bd->GenItem(ItemType::Normal, bd->m_Item->m_Color, 0, false, false, false);
    BoardFeedback::Sound("bear_goal");
}

// An empty cell answers false, because casting a null pointer gives null.
bool IsBear(const Board* bd) {
    return bd != nullptr && dynamic_cast<const JellyBearItem*>(bd->m_Item.get()) != nullptr;
}

}  // namespace

void BearJumpStep::Step_Init() {
    JumpCnt = 0;
    Bears.clear();
}

void BearJumpStep::Step_Play() {
    Bears.clear();
    JumpCnt = 0;
    if (BearGoalDone(CSD(), MissionMgr())) {
        // Every bear asked for is home: the ones left are plain pieces from now on.
        if (JellyBearItem::m_Count > 0) {
            for (Board* bd : MatchMgr->m_ListBoard)
                if (IsBear(bd)) TurnPlain(bd);
        }
        return;
    }
    for (Board* bd : MatchMgr->m_ListBoard) {
        if (!IsBear(bd) || !bd->IsPanelItemDrop()) continue;
        Item* bear = bd->m_Item.get();
        // A bear that has jumped may now sit on a cell later in the walk; without this test it
        // could jump again in the same move.
        if (std::find(Bears.begin(), Bears.end(), bear) != Bears.end()) continue;
        Board* up = MatchMgr->m_Gravity.GetDropBoard(*bd);
        // A bear whose next cell is empty, held in place or taken by another bear stays where it
        // is. One with no next cell, or on a warp-out cell, has arrived, unless it stands on a
        // conveyor belt.
        if (up != nullptr && !bd->m_IsWarpOutBoard) {
            if (up->m_Item && up->IsPanelItemDrop() && !IsBear(up)) {
                Bears.push_back(bear);
                JumpCnt += 1;
                Jump(bd, up);
            }
        } else if (!bd->m_IsConveyerBeltBoard) {
            TurnPlain(bd);
        }
    }
}

void BearJumpStep::Jump(Board* from, Board* to) {
    BoardFeedback::Sound("bear_jump");
    std::swap(from->m_Item, to->m_Item);
    // The swap exchanges only the pieces, so both back pointers must be set to match.
    to->m_Item->m_Board = to;
    from->m_Item->m_Board = from;
    Item& bear = *to->m_Item;
    Item& other = *from->m_Item;
    const engine::Vector3 near{0.0f, 0.0f, -kJumpLift};
    const engine::Vector3 bearFrom = from->GetBoardPos() + near;
    bear.m_Position = bearFrom;
    // The three appended stretches take 0.1 + 0.3 + 0.1 = 0.5 s, the same as kJumpTime, and the
    // inserted tweens run beside them, so the whole jump ends together.
    engine::Sequence jump =
        BoardTweens::StageSequence()
            .Append(BoardTweens::Drive(bear, &Item::m_StretchY, 1.0f, 0.8f, 0.1f)
                        .SetEase(engine::Ease::InQuart))
            .Append(BoardTweens::Drive(bear, &Item::m_StretchY, 0.8f, 1.1f, 0.3f)
                        .SetEase(engine::Ease::OutQuart))
            .Append(BoardTweens::Drive(bear, &Item::m_StretchY, 1.1f, 1.0f, 0.1f)
                        .SetEase(engine::Ease::InQuart))
            .Insert(0, BoardTweens::Move(other, to->GetBoardPos(), from->GetBoardPos(), kJumpTime)
                           .SetEase(engine::Ease::OutQuart))
            .Insert(0, BoardTweens::Move(bear, bearFrom, to->GetBoardPos() + near, kJumpTime)
                           .SetEase(engine::Ease::InOutBack))
            .Insert(0.1f, BoardTweens::Drive(bear, &Item::m_StretchX, 1.0f, 0.9f, 0.1f)
                              .SetEase(engine::Ease::OutQuart))
            .Insert(0.4f, BoardTweens::Drive(bear, &Item::m_StretchX, 0.9f, 1.0f, 0.1f)
                              .SetEase(engine::Ease::OutQuart))
            .OnComplete([this, from, to, bearAt = &bear] {
                // The bear comes back to the board's depth on its new cell.
                if (to->m_Item.get() == bearAt) bearAt->m_Position = to->GetBoardPos();
                // Both cells hold a different piece now, so both are marked for matching.
                from->m_MatchingCheck = true;
                to->m_MatchingCheck = true;
                JumpCnt -= 1;
            });
    BoardTweens::Play(jump, MatchMgr->Host() != nullptr);
}

void BearJumpStep::Step_Process() {
    if (JumpCnt <= 0) MatchMgr->SetStep(StepType::BearSpawn);
}
