#pragma once

#include <functional>
#include <memory>

// The generation of the running stage. Timed work begun for a stage keeps the number it began
// under and does nothing once the number has moved on; owners that run stage work on their own
// behaviours are told when a generation ends and stop that work there.
class StageLifetime {
public:
    using Generation = unsigned;
    // Held by an owner for as long as it wants to hear of generation ends.
    using Subscription = std::shared_ptr<const std::function<void()>>;

    static Generation Current();
    static bool IsCurrent(Generation generation) { return generation == Current(); }

    // The stage restarts, ends or is left: the number moves on, then every held
    // subscription's stop runs.
    static void End();
    [[nodiscard]] static Subscription OnEnd(std::function<void()> stop);
};
