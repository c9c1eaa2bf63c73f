/*
 * Drives one controller state at a time: Update moves the state's clock, FireEvents sends the
 * events it passed, TryTransitions may enter another state, and ShowFrame puts the matching
 * flip-book frame on the sprite. State changes go through Enter, which resets the clock and the
 * pass count and leaves events at the start to the next Update. A handler may move to a different
 * state in mid-update; FireEvents then returns false and Update leaves the new state's clock
 * alone.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/view/ISpriteTarget.h"

namespace engine {
namespace {

// Frame steps add up with float rounding: within this of an event's time (or the end)
// counts as reached, so an event at 0.5 s fires in frame 30 of a 1/60 s step.
constexpr float kEpsilon = 1e-5f;

}  // namespace

// Also runs on every enable, so parameters fall back to their defaults and values set while
// disabled are lost. Triggers start unset whatever their default says.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    // The pointer led into the previous controller, which may have been freed by the assignment
    // above.
    state_ = nullptr;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters)
        parameters_[p.name] = {p.type,
                               p.type == AnimatorParameterType::Trigger ? 0 : p.defaultValue};
    const AnimatorState* first =
        controller_->defaultState.empty()
            ? (controller_->states.empty() ? nullptr : &controller_->states[0])
            : controller_->FindState(controller_->defaultState);
    // Null when there are no states or the default name is unknown; Update then does nothing.
    Enter(first, 0, true);
}

// A parameter of another type counts as missing. Each kind and name is logged once per animator,
// so a setter called every frame does not flood the log.
Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) {
    const auto found = parameters_.find(std::string(name));
    if (found != parameters_.end() && found->second.type == type) return &found->second;
    const char* kind = type == AnimatorParameterType::Bool  ? "bool"
                       : type == AnimatorParameterType::Int ? "int"
                                                            : "trigger";
    std::string key = std::string(kind) + ":" + std::string(name);
    if (reported_.insert(key).second)
        Log::Error("[Animator] " + gameObject().name() + " has no " + kind + " parameter " +
                   std::string(name));
    return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    const auto found = parameters_.find(std::string(name));
    return found != parameters_.end() ? &found->second : nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Bool)) p->value = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name);
    return p != nullptr && p->value != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Int)) p->value = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name);
    return p != nullptr ? p->value : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger)) p->value = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger)) p->value = 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorState* target = controller_ ? controller_->FindState(state) : nullptr;
    if (target == nullptr) {
        Log::Error("[Animator] " + gameObject().name() + " has no state " + std::string(state));
        return;
    }
    // A fraction of 0.25 in a 2 s state starts at 0.5 s. Only a start at 0 fires events lying
    // exactly on the starting point.
    Enter(target, std::max(0.0f, normalizedTime) * target->length, normalizedTime <= 0);
}

Animator::StateInfo Animator::GetCurrentStateInfo() const {
    if (state_ == nullptr) return {};
    // A state without length counts as fully played, so an exit time of up to 1 holds at once.
    const float within = state_->length > 0 ? time_ / state_->length : 1.0f;
    return {state_->name, state_->length, static_cast<float>(loops_) + within, state_->loop};
}

bool Animator::IsInState(std::string_view state) const {
    return state_ != nullptr && state_->name == state;
}

void Animator::OnEnable() {
    if (controller_) SetController(controller_);
}

void Animator::Enter(const AnimatorState* state, float time, bool fireStart) {
    state_ = state;
    // A start past the end is cut to the length, even for looping states.
    time_ = state != nullptr ? std::min(time, state->length) : 0;
    loops_ = 0;
    fireStart_ = fireStart;
    ShowFrame();
}

bool Animator::FireEvents(float from, float to, bool inclusive) {
    std::vector<const AnimationEvent*> due;
    for (const AnimationEvent& e : state_->events)
        if ((inclusive ? e.time >= from - kEpsilon : e.time > from + kEpsilon) &&
            e.time <= to + kEpsilon)
            due.push_back(&e);
    std::stable_sort(due.begin(), due.end(), [](const AnimationEvent* a, const AnimationEvent* b) {
        return a->time < b->time;
    });
    // Checked before each event, so once a handler has changed the state the old state's remaining
    // events are dropped.
    const AnimatorState* entered = state_;
    for (const AnimationEvent* e : due) {
        if (!isActiveAndEnabled() || state_ != entered) return false;
        gameObject().SendMessage(e->method);
    }
    return isActiveAndEnabled() && state_ == entered;
}

void Animator::Update() {
    if (state_ == nullptr) return;
    const float length = state_->length;
    float from = time_;
    float to = time_ + Time::deltaTime() * speed_ * state_->speed;
    bool inclusive = fireStart_;
    // Cleared before any handler runs: a handler that enters a state sets it again, and clearing
    // it later would lose that state's events at 0.
    fireStart_ = false;
    if (state_->loop && length > 0) {
        // With length 1, a step from 0.9 to 2.3 fires (0.9, 1], then [0, 1], then [0, 0.3], and
        // adds two passes.
        while (to >= length - kEpsilon) {
            if (!FireEvents(from, length, inclusive)) return;
            // The end counts as reached slightly early, so the remainder can fall just below 0.
            to = std::max(0.0f, to - length);
            from = 0;
            inclusive = true;
            ++loops_;
        }
    } else if (to >= length - kEpsilon) {
        // Time rests at the end. Later updates cover an empty range and fire nothing, but
        // transitions are still tried.
        to = std::max(length, 0.0f);
    }
    if (!FireEvents(from, to, inclusive)) return;
    time_ = to;
    TryTransitions();
    ShowFrame();
}

// Normalized time includes finished passes, so an exit time of 1.5 holds halfway through the
// second pass of a looping state. An unknown parameter fails the transition, even for IfNot.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.exitTime && GetCurrentStateInfo().normalizedTime < *transition.exitTime)
        return false;
    for (const AnimatorCondition& c : transition.conditions) {
        const Parameter* p = Find(c.parameter);
        if (p == nullptr) return false;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = p->value != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = p->value == 0;
                break;
            case AnimatorConditionMode::Equals:
                holds = p->value == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = p->value != c.threshold;
                break;
            case AnimatorConditionMode::Greater:
                holds = p->value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = p->value < c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TryTransitions() {
    for (const AnimatorTransition& t : controller_->transitions) {
        // A transition from any state skips the one already playing, which would otherwise restart
        // on every update while the conditions hold. Naming the state in `from` does allow a
        // restart.
        const bool applies = t.from.empty() ? t.to != state_->name : t.from == state_->name;
        if (!applies || !Holds(t)) continue;
        const AnimatorState* target = controller_->FindState(t.to);
        // Passed over with its triggers still set, so a later transition can use them.
        if (target == nullptr) continue;
        for (const AnimatorCondition& c : t.conditions) {
            const auto found = parameters_.find(c.parameter);
            if (found != parameters_.end() && found->second.type == AnimatorParameterType::Trigger)
                found->second.value = 0;
        }
        Enter(target, 0, true);
        return true;
    }
    return false;
}

void Animator::ShowFrame() {
    if (state_ == nullptr || state_->frames.frames.empty()) return;
    if (auto* target = GetComponent<ISpriteTarget>()) {
        const std::string& frame = state_->frames.FrameAt(time_);
        if (target->spriteName() != frame) target->SetSprite(frame);
    }
}

}  // namespace engine
