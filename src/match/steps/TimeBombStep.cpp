#include "match/steps/TimeBombStep.h"

#include "match/MatchManager.h"

void TimeBombStep::Step_Play() {
    if (SpecialItmeStep_Before()) return;
    MatchMgr->SetStep(StepType::IceCream);
}
