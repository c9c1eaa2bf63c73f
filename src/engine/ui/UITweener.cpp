#include "engine/ui/UITweener.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kEpsilon = 1e-5f;

}  // namespace

void UITweener::Play(bool forward) {
    forward_ = forward;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    started_ = false;
    factor_ = forward_ ? 0.0f : 1.0f;
    Sample(factor_);
}

void UITweener::Sample(float factor) {
    factor_ = Mathf::Clamp01(factor);
    Write(Easing::Evaluate(ease_, factor_));
}

void UITweener::Update() {
    float dt = ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!started_) {
        started_ = true;
        delayLeft_ = delay_;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // What is left of the frame after the delay counts.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    const float step = duration_ > 0 ? dt / duration_ : 1.0f;
    float factor = factor_ + (forward_ ? step : -step);
    switch (style_) {
        case Style::Once:
            // Within float rounding of the end counts as there, so a 0.5 s tween ends in frame 30.
            if (factor >= 1 - kEpsilon || factor <= kEpsilon || duration_ <= 0) {
                Sample(forward_ ? 1.0f : 0.0f);
                Finish();
                return;
            }
            break;
        case Style::Loop:
            if (factor > 1) factor -= std::floor(factor);
            if (factor < 0) factor -= std::floor(factor);
            break;
        case Style::PingPong:
            if (factor > 1) {
                factor = 2 - factor;
                forward_ = false;
            } else if (factor < 0) {
                factor = -factor;
                forward_ = true;
            }
            break;
    }
    Sample(factor);
}

void UITweener::Finish() {
    SetEnabled(false);
    // Callbacks may replay this tween or add callbacks.
    const auto callbacks = onFinished_;
    for (const auto& callback : callbacks)
        if (callback) callback();
}

}  // namespace engine
