/*
 * Checks for a possible move on entry, then runs two idle clocks, one for hints and one for the
 * gravity arrows. Entering again restarts the hint clock.
 */
#include "match/steps/WaitStep.h"

#include "board/view/GravityDisplayer.h"
#include "engine/core/Time.h"
#include "match/MatchManager.h"
#include "match/guide/HintFocus.h"
#include "match/guide/MoveFinder.h"
#include "match/ports/IStageFlow.h"

void WaitStep::Step_Init() {
    focuscheck = true;
}

void WaitStep::Step_Play() {
    if (MatchMgr->m_Moves->ShufflingCheck()) MatchMgr->SetStep(StepType::Shuffling);
    if (focuscheck) {
        focuscheck = false;
        MatchMgr->m_Hint->FocusShow();
        // Without a stage flow the stage counts as no tutorial, and the arrows show.
        if (IStageFlow* flow = MatchManager::Flow(); flow == nullptr || !flow->isTutorial()) {
            MatchMgr->ShowGravity();
        }
    } else {
        GravityShowTime = 0.0f;
    }
    hinttime = 0.0f;
}

void WaitStep::Step_Process() {
    const float dt = engine::Time::deltaTime();
    // During a focus the hint clock stands still but keeps its time.
    if (!MatchMgr->m_IsFocus) {
        hinttime += dt;
        if (hinttime > HintDelay) {
            hinttime = 0.0f;
            MatchMgr->m_Hint->HintOffer();
        }
    }
    GravityShowTime += dt;
    // Under default gravity the clock runs on without showing arrows.
    if (GravityShowTime > GravityDelay && !GravityDisplayer::useDefaultGravity()) {
        GravityShowTime = 0.0f;
        MatchMgr->ShowGravity();
    }
}
