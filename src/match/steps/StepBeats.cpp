#include "match/steps/StepBeats.h"

#include <utility>

#include "board/StageLifetime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace {

engine::Routine Co_Beats(std::vector<StepBeat> beats, unsigned generation) {
    for (const StepBeat& beat : beats) {
        if (beat.wait > 0) co_await engine::WaitForSeconds{beat.wait};
        if (!StageLifetime::IsCurrent(generation)) co_return;
        if (beat.act) beat.act();
    }
}

}  // namespace

void RunBeats(engine::Behaviour* host, std::vector<StepBeat> beats) {
    if (host == nullptr) {
        for (const StepBeat& beat : beats)
            if (beat.act) beat.act();
        return;
    }
    host->StartCoroutine(Co_Beats(std::move(beats), StageLifetime::Current()));
}
