#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/GeometryBatch.h"
#include "engine/view/Drawable.h"

namespace engine {

// A polyline of some width, in world units, with its width and colour running from the
// first point's values to the last's along its length. Points are in world space unless
// told otherwise (then in the object's local space); joints are mitred.
class LineRenderer : public Drawable {
public:
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    void SetPosition(std::size_t index, Vector3 position);
    std::size_t positionCount() const { return positions_.size(); }

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void SetWidth(float start, float end) { startWidth_ = start, endWidth_ = end; }
    void SetWidth(float width) { SetWidth(width, width); }
    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    void SetColors(Color start, Color end) { startColor_ = start, endColor_ = end; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingDepth() const override { return sortingOrder_; }

    void Draw(DrawContext& context) override;

private:
    std::vector<Vector3> positions_;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    bool loop_ = false;
    bool useWorldSpace_ = true;
    int sortingOrder_ = 0;
    GeometryBatch batch_;
    // Kept between frames so that drawing does not allocate.
    std::vector<Vector2> screenPoints_;
    std::vector<float> along_;
};

}  // namespace engine
