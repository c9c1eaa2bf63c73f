#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// A notice that runs its click listeners on OnClick and its closing listeners Duriation
// seconds after the last click, or when it is switched off.
class SimpleNotice : public engine::Behaviour {
public:
    std::vector<std::function<void()>> OnClickEvent;
    std::vector<std::function<void()>> OnDisableEvent;
    float Duriation = 1;
    engine::RoutineHandle TimerRoutine;

    void OnClick();

protected:
    void OnDisable() override;

private:
    engine::Routine Timer();
    static void Raise(const std::vector<std::function<void()>>& listeners);
};
