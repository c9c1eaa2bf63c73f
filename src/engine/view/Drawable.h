#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct DrawContext;

// Base of every component that draws. The scene render system draws each enabled one on
// an active object whose layer a camera sees, in the order SceneOrder describes.
class Drawable : public Behaviour {
public:
    ~Drawable() override;

    // The second sort key after the panel depth: widget depth or renderer sorting order.
    virtual int sortingDepth() const = 0;
    // What the alpha of drawables below this object is multiplied by: widgets pass their
    // own alpha on to their children, renderers do not.
    virtual float alphaForChildren() const { return 1; }
    // The drawn rectangle in the object's local space (x, y its bottom-left corner), when
    // the drawable has one; a collider without a size of its own takes it.
    virtual std::optional<Rect> localRect() const { return std::nullopt; }
    virtual void Draw(DrawContext& context) = 0;

protected:
    Drawable();
};

}  // namespace engine
