/*
 * Turns activation, enabling and destruction into life-cycle callbacks. The flags awoken_, live_
 * and destroying_ keep a repeated request from running a callback twice. Enable and Disable also
 * join and leave the frame passes held in CoreState. Delayed calls find registered methods by
 * name, while invokes_ records which ones are still pending.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/CoreState.h"
#include "engine/core/Guarded.h"

namespace engine {

Behaviour::~Behaviour() {
    CoreState& core = CoreState::Get();
    // The runner holds plain pointers, so the behaviour has to leave its lists before the memory
    // goes away.
    core.behaviours.Unschedule(*this);
    core.routines.StopAll(*this, true);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject().activeInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake the activation that runs it also decides about OnEnable.
    if (!awoken_ || destroying_ || !gameObject().activeInHierarchy()) return;
    if (enabled && !live_) {
        Enable();
    } else if (!enabled && live_) {
        Disable();
    }
}

void Behaviour::HandleActivated() {
    if (destroying_) return;
    if (!awoken_) {
        // Set before the callback, so that deactivating and reactivating the object inside Awake
        // does not run Awake again.
        awoken_ = true;
        Guarded("Awake", [this] { Awake(); });
    }
    // Every condition is tested after Awake, which may have disabled or enabled this behaviour or
    // deactivated its object.
    if (enabled_ && !live_ && !destroying_ && gameObject().activeInHierarchy()) Enable();
}

void Behaviour::HandleDeactivated() {
    if (live_) Disable();
}

void Behaviour::HandleDestroy() {
    if (destroying_) return;
    destroying_ = true;
    if (live_) Disable();
    // A behaviour whose object was never active has had no Awake and so gets no OnDestroy.
    if (awoken_) Guarded("OnDestroy", [this] { OnDestroy(); });
}

void Behaviour::Enable() {
    live_ = true;
    Guarded("OnEnable", [this] { OnEnable(); });
    // OnEnable may have disabled the behaviour again, which clears live_. If it was also
    // re-enabled in there, it is already scheduled and the second Schedule changes nothing.
    if (live_) CoreState::Get().behaviours.Schedule(*this);
}

void Behaviour::Disable() {
    // Cleared first, so that a nested request inside OnDisable sees the behaviour as already off.
    live_ = false;
    CoreState& core = CoreState::Get();
    core.behaviours.Unschedule(*this);
    core.routines.StopAll(*this);
    invokes_.clear();
    Guarded("OnDisable", [this] { OnDisable(); });
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!routine.valid()) return {};
    if (!isActiveAndEnabled()) {
        Log::Error("StartCoroutine refused: a behaviour of '" + gameObject().name() +
                   "' is not active and enabled");
        return {};
    }
    return CoreState::Get().routines.Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle routine) {
    // Only handles listed in routines_ are passed on, so one behaviour cannot stop a routine of
    // another.
    if (std::find(routines_.begin(), routines_.end(), routine) == routines_.end()) return;
    CoreState::Get().routines.Stop(routine);
}

void Behaviour::StopAllCoroutines() {
    CoreState::Get().routines.StopAll(*this);
}

void Behaviour::RegisterMethod(std::string name, std::function<void()> method) {
    auto it = std::find_if(methods_.begin(), methods_.end(),
                           [&](const auto& m) { return m.first == name; });
    if (it != methods_.end()) {
        it->second = std::move(method);
    } else {
        methods_.emplace_back(std::move(name), std::move(method));
    }
}

bool Behaviour::CallMethod(std::string_view name) {
    auto it = std::find_if(methods_.begin(), methods_.end(),
                           [&](const auto& m) { return m.first == name; });
    if (it == methods_.end()) return false;
    // A copy, so the method may register or replace methods while it runs.
    const std::function<void()> method = it->second;
    Guarded(name, method);
    return true;
}

void Behaviour::Schedule(std::string_view name, float delay, float rate) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Invoke of '" + std::string(name) + "' refused: a behaviour of '" +
                     gameObject().name() + "' is not active and enabled");
        return;
    }
    const bool known = std::any_of(methods_.begin(), methods_.end(),
                                   [&](const auto& m) { return m.first == name; });
    CoreState& core = CoreState::Get();
    if (!known) {
        // The insertion succeeds only for a name not yet in the set, so a missing method called
        // every frame is logged once until Engine::Reset clears the set.
        if (core.reportedMissingMethods.emplace(name).second) {
            Log::Error("Invoke: no method '" + std::string(name) + "' is registered");
        }
        return;
    }
    // The serial links the scheduler's entry to the record in invokes_, which CancelInvoke removes
    // without telling the scheduler.
    const std::uint64_t serial = core.invokes.Add(*this, delay);
    invokes_.push_back({std::string(name), serial, rate});
}

void Behaviour::Invoke(std::string_view name, float delaySeconds) {
    Schedule(name, delaySeconds, 0);
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float rate) {
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(rate > 0)) {
        Log::Error("InvokeRepeating of '" + std::string(name) + "' needs a rate above 0");
        return;
    }
    Schedule(name, delay, rate);
}

void Behaviour::CancelInvoke() {
    invokes_.clear();
}

void Behaviour::CancelInvoke(std::string_view name) {
    std::erase_if(invokes_, [&](const PendingInvoke& p) { return p.name == name; });
}

bool Behaviour::IsInvoking() const {
    return !invokes_.empty();
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const PendingInvoke& p) { return p.name == name; });
}

}  // namespace engine
