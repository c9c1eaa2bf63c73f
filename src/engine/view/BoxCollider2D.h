#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {

// The touchable box of an object for pointer hit tests, in the object's local space.
// Until a size is set it takes the rectangle of the drawable on its object (a widget's
// size and pivot), so it follows the widget as that changes.
class BoxCollider2D : public Behaviour {
public:
    BoxCollider2D();
    ~BoxCollider2D() override;

    Vector2 size() const { return size_; }
    // Fixes the size; the box no longer follows the drawable.
    void SetSize(Vector2 size);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

    // Local box, x and y its bottom-left corner; empty when auto-sized without a drawable.
    Rect localRect() const;
    bool ContainsWorld(Vector2 world) const;

private:
    Vector2 size_;
    Vector2 offset_;
    bool autoSize_ = true;
};

}  // namespace engine
