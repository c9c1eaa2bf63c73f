#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {

// A group of drawables sorted, faded and clipped together: everything on the group's
// object and below it, up to the next group. Groups sort by their depth, whatever their
// place in the hierarchy; a group inside a clipping group is clipped by both.
class RenderGroup : public Behaviour {
public:
    ~RenderGroup() override;

    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    // Multiplies the alpha of everything drawn in the group (and in groups below it).
    virtual float groupAlpha() const = 0;
    // The clip rectangle in the group's local space; nullopt when the group does not clip.
    virtual std::optional<Rect> localClipRect() const = 0;

protected:
    RenderGroup();

private:
    int depth_ = 0;
};

}  // namespace engine
