#include "match/steps/ConveyerBeltStep.h"

#include "match/MatchManager.h"

void ConveyerBeltStep::Step_Play() {
    MatchMgr->SetStep(StepType::Chameleon);
}
