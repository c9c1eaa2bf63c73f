#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAnimation.h"

namespace engine {

// A method called by name (GameObject::SendMessage) when a state's time passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string method;
};

struct AnimatorState {
    std::string name;
    // Seconds; a state of length 0 ends as soon as it starts.
    float length = 1;
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;
    // Optional flip-book shown on the object's sprite while in the state, timed by it.
    SpriteAnimation frames;
};

enum class AnimatorParameterType { Bool, Int, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    int defaultValue = 0;
};

enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

// If / IfNot test a bool or trigger; the others compare an int with the threshold.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int threshold = 0;
};

// From a state (or, with `from` empty, from any other state) to another when every
// condition holds and, with an exit time, once the state has played that fraction of its
// length. Transitions are tried in order; the first that holds is taken and consumes the
// triggers it tested.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(std::string_view name) const;
};

}  // namespace engine
