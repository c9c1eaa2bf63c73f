#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/tween/IColorTarget.h"
#include "engine/ui/UIAnchor.h"
#include "engine/view/Drawable.h"

namespace engine {

// Pivots of a widget: the point of its rectangle at its position, (0, 0) the bottom-left
// corner and (1, 1) the top-right.
namespace Pivot {
inline constexpr Vector2 TopLeft{0, 1};
inline constexpr Vector2 Top{0.5f, 1};
inline constexpr Vector2 TopRight{1, 1};
inline constexpr Vector2 Left{0, 0.5f};
inline constexpr Vector2 Center{0.5f, 0.5f};
inline constexpr Vector2 Right{1, 0.5f};
inline constexpr Vector2 BottomLeft{0, 0};
inline constexpr Vector2 Bottom{0.5f, 0};
inline constexpr Vector2 BottomRight{1, 0};
}  // namespace Pivot

// A rectangle of the UI: size, pivot, depth within its panel, colour and alpha. Its alpha
// also fades the widgets below it. A plain widget draws nothing and serves as a container
// or an anchor target.
//
// Anchors hold its edges to the screen or to other widgets; they are applied in
// LateUpdate every frame (so they follow window resizes and moving targets) and at once
// when set. An anchored edge owns the widget's position (and, with both edges of an axis
// anchored, its size) on that axis.
class UIWidget : public Drawable, public IColorTarget {
public:
    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    float width() const { return size_.x; }
    float height() const { return size_.y; }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, size_.y}); }
    void SetHeight(float height) { SetSize({size_.x, height}); }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }

    Color color() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }
    std::weak_ptr<const void> tweenLifetime() const override { return lifetime(); }

    const UIAnchor& leftAnchor() const { return anchors_[0]; }
    const UIAnchor& bottomAnchor() const { return anchors_[1]; }
    const UIAnchor& rightAnchor() const { return anchors_[2]; }
    const UIAnchor& topAnchor() const { return anchors_[3]; }
    void SetAnchors(UIAnchor left, UIAnchor bottom, UIAnchor right, UIAnchor top);
    void SetLeftAnchor(UIAnchor anchor) { SetAnchor(0, anchor); }
    void SetBottomAnchor(UIAnchor anchor) { SetAnchor(1, anchor); }
    void SetRightAnchor(UIAnchor anchor) { SetAnchor(2, anchor); }
    void SetTopAnchor(UIAnchor anchor) { SetAnchor(3, anchor); }
    void ClearAnchors();
    bool isAnchored() const;
    void UpdateAnchors();

    // The rectangle in local space, x and y its bottom-left corner.
    Rect rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> worldCorners() const;

    // True when `local` (a rectangle in the widget's space) lies wholly outside the clip of
    // the panel grouping the widget, as drawn for `context`: it would put nothing on screen.
    bool OutsideClip(const DrawContext& context, const Rect& local) const;

    int sortingDepth() const override { return depth_; }
    float alphaForChildren() const override { return color_.a; }
    std::optional<Rect> localRect() const override { return rect(); }
    void Draw(DrawContext& /*context*/) override {}

protected:
    void LateUpdate() override { UpdateAnchors(); }
    // After the size changed.
    virtual void OnResize() {}

private:
    void SetAnchor(int edge, UIAnchor anchor);
    // The target's edges (left, bottom, right, top) in the parent's space.
    std::optional<std::array<float, 4>> TargetEdges(const UIAnchor& anchor);

    int depth_ = 0;
    Vector2 size_{100, 100};
    Vector2 pivot_ = Pivot::Center;
    Color color_ = Color::white();
    std::array<UIAnchor, 4> anchors_;
    int anchoredFrame_ = -1;
    bool updatingAnchors_ = false;
};

}  // namespace engine
