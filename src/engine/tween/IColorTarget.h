#pragma once

#include <memory>

#include "engine/base/Math.h"

namespace engine {

// What colour and alpha tweens drive. Widgets implement it; alpha defaults to the colour's
// alpha channel, and a group that fades its children overrides the pair.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;

    virtual Color color() const = 0;
    virtual void SetColor(Color color) = 0;
    virtual float alpha() const { return color().a; }
    virtual void SetAlpha(float alpha) {
        Color c = color();
        c.a = alpha;
        SetColor(c);
    }
    // Expires when the target is destroyed; its tweens then die without touching it.
    // A component returns its own lifetime().
    virtual std::weak_ptr<const void> tweenLifetime() const = 0;
};

}  // namespace engine
