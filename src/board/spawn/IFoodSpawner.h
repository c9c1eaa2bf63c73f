#pragma once

class Board;

// Makes a food goal piece on a cell when the goal rules allow one. The goal keeper lives in
// a higher subsystem that implements it; without it (an error) no food comes.
class IFoodSpawner {
public:
    virtual ~IFoodSpawner() = default;

    // True only when a food piece now stands on `bd`; `istop` is a top spawn (false for a
    // spawner panel).
    virtual bool CreatFoodItem(Board& bd, bool istop) = 0;
};
