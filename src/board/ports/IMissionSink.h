#pragma once

class Item;
class Panel;

// Where destroyed goal pieces and panels and the player's moves are reported. The goal
// keeper lives in a higher subsystem that implements it.
class IMissionSink {
public:
    virtual ~IMissionSink() = default;

    // A piece leaves the board by a burst, a take or a replacement.
    virtual void MissionApply(const Item& item) = 0;
    // A panel took a hit that counts (it may stay on the cell with less defence).
    virtual void MissionApply(const Panel& panel) = 0;
    // An accepted player move: one move is used up.
    virtual void MoveCount() = 0;
};
