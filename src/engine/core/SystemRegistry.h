#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// Engine systems per frame phase. Systems added or removed while a phase runs take
// effect once it is over, so a system may remove itself.
class SystemRegistry {
public:
    int Add(FramePhase phase, std::function<void()> system, int order);
    void Remove(int id);
    void Run(FramePhase phase);
    void Clear();

private:
    struct System {
        int id;
        int order;
        std::function<void()> run;
        bool removed = false;
    };
    static constexpr std::size_t kPhases = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

    void Insert(FramePhase phase, System system);
    void Settle();

    std::array<std::vector<System>, kPhases> phases_;
    std::vector<std::pair<FramePhase, System>> added_;
    int running_ = 0;
    int nextId_ = 0;
};

}  // namespace engine
