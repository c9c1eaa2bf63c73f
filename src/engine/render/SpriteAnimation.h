#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A flip-book: sprite names shown one after another at a fixed rate.
struct SpriteAnimation {
    std::vector<std::string> frames;
    float frameRate = 12;
    bool loop = true;

    float Duration() const;
    // The frame shown `time` seconds after the start: wrapping round when looping, else
    // holding the last frame. 0 for an empty animation.
    std::size_t FrameIndexAt(float time) const;
    // The name of that frame; empty for an empty animation.
    const std::string& FrameAt(float time) const;
};

}  // namespace engine
