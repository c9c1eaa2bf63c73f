#include "match/steps/WaitStep.h"

#include "engine/core/Time.h"
#include "match/MatchManager.h"
#include "match/ports/IBoardGuide.h"
#include "match/ports/IStageFlow.h"

void WaitStep::Step_Init() {
    focuscheck = true;
}

void WaitStep::Step_Play() {
    IBoardGuide* guide = MatchMgr->m_Guide;
    if (guide != nullptr && !guide->ShufflingCheck()) MatchMgr->SetStep(StepType::Shuffling);
    if (focuscheck) {
        focuscheck = false;
        if (guide != nullptr) guide->FocusShow();
        if (IStageFlow* flow = MatchManager::Flow(); flow == nullptr || !flow->isTutorial()) {
            MatchMgr->ShowGravity();
        }
    } else {
        GravityShowTime = 0.0f;
    }
    hinttime = 0.0f;
}

void WaitStep::Step_Process() {
    IBoardGuide* guide = MatchMgr->m_Guide;
    const float dt = engine::Time::deltaTime();
    if (!MatchMgr->m_IsFocus) {
        hinttime += dt;
        if (hinttime > HintDelay) {
            hinttime = 0.0f;
            if (guide != nullptr) guide->HintOffer();
        }
    }
    GravityShowTime += dt;
    if (GravityShowTime > GravityDelay && guide != nullptr && !guide->useDefaultGravity()) {
        GravityShowTime = 0.0f;
        MatchMgr->ShowGravity();
    }
}
