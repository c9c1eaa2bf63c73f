#include "match/steps/BearSpawnStep.h"

void BearSpawnStep::Step_Play() {
    SpecialItemStep_After();
}
