#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

// Base of the small motions of world decorations. A motion is started by Actor(), ignored
// while one runs or while the object is inactive; a looping motion restarts itself and is
// started again whenever its object is enabled.
class WorldObjectAnimation : public engine::Behaviour {
public:
    bool m_IsPlay = false;
    bool IsCantLoop = false;
    bool IsLoop = false;

    virtual bool IsPlay() const { return m_IsPlay; }
    virtual void Actor() = 0;

    void SetLoop(bool isLoop) {
        if (!IsCantLoop) IsLoop = isLoop;
    }
    bool Active() const { return enabled(); }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

protected:
    // The motion's own set-up when the scene starts, before a looping motion is started.
    virtual void Init() {}
    // What disabling restores.
    virtual void Restore() {}

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Starts the motion unless one runs or the object is inactive.
    void StartMotion(const std::function<engine::Routine()>& motion);
    // Waits only when there is time to wait: a zero wait would still cost a frame.
    static engine::Routine Wait(float seconds);
    // Relative, so that it starts wherever the previous move has just landed.
    engine::Tween MoveYBy(float offset, float duration, bool snapping);
};
