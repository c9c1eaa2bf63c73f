#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

// A component with a life cycle: Awake, OnEnable, Start (before its first Update), Update,
// LateUpdate, OnDisable, OnDestroy. It owns its routines and delayed calls; both stop when
// it is disabled, its object deactivated, or either destroyed.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // The first step runs inside this call. Refused (logged, empty handle) while the
    // behaviour is not active and enabled.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle routine);
    void StopAllCoroutines();

    // Methods callable by name through Invoke and GameObject::SendMessage.
    void RegisterMethod(std::string name, std::function<void()> method);
    // Delays are in scaled game time; refused while the behaviour is not active and enabled.
    void Invoke(std::string_view name, float delaySeconds);
    void InvokeRepeating(std::string_view name, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class BehaviourRunner;
    friend class RoutineScheduler;
    friend class InvokeScheduler;
    friend class Engine;

    static constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();

    struct PendingInvoke {
        std::string name;
        std::uint64_t serial;
        float rate;  // 0: once.
    };

    // Called by GameObject as the object enters or leaves the active hierarchy.
    void HandleActivated();
    void HandleDeactivated();
    void HandleDestroy();
    void Enable();
    void Disable();
    // Runs a registered method; false when none has that name.
    bool CallMethod(std::string_view name);
    void Schedule(std::string_view name, float delay, float rate);

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // Between OnEnable and OnDisable.
    bool destroying_ = false;
    std::size_t updateSlot_ = kNoSlot;
    std::size_t startSlot_ = kNoSlot;
    std::vector<RoutineHandle> routines_;
    std::vector<PendingInvoke> invokes_;
    std::vector<std::pair<std::string, std::function<void()>>> methods_;
};

}  // namespace engine
