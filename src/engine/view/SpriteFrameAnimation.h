#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/SpriteAnimation.h"

namespace engine {

// Plays a flip-book on the sprite renderer or UI sprite of its object: frames by sprite
// name at a frame rate, looping or holding the last frame. It plays from the start once
// it is enabled unless told to wait for Play.
class SpriteFrameAnimation : public Behaviour {
public:
    const SpriteAnimation& animation() const { return animation_; }
    // Starts the new frames from the beginning.
    void SetAnimation(SpriteAnimation animation);
    void SetFrames(std::vector<std::string> frames);
    void SetFrameRate(float framesPerSecond);
    void SetLoop(bool loop) { animation_.loop = loop; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

    void Play();
    // Stops where it is; Play continues from there.
    void Pause();
    // Back to the first frame; keeps playing if it was.
    void Rewind();

    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    std::size_t frameIndex() const { return animation_.FrameIndexAt(time_); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    SpriteAnimation animation_;
    float time_ = 0;
    bool playing_ = false;
    bool playOnEnable_ = true;
};

}  // namespace engine
