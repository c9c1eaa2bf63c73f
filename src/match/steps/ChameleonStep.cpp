/*
 * Starts one timed colour change per chameleon and moves on to MagicColor when none is left
 * running. Step_Play raises AnimCnt, the closing callback lowers it, and Step_Process waits for
 * zero, so a board without chameleons passes straight through.
 */
#include "match/steps/ChameleonStep.h"

#include "board/Board.h"
#include "board/BoardTweens.h"
#include "board/items/ChameleonItem.h"
#include "match/MatchManager.h"

namespace {

// The change plays to its end, the colour turns, and the change plays back.
constexpr float kTurnPause = 0.05f;

}  // namespace

void ChameleonStep::Step_Play() {
    if (ChameleonItem::m_Count > 0) {
        for (Board* bd : MatchMgr->m_ListBoard) {
            auto* chameleon = dynamic_cast<ChameleonItem*>(bd->m_Item.get());
            if (chameleon == nullptr) continue;
            AnimCnt += 1;
            chameleon->Animation_Change(1);
            const float half = ChameleonItem::GetAnimTime(1);
            // With a half of 0.4 s the colour turns at 0.45 s and the cell is done at 0.85 s.
            engine::Sequence change =
                BoardTweens::StageSequence()
                    .InsertCallback(half + kTurnPause,
                                    [bd, chameleon] {
                                        // The chameleon may have left the cell meanwhile, so the
                                        // pointer is compared before it is used.
                                        if (bd->m_Item.get() != chameleon) return;
                                        chameleon->SetColorRandomOther();
                                        chameleon->Animation_Change_Reverse(1);
                                    })
                    .InsertCallback(half + kTurnPause + half, [this, bd] {
                        // The new colour may complete a run; MissionStep returns to Matching for
                        // flagged cells.
                        bd->m_MatchingCheck = true;
                        AnimCnt -= 1;
                    });
            BoardTweens::Play(change, MatchMgr->Host() != nullptr);
        }
    }
    Step_Process();
}

void ChameleonStep::Step_Process() {
    if (AnimCnt <= 0) MatchMgr->SetStep(StepType::MagicColor);
}
