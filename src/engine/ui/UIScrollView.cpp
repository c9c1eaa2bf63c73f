/*
 * Moves a clipped panel by drag, wheel and momentum. The drag handlers shift it at once through
 * MoveRelative and add up the distance in frameDrag_, which Update blends into velocity_ and,
 * after release, spends as decaying motion. ConstrainOffset measures how far the content is out of
 * place; that slows a drag going further out and hands coasting over to a SpringPanel. moving_
 * stays set until both velocity and spring are at rest, so onStoppedMoving fires once per stretch
 * of movement.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIWrapContent.h"
#include "engine/view/Camera.h"

namespace engine {
namespace {

// Below this speed (units per second) coasting stops.
constexpr float kStopSpeed = 5;
constexpr float kRestrictStrength = 13;

// Grows the box to hold the point. The first point makes a box of zero size, so the origin is not
// drawn in by accident.
void Include(std::optional<Rect>& box, Vector2 p) {
    if (!box) {
        box = Rect{p.x, p.y, 0, 0};
        return;
    }
    const float x0 = std::min(box->x, p.x), y0 = std::min(box->y, p.y);
    const float x1 = std::max(box->x + box->width, p.x), y1 = std::max(box->y + box->height, p.y);
    *box = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

UIPanel* UIScrollView::panel() const {
    return GetComponent<UIPanel>();
}

void UIScrollView::MoveRelative(Vector3 delta) {
    UIPanel* clip = panel();
    Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + delta);
    if (clip == nullptr) return;
    const Vector3 scale = t.localScale();
    // The delta is in the parent's units and the clip offset in the panel's own, so a delta of 10
    // at scale 0.5 becomes 20. A zero scale would divide by zero and gives no offset instead.
    const Vector2 local{scale.x != 0 ? delta.x / scale.x : 0, scale.y != 0 ? delta.y / scale.y : 0};
    clip->SetClipOffset(clip->clipOffset() - local);
}

void UIScrollView::MoveToLocalPosition(Vector3 position) {
    MoveRelative(position - transform().localPosition());
}

std::optional<Rect> UIScrollView::bounds() const {
    const UIPanel* clip = panel();
    if (clip == nullptr) return std::nullopt;
    const Transform& panelTransform = clip->transform();
    std::optional<Rect> box;
    for (const UIWidget* widget : gameObject().GetComponentsInChildren<UIWidget>()) {
        if (widget->width() <= 0 || widget->height() <= 0 || !widget->isActiveAndEnabled())
            continue;
        // Widgets that belong to another panel, such as one nested in this one, do not widen the
        // bounds.
        if (UIPanel::Find(widget->gameObject()) != clip) continue;
        for (const Vector3& corner : widget->worldCorners())
            Include(box, panelTransform.InverseTransformPoint(corner).xy());
    }
    // The list's range is added to the box as a whole, wherever its items are at the moment. Two
    // opposite corners are enough while the list is not rotated against the panel.
    if (const auto* wrap = gameObject().GetComponentInChildren<UIWrapContent>()) {
        if (const std::optional<Rect> range = wrap->ContentRange()) {
            const Transform& w = wrap->transform();
            for (Vector2 corner : {Vector2{range->x, range->y},
                                   Vector2{range->x + range->width, range->y + range->height}})
                Include(box, panelTransform.InverseTransformPoint(w.TransformPoint(corner)).xy());
        }
    }
    return box;
}

Vector3 UIScrollView::ConstrainOffset() const {
    const UIPanel* clip = panel();
    const std::optional<Rect> content = bounds();
    if (clip == nullptr || !content) return {};
    Rect view = clip->finalClipRect();
    // Softness is taken off both sides, and the size stops at zero when the soft edges meet.
    const Vector2 soft = clip->clipSoftness();
    view = {view.x + soft.x, view.y + soft.y, std::max(0.0f, view.width - 2 * soft.x),
            std::max(0.0f, view.height - 2 * soft.y)};
    Vector3 offset;
    if (movement_ != Movement::Vertical) {
        const float left = content->x, right = content->x + content->width;
        // For a view from 0 to 100, content from 20 to 220 leaves a gap on the left and gets -20,
        // while content from -150 to 50 leaves one on the right and gets +50. Narrower content is
        // always aligned left.
        if (content->width <= view.width || left > view.x) {
            offset.x = view.x - left;
        } else if (right < view.x + view.width) {
            offset.x = view.x + view.width - right;
        }
    }
    if (movement_ != Movement::Horizontal) {
        const float bottom = content->y, top = content->y + content->height;
        const float viewTop = view.y + view.height;
        // Content shorter than the view sits at its top, as lists read from the top.
        if (content->height <= view.height || top < viewTop) {
            // In a view from 0 to 100, content from 0 to 40 gets +60, which puts its top at 100.
            offset.y = viewTop - top;
        } else if (bottom > view.y) {
            offset.y = view.y - bottom;
        }
    }
    // Back from the panel's units to its parent's, the space MoveRelative expects.
    const Vector3 scale = transform().localScale();
    return {offset.x * scale.x, offset.y * scale.y, 0};
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    const Vector3 offset = ConstrainOffset();
    // Offsets below a hundredth of a unit count as in place, so rounding does not start a new
    // spring.
    if (offset.magnitude() < 0.01f) return false;
    if (instant) {
        MoveRelative(offset);
    } else {
        SpringPanel::Begin(gameObject(), transform().localPosition() + offset, kRestrictStrength);
        moving_ = true;
    }
    return true;
}

// Leaves moving_ as it is, so that the next Update still reports the stop.
void UIScrollView::StopMoving() {
    velocity_ = {};
    if (auto* spring = GetComponent<SpringPanel>()) spring->SetEnabled(false);
}

Vector3 UIScrollView::Constrain(Vector3 delta) const {
    if (movement_ == Movement::Vertical) delta.x = 0;
    if (movement_ == Movement::Horizontal) delta.y = 0;
    delta.z = 0;
    return delta;
}

bool UIScrollView::SpringRunning() const {
    const auto* spring = GetComponent<SpringPanel>();
    return spring != nullptr && spring->enabled();
}

bool UIScrollView::MouseOverClip() const {
    const UIPanel* clip = panel();
    const Camera* camera = Camera::ForLayer(gameObject().layer());
    if (clip == nullptr || camera == nullptr) return false;
    const Vector2 mouse = Input::mousePosition();
    return clip->IsVisible(camera->ScreenToWorldPoint({mouse.x, mouse.y, 0}));
}

// Adds to the velocity instead of moving the content, so quick notches build up and Update does
// the coasting. With a factor of 100, one notch up on a vertical view adds -100: the content moves
// down.
void UIScrollView::ApplyWheel() {
    if (wheelFactor_ == 0 || dragging_) return;
    const float notches = Input::mouseScrollDelta().y;
    if (notches == 0 || !MouseOverClip()) return;
    // Wheel away from the user shows what lies above (or to the left).
    const Vector3 push = movement_ == Movement::Horizontal ? Vector3{notches * wheelFactor_, 0, 0}
                                                           : Vector3{0, -notches * wheelFactor_, 0};
    // A spring still running would pull against the new momentum.
    if (auto* spring = GetComponent<SpringPanel>()) spring->SetEnabled(false);
    velocity_ += push;
    moving_ = true;
}

// A press alone catches content that is coasting or springing, before any drag begins.
void UIScrollView::OnInitializePotentialDrag(const PointerEvent& /*event*/) {
    StopMoving();
}

void UIScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    dragging_ = true;
    moving_ = true;
    frameDrag_ = {};
    if (onDragStarted) onDragStarted();
}

void UIScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    const Camera* camera =
        event.camera != nullptr ? event.camera : Camera::ForLayer(gameObject().layer());
    if (camera == nullptr) return;
    const Vector3 now = camera->ScreenToWorldPoint({event.position.x, event.position.y, 0});
    const Vector2 before = event.position - event.delta;
    const Vector3 was = camera->ScreenToWorldPoint({before.x, before.y, 0});
    const Transform* parent = transform().parent();
    // Both pointer positions go to world space and their difference to the parent's space, where
    // the panel's local position lives. Taken as a vector, it is not affected by where the parent
    // stands.
    Vector3 delta = parent != nullptr ? parent->InverseTransformVector(now - was) : now - was;
    delta = Constrain(delta);
    if (restrict_) {
        // Going further past the bounds, the content follows the pointer only half way.
        const Vector3 out = ConstrainOffset();
        // Opposite signs mean the drag leads away from the bounds: with out.x at -20, a delta of
        // +10 becomes 5, but -10 stays whole. Each axis is judged by itself.
        if (out.x * delta.x < 0 && std::fabs(out.x) > 0.01f) delta.x *= 0.5f;
        if (out.y * delta.y < 0 && std::fabs(out.y) > 0.01f) delta.y *= 0.5f;
    }
    MoveRelative(delta);
    frameDrag_ += delta;
}

void UIScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    if (!dragging_) return;
    dragging_ = false;
    const float dt = Time::unscaledDeltaTime();
    // Counts movement made since the last Update, which has already used up and cleared the rest.
    // From rest, 6 units in 0.02 s make 300 per second, of which half is taken.
    if (dt > 0 && frameDrag_.magnitude() > 0)
        velocity_ = Vector3::Lerp(velocity_, frameDrag_ / dt, 0.5f);
    frameDrag_ = {};
    // Past the bounds the spring takes over, and leftover momentum would work against it.
    if (restrict_ && RestrictWithinBounds(false)) velocity_ = {};
    if (onDragFinished) onDragFinished();
}

void UIScrollView::Update() {
    const float dt = Time::unscaledDeltaTime();
    // With no time passed there is no speed to work out, and the division below would fail.
    if (dt <= 0) return;
    ApplyWheel();
    if (dragging_) {
        // Averages old and new speed. A frame without movement halves it (200, 100, 50), so
        // holding still before letting go leaves little momentum.
        velocity_ = Vector3::Lerp(velocity_, frameDrag_ / dt, 0.5f);
        frameDrag_ = {};
        return;
    }
    if (velocity_.magnitude() > 0) {
        const Vector3 step = velocity_ * dt;
        MoveRelative(step);
        if (onMomentumMove) onMomentumMove(step);
        // Exponential decay depends on the time passed, not on the frame rate: at a dampening of
        // 4, about 37% of the speed is left after a quarter second.
        velocity_ = velocity_ * std::exp(-dampen_ * dt);
        if (restrict_ && ConstrainOffset().magnitude() > 0.01f) {
            velocity_ = {};
            RestrictWithinBounds(false);
        }
        if (velocity_.magnitude() < kStopSpeed) velocity_ = {};
    }
    // Also picks up a spring that was started by other code, so its end is reported too.
    if (SpringRunning()) moving_ = true;
    if (moving_ && velocity_.magnitude() == 0 && !SpringRunning()) {
        // Cleared before the callback, so that movement the callback starts is not marked as
        // finished.
        moving_ = false;
        if (onStoppedMoving) onStoppedMoving();
    }
}

}  // namespace engine
