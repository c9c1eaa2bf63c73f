#pragma once

#include <memory>

class Board;

// Makes a food goal piece on a cell when the goal rules allow one. The goal keeper lives in
// a higher subsystem and registers itself at start-up; without it no food comes.
class IFoodSpawner {
public:
    virtual ~IFoodSpawner() = default;

    // True only when a food piece now stands on `bd`; `istop` is a top spawn (false for a
    // spawner panel).
    virtual bool CreatFoodItem(Board& bd, bool istop) = 0;

    static IFoodSpawner* Get() { return registered().get(); }
    // nullptr removes the spawner.
    static void Set(std::shared_ptr<IFoodSpawner> spawner) { registered() = std::move(spawner); }

private:
    static std::shared_ptr<IFoodSpawner>& registered() {
        static std::shared_ptr<IFoodSpawner> spawner;
        return spawner;
    }
};
