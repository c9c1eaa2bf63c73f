#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/AnimatorController.h"

namespace engine {

// One clip of a legacy animation: a length in seconds and events that call methods by
// name on the playing object as its time passes them. Clips are shared; an event added
// to one reaches every animation that plays it.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;

    void AddEvent(AnimationEvent event) { events.push_back(std::move(event)); }
};

// Plays one clip on its object in scaled game time. With playAutomatically it starts when
// it becomes active; it stops at the clip's end unless the clip loops. Events fire once
// per pass, in time order, while the component is active and enabled.
class Animation : public Behaviour {
public:
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AnimationClip> clip) { clip_ = std::move(clip); }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool automatic) { playAutomatically_ = automatic; }

    // From the start; false without a clip or while not active and enabled.
    bool Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Fires the events in (from, to], or [from, to] at the start; false once a handler
    // has switched this animation off.
    bool FireEvents(float from, float to, bool inclusive);

    std::shared_ptr<AnimationClip> clip_;
    bool playAutomatically_ = true;
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace engine
