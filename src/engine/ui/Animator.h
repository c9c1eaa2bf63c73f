#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/ui/AnimatorController.h"

namespace engine {

// Plays the states of a controller on its object: time runs through the current state
// (scaled game time), animation events call their methods by name on the object as the
// time passes them, and transitions move to other states as the parameters say. Events
// fire once per pass of their time, in time order, and only while the animator is active
// and enabled: a handler that switches the object off stops the rest. Enabling starts
// over in the default state.
class Animator : public Behaviour {
public:
    struct StateInfo {
        std::string name;
        float length = 0;
        // Time over length; passes 1 on looping states (2.5: halfway through the third pass).
        float normalizedTime = 0;
        bool loop = false;
    };

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Jumps to the state at a fraction of its length; events before that point do not fire.
    void Play(std::string_view state, float normalizedTime = 0);
    StateInfo GetCurrentStateInfo() const;
    bool IsInState(std::string_view state) const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Parameter {
        AnimatorParameterType type;
        int value;
    };

    Parameter* Find(std::string_view name, AnimatorParameterType type);
    const Parameter* Find(std::string_view name) const;
    void Enter(const AnimatorState* state, float time, bool fireStart);
    // Fires the events with from < time <= to (from exclusive unless `inclusive`).
    bool FireEvents(float from, float to, bool inclusive);
    bool Holds(const AnimatorTransition& transition) const;
    bool TryTransitions();
    void ShowFrame();

    std::shared_ptr<const AnimatorController> controller_;
    std::unordered_map<std::string, Parameter> parameters_;
    std::set<std::string> reported_;
    const AnimatorState* state_ = nullptr;
    float time_ = 0;
    int loops_ = 0;
    bool fireStart_ = false;
    float speed_ = 1;
};

}  // namespace engine
