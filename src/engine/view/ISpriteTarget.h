#pragma once

#include <string>

namespace engine {

// Something that shows one sprite by name: what sprite-frame animations drive.
class ISpriteTarget {
public:
    virtual ~ISpriteTarget() = default;

    virtual const std::string& spriteName() const = 0;
    virtual void SetSprite(std::string name) = 0;
};

}  // namespace engine
