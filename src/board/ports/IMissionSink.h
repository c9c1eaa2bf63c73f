#pragma once

#include <memory>

class Item;
class Panel;

// Where destroyed goal pieces and panels and the player's moves are reported. The goal
// keeper lives in a higher subsystem and registers itself at start-up; without it nothing
// is counted.
class IMissionSink {
public:
    virtual ~IMissionSink() = default;

    // A piece leaves the board by a burst, a take or a replacement.
    virtual void MissionApply(const Item& item) = 0;
    // A panel took a hit that counts (it may stay on the cell with less defence).
    virtual void MissionApply(const Panel& panel) = 0;
    // An accepted player move: one move is used up.
    virtual void MoveCount() = 0;

    static IMissionSink* Get() { return registered().get(); }
    // nullptr removes the sink.
    static void Set(std::shared_ptr<IMissionSink> sink) { registered() = std::move(sink); }

private:
    static std::shared_ptr<IMissionSink>& registered() {
        static std::shared_ptr<IMissionSink> sink;
        return sink;
    }
};
