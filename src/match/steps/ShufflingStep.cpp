/*
 * Only sets the Shuffling state; the step changes nothing itself.
 */
#include "match/steps/ShufflingStep.h"

#include "match/MatchManager.h"

void ShufflingStep::Step_Play() {
    MatchMgr->SetMatchState(MatchState::Shuffling);
}
