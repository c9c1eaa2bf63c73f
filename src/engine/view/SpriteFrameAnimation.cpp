/*
 * Advances a clock each Update and shows the animation frame for that time on the object's sprite
 * target. Changes of frames or position go through Apply at once, so the picture does not wait for
 * the next Update.
 */
#include "engine/view/SpriteFrameAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/view/ISpriteTarget.h"

namespace engine {

void SpriteFrameAnimation::SetAnimation(SpriteAnimation animation) {
    animation_ = std::move(animation);
    time_ = 0;
    Apply();
}

void SpriteFrameAnimation::SetFrames(std::vector<std::string> frames) {
    animation_.frames = std::move(frames);
    time_ = 0;
    Apply();
}

void SpriteFrameAnimation::SetFrameRate(float framesPerSecond) {
    animation_.frameRate = std::max(framesPerSecond, 0.0f);
}

void SpriteFrameAnimation::Play() {
    // A finished one-shot plays again from the start.
    if (!animation_.loop && time_ >= animation_.Duration()) time_ = 0;
    playing_ = true;
    Apply();
}

void SpriteFrameAnimation::Pause() {
    playing_ = false;
}

void SpriteFrameAnimation::Rewind() {
    time_ = 0;
    Apply();
}

void SpriteFrameAnimation::OnEnable() {
    // With play on enable off, time and playing state stay as they were.
    if (!playOnEnable_) return;
    time_ = 0;
    Play();
}

void SpriteFrameAnimation::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    const float duration = animation_.Duration();
    if (animation_.loop) {
        // Keeps the overshoot, so a long frame does not slow the loop: 2.3 on a duration of 1 goes
        // on from 0.3.
        if (duration > 0 && time_ >= duration) time_ = std::fmod(time_, duration);
    } else if (time_ >= duration) {
        // Held exactly at the end, which is how Play knows a finished one-shot and restarts it.
        time_ = duration;
        playing_ = false;
    }
    Apply();
}

void SpriteFrameAnimation::Apply() {
    if (animation_.frames.empty()) return;
    if (auto* target = GetComponent<ISpriteTarget>()) {
        const std::string& frame = animation_.FrameAt(time_);
        // The sprite is set only when its name changes, not on every Update.
        if (target->spriteName() != frame) target->SetSprite(frame);
    }
}

}  // namespace engine
