#include "match/steps/ClearStep.h"

#include "match/MatchManager.h"

void ClearStep::Step_Play() {
    // During bonus time its bursts settle here again; the bonus routine ends the stage.
    if (MatchMgr->m_MatchState == MatchState::Playing) {
        MatchMgr->SetMatchState(MatchState::BonusTime);
    }
}
