#include "match/steps/ChameleonStep.h"

#include "match/MatchManager.h"

void ChameleonStep::Step_Play() {
    MatchMgr->SetStep(StepType::MagicColor);
}
