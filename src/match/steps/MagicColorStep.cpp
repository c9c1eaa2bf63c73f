#include "match/steps/MagicColorStep.h"

#include "match/MatchManager.h"

void MagicColorStep::Step_Play() {
    MatchMgr->SetStep(StepType::BearJump);
}
