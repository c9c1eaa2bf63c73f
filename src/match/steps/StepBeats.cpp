#include "match/steps/StepBeats.h"

#include <memory>
#include <utility>

#include "board/StageLifetime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace {

// One play of the beats. Its routine is a member that holds its own play alive: clang 14
// cannot emit a free coroutine under the fuzzer's coverage instrumentation.
struct BeatPlay {
    std::vector<StepBeat> beats;
    unsigned generation;

    engine::Routine Run(std::shared_ptr<BeatPlay> self);
};

engine::Routine BeatPlay::Run(std::shared_ptr<BeatPlay> /*self*/) {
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
    auto play = std::make_shared<BeatPlay>(BeatPlay{std::move(beats), StageLifetime::Current()});
    host->StartCoroutine(play->Run(play));
}
