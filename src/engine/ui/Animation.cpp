/*
 * Runs a clock through one clip and sends the clip's events to the object. Update splits a frame
 * at the clip's end, and FireEvents takes each stretch without its starting point, so an event on
 * a boundary is not sent twice.
 */
#include "engine/ui/Animation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

bool Animation::Play() {
    if (!clip_ || !isActiveAndEnabled()) return false;
    playing_ = true;
    time_ = 0;
    FireEvents(0, 0, true);
    return true;
}

void Animation::Stop() {
    playing_ = false;
    time_ = 0;
}

void Animation::OnEnable() {
    if (playAutomatically_) Play();
}

void Animation::OnDisable() {
    Stop();
}

void Animation::Update() {
    if (!playing_ || !clip_) return;
    const float length = std::max(clip_->length, 0.0f);
    float from = time_;
    float to = time_ + Time::deltaTime();
    // With length 1, a step from 0.9 to 1.2 fires (0.9, 1], then events at 0, then up to 0.2. A
    // looping clip of length 0 ends here, as it would never leave the loop.
    while (to >= length) {
        if (!FireEvents(from, length, false)) return;
        if (!clip_->loop || length <= 0) {
            playing_ = false;
            time_ = length;
            return;
        }
        to -= length;
        from = 0;
        if (!FireEvents(0, 0, true)) return;
    }
    if (!FireEvents(from, to, false)) return;
    time_ = to;
}

bool Animation::FireEvents(float from, float to, bool inclusive) {
    // Copies, because a handler may add events to the clip or swap it.
    std::vector<AnimationEvent> due;
    for (const AnimationEvent& event : clip_->events) {
        const bool after = inclusive ? event.time >= from : event.time > from;
        if (after && event.time <= to) due.push_back(event);
    }
    std::stable_sort(due.begin(), due.end(), [](const AnimationEvent& a, const AnimationEvent& b) {
        return a.time < b.time;
    });
    for (const AnimationEvent& event : due) {
        gameObject().SendMessage(event.method);
        if (!isActiveAndEnabled() || !playing_) return false;
    }
    return true;
}

}  // namespace engine
