#include "match/steps/BearJumpStep.h"

#include <algorithm>
#include <utility>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/items/JellyBearItem.h"
#include "match/MatchManager.h"
#include "match/steps/BearGoal.h"
#include "match/steps/StepBeats.h"

namespace {

void TurnPlain(Board* bd) {
    bd->GenItem(ItemType::Normal, bd->m_Item->m_Color, 0, false, false, false);
    BoardFeedback::Sound("bear_goal");
}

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
        if (std::find(Bears.begin(), Bears.end(), bear) != Bears.end()) continue;
        Board* up = MatchMgr->m_Gravity.GetDropBoard(*bd);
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
    to->m_Item->m_Board = to;
    from->m_Item->m_Board = from;
    Item* bear = to->m_Item.get();
    Item* other = from->m_Item.get();
    RunBeats(MatchMgr->Host(), {{kJumpTime, [this, from, to, bear, other] {
                                     if (to->m_Item.get() == bear)
                                         bear->m_Position = to->GetBoardPos();
                                     if (from->m_Item.get() == other)
                                         other->m_Position = from->GetBoardPos();
                                     from->m_MatchingCheck = true;
                                     to->m_MatchingCheck = true;
                                     JumpCnt -= 1;
                                 }}});
}

void BearJumpStep::Step_Process() {
    if (JumpCnt <= 0) MatchMgr->SetStep(StepType::BearSpawn);
}
