/*
 * Turns a time into a frame index, and that into a sprite name.
 */
#include "engine/render/SpriteAnimation.h"

#include <cmath>

namespace engine {

float SpriteAnimation::Duration() const {
    return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0;
}

std::size_t SpriteAnimation::FrameIndexAt(float time) const {
    // Written as !(time > 0) so that NaN also gives frame 0.
    if (frames.empty() || frameRate <= 0 || !(time > 0)) return 0;
    const double frame = std::floor(static_cast<double>(time) * frameRate);
    const auto count = static_cast<double>(frames.size());
    // With 5 frames at 12 per second, 0.5 s is frame 6: looping shows 1, otherwise 4.
    if (loop) return static_cast<std::size_t>(std::fmod(frame, count));
    return frame >= count ? frames.size() - 1 : static_cast<std::size_t>(frame);
}

const std::string& SpriteAnimation::FrameAt(float time) const {
    static const std::string kNone;
    return frames.empty() ? kNone : frames[FrameIndexAt(time)];
}

}  // namespace engine
