/*
 * Gives widgets their size, their anchored placement and a clip test. UpdateAnchors asks
 * TargetEdges for the target's edges in the parent's space, then works out position and size one
 * axis at a time. A target that is itself anchored is updated first, with anchoredFrame_
 * preventing repeated work within a frame and updatingAnchors_ ending cycles. The size goes
 * through SetSize, so OnResize runs only on a real change.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/view/Camera.h"
#include "engine/view/DrawContext.h"

namespace engine {
namespace {

// Looks at all four corners, since under rotation or mirroring any of them can be the outermost.
Rect ScreenBounds(const Affine2D& toScreen, const Rect& r) {
    const Vector2 corners[4] = {toScreen.Apply({r.x, r.y}), toScreen.Apply({r.x + r.width, r.y}),
                                toScreen.Apply({r.x, r.y + r.height}),
                                toScreen.Apply({r.x + r.width, r.y + r.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// True only when the widget is surely out of sight; without an active panel or a clip rectangle it
// counts as visible.
bool UIWidget::OutsideClip(const DrawContext& context, const Rect& local) const {
    const UIPanel* panel = UIPanel::Find(gameObject());
    // A panel that is off groups nothing: the widget then belongs to one further up.
    if (panel == nullptr || !panel->isActiveAndEnabled()) return false;
    const std::optional<Rect> clip = panel->localClipRect();
    if (!clip) return false;
    // Compared as the renderer clips: the clip's bounding box on screen, in whole pixels.
    const Rect view = ScreenBounds(context.LocalToScreen(panel->transform()), *clip);
    const Rect own = ScreenBounds(context.LocalToScreen(transform()), local);
    // A widget is skipped only when more than this far outside: with the view ending at 100, one
    // starting at 101 is still drawn.
    constexpr float kSlack = 1;
    return own.x > view.x + view.width + kSlack || own.x + own.width < view.x - kSlack ||
           own.y > view.y + view.height + kSlack || own.y + own.height < view.y - kSlack;
}

void UIWidget::SetSize(Vector2 size) {
    size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    if (size == size_) return;
    size_ = size;
    OnResize();
}

void UIWidget::SetAnchors(UIAnchor left, UIAnchor bottom, UIAnchor right, UIAnchor top) {
    anchors_ = {left, bottom, right, top};
    anchoredFrame_ = -1;
    UpdateAnchors();
}

// The edge is 0 left, 1 bottom, 2 right or 3 top. The index is not checked, so it must stay in
// that range.
void UIWidget::SetAnchor(int edge, UIAnchor anchor) {
    anchors_[static_cast<std::size_t>(edge)] = anchor;
    anchoredFrame_ = -1;
    UpdateAnchors();
}

// Position and size stay as the anchors last left them.
void UIWidget::ClearAnchors() {
    anchors_ = {};
}

bool UIWidget::isAnchored() const {
    return std::any_of(anchors_.begin(), anchors_.end(),
                       [](const UIAnchor& a) { return a.enabled(); });
}

// Runs from bottom left through top left and top right to bottom right.
std::array<Vector3, 4> UIWidget::worldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y, 0})};
}

// Returns left, bottom, right and top in the order of anchors_, or nullopt when the target is
// gone, is this widget itself, or no camera shows the layer.
std::optional<std::array<float, 4>> UIWidget::TargetEdges(const UIAnchor& anchor) {
    std::array<Vector3, 4> world;
    if (anchor.kind == UIAnchor::Kind::Widget) {
        UIWidget* target = anchor.widget.get();
        if (target == nullptr || target == this) return std::nullopt;
        // A target anchored itself is placed first, once per frame; a cycle stops here.
        if (target->anchoredFrame_ != Time::frameCount() && !target->updatingAnchors_)
            target->UpdateAnchors();
        world = target->worldCorners();
    } else {
        const Camera* camera = Camera::ForLayer(gameObject().layer());
        if (camera == nullptr) return std::nullopt;
        const Rect view = camera->worldRect();
        world = {Vector3{view.x, view.y}, Vector3{view.x, view.y + view.height},
                 Vector3{view.x + view.width, view.y + view.height},
                 Vector3{view.x + view.width, view.y}};
    }
    const Transform* parent = transform().parent();
    std::array<float, 4> edges{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Vector3& corner : world) {
        // Local positions are measured in the parent's space, so the edges must be too. Minimum
        // and maximum give an upright box even for a rotated target.
        const Vector3 p = parent != nullptr ? parent->InverseTransformPoint(corner) : corner;
        edges[0] = std::min(edges[0], p.x);
        edges[1] = std::min(edges[1], p.y);
        edges[2] = std::max(edges[2], p.x);
        edges[3] = std::max(edges[3], p.y);
    }
    return edges;
}

void UIWidget::UpdateAnchors() {
    if (!isAnchored() || updatingAnchors_) return;
    updatingAnchors_ = true;
    // Marked before the targets are looked at, so a widget anchored back to this one does not
    // start the update again.
    anchoredFrame_ = Time::frameCount();
    Vector3 position = transform().localPosition();
    Vector2 size = size_;
    const Vector3 scale = transform().localScale();
    // Two axes: 0 horizontal (left 0, right 2), 1 vertical (bottom 1, top 3).
    for (int axis = 0; axis < 2; ++axis) {
        const UIAnchor& low = anchors_[static_cast<std::size_t>(axis)];
        const UIAnchor& high = anchors_[static_cast<std::size_t>(axis + 2)];
        if (!low.enabled() && !high.enabled()) continue;
        // An anchor that is enabled but finds no target counts as missing, and the other edge then
        // places the widget alone.
        const std::optional<std::array<float, 4>> lowEdges =
            low.enabled() ? TargetEdges(low) : std::nullopt;
        const std::optional<std::array<float, 4>> highEdges =
            high.enabled() ? TargetEdges(high) : std::nullopt;
        const auto at = [axis](const std::array<float, 4>& e, const UIAnchor& a) {
            // Between edges at 100 and 300, relative 0.5 and absolute 10 give 210. Unclamped, so a
            // relative value outside 0 to 1 reaches past the target.
            return Mathf::LerpUnclamped(e[static_cast<std::size_t>(axis)],
                                        e[static_cast<std::size_t>(axis + 2)], a.relative) +
                   a.absolute;
        };
        float& pos = axis == 0 ? position.x : position.y;
        float& extent = axis == 0 ? size.x : size.y;
        const float pivot = axis == 0 ? pivot_.x : pivot_.y;
        // Turns the widget's units into the parent's. The sign is dropped so that a mirrored
        // widget keeps a positive size, and a scale near zero counts as 1 to avoid dividing by it.
        float s = std::fabs(axis == 0 ? scale.x : scale.y);
        if (s < 1e-6f) s = 1;
        if (lowEdges && highEdges) {
            const float from = at(*lowEdges, low), to = at(*highEdges, high);
            // From 100 to 300 at scale 2 and pivot 0.5, the extent is 100 and the position 100 +
            // 0.5 * 100 * 2 = 200. Edges that cross give an extent of 0 at the low edge.
            extent = std::max(0.0f, (to - from) / s);
            pos = from + pivot * extent * s;
        } else if (lowEdges) {
            // One edge alone moves the widget and keeps its size: an extent of 50 with a centred
            // pivot lands at 125 for a low edge at 100, and at 75 for a high one.
            pos = at(*lowEdges, low) + pivot * extent * s;
        } else if (highEdges) {
            pos = at(*highEdges, high) - (1 - pivot) * extent * s;
        }
    }
    if (position != transform().localPosition()) transform().SetLocalPosition(position);
    // The flag is still set here, so an OnResize that calls UpdateAnchors returns at once.
    SetSize(size);
    updatingAnchors_ = false;
}

}  // namespace engine
