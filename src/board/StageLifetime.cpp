/*
 * Holds one process-wide stage number and the stop callbacks to run when it moves on.
 */
#include "board/StageLifetime.h"

#include <vector>

namespace {

struct State {
    StageLifetime::Generation generation = 0;
    std::vector<std::weak_ptr<const std::function<void()>>> listeners;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

StageLifetime::Generation StageLifetime::Current() {
    return state().generation;
}

void StageLifetime::End() {
    State& s = state();
    // Raised before any stop runs, so a stop already sees its old work as out of date.
    ++s.generation;
    std::erase_if(s.listeners, [](const auto& listener) { return listener.expired(); });
    // A copy: a stop may subscribe or drop subscriptions.
    const auto listeners = s.listeners;
    for (const auto& listener : listeners) {
        // A subscription dropped by an earlier stop in this round is skipped.
        if (const Subscription stop = listener.lock()) (*stop)();
    }
}

StageLifetime::Subscription StageLifetime::OnEnd(std::function<void()> stop) {
    auto subscription = std::make_shared<const std::function<void()>>(std::move(stop));
    state().listeners.push_back(subscription);
    return subscription;
}
