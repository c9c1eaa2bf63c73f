#include "match/steps/BearJumpStep.h"

#include "match/MatchManager.h"

void BearJumpStep::Step_Process() {
    MatchMgr->SetStep(StepType::BearSpawn);
}
