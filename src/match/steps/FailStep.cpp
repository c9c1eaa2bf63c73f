/*
 * Copies the fail type from the mission keeper, if any, before GameFail is set.
 */
#include "match/steps/FailStep.h"

#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"

void FailStep::Step_Play() {
    if (MissionManager* keeper = MissionMgr()) MatchMgr->m_FailType = keeper->m_FailType;
    MatchMgr->SetMatchState(MatchState::GameFail);
}
