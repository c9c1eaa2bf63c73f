#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

struct CustomEventArg {
    bool arg_bool = false;
    int arg_int = 0;
    float arg_float = 0;
    std::string arg_string;
};

// The listeners a scene sets on an event step.
using CustomEvent = std::vector<std::function<void(const CustomEventArg&)>>;

// A timed list of event steps: each waits its start delay, raises its event with its
// argument and waits its duration. Setting `run` starts it in the next frame.
class EnhancedAnimationSequences : public engine::Behaviour {
public:
    struct SequenceEvent {
        float StartDelay = 0;
        CustomEvent Action;
        CustomEventArg Argument;
        float Duration = 0;
    };

    std::string m_SequenceKey;
    std::vector<SequenceEvent> Animations;
    bool run = false;
    bool isPlayTimeInitialized = false;
    float PlayTime = 0;

    const std::string& SequenceKey() const { return m_SequenceKey; }

    engine::Routine RunAnimation(std::function<void()> callback);
    // The whole length, computed on the first call and kept.
    float GetAllDelay();
    void InitPlayTime();

protected:
    void Update() override;
};
