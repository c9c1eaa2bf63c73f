#include "match/steps/IceCreamStep.h"

#include "match/MatchManager.h"

void IceCreamStep::Step_Play() {
    MatchMgr->SetStep(StepType::ConveyerBelt);
}
