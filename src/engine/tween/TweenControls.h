#pragma once

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenLink.h"
#include "engine/tween/TweenRef.h"

namespace engine {

// Settings and controls shared by Tween and Sequence. Settings chain and are meant to be
// given when the tween is made; every call on a finished or killed tween does nothing.
template <class Self>
class TweenControls {
public:
    Self& SetEase(Ease ease);
    // Overshoot for the Back eases; amplitude and period for the Elastic eases.
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    Self& SetEase(EaseFunction curve);
    // loops -1 repeats without end. A delay is waited once, before the first loop.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetDelay(float seconds);
    // true: runs on unscaled time, so it keeps going while the time scale is 0.
    Self& SetUpdate(bool unscaledTime);
    Self& OnComplete(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);
    // Links to a target for Tweens::Kill(target) and kills silently when it is destroyed.
    // The shortcuts link their target already.
    template <class T>
    Self& SetTarget(const T& target) {
        return SetLink(TweenLinkOf(target));
    }

    // complete: jumps to the end first and fires OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end of the last loop (of the current one when looping without end),
    // fires OnComplete and kills.
    void Complete();
    void Pause();
    void Play();
    void Restart(bool includeDelay = true);

    bool IsActive() const;
    // Active and not paused (a waiting delay counts as playing).
    bool IsPlaying() const;
    // One loop, without the delay.
    float Duration() const;

    TweenRef ref() const { return ref_; }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenRef ref) : ref_(ref) {}
    Self& SetLink(TweenLink link);
    Self& self() { return static_cast<Self&>(*this); }

    TweenRef ref_;
};

}  // namespace engine
