#pragma once

#include <functional>
#include <vector>

namespace engine {
class Behaviour;
}

// One moment of a gimmick step's animation: `act` runs `wait` seconds after the moment before.
struct StepBeat {
    float wait = 0.0f;
    std::function<void()> act;
};

// Plays the beats on the runner's host; work of an ended stage stops at its next beat.
// Without a host (logic-only use) every beat runs at once.
void RunBeats(engine::Behaviour* host, std::vector<StepBeat> beats);
