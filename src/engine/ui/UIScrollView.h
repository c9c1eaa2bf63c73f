#pragma once

#include <functional>
#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class UIPanel;

// Drags the content of the clipping panel on its object. Dragging moves the panel and its
// clip offset the other way, so the clip rectangle stays on screen while the content
// slides. Released, the content coasts on its momentum and slows down; content dragged
// past its bounds (the widgets under the panel, or a wrap-around list's whole range)
// springs back inside the clip rectangle, shrunk by the clip softness. Drags reach it from
// anything under the panel that does not take drags itself. Runs on unscaled time.
class UIScrollView : public Behaviour, public IDragHandler {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement() const { return movement_; }
    void SetMovement(Movement movement) { movement_ = movement; }
    bool restrictWithinPanel() const { return restrict_; }
    void SetRestrictWithinPanel(bool restrict) { restrict_ = restrict; }
    // How fast the coasting slows down, per second.
    float dampenStrength() const { return dampen_; }
    void SetDampenStrength(float strength) { dampen_ = strength; }

    // Momentum per wheel notch, given to the content while the mouse is over the clip
    // rectangle; 0 leaves the wheel alone.
    float scrollWheelFactor() const { return wheelFactor_; }
    void SetScrollWheelFactor(float factor) { wheelFactor_ = factor; }

    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;
    // After a drag, coasting and springing back have all come to rest.
    std::function<void()> onStoppedMoving;
    // Each frame of coasting, with that frame's step.
    std::function<void(Vector3 step)> onMomentumMove;

    UIPanel* panel() const;
    bool isDragging() const { return dragging_; }
    Vector3 velocity() const { return velocity_; }

    // Moves the content by `delta` (in the panel's parent space).
    void MoveRelative(Vector3 delta);
    // Moves the panel to this local position, the content and clip offset along with it.
    void MoveToLocalPosition(Vector3 position);
    // The content's bounds in the panel's space; nullopt when it has none.
    std::optional<Rect> bounds() const;
    // How far the content has to move to sit within the clip rectangle.
    Vector3 ConstrainOffset() const;
    // Brings the content back within bounds, at once or by spring; false when it was in.
    bool RestrictWithinBounds(bool instant);
    // Stops coasting and springing.
    void StopMoving();

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Update() override;

private:
    Vector3 Constrain(Vector3 delta) const;
    bool SpringRunning() const;
    bool MouseOverClip() const;
    void ApplyWheel();

    Movement movement_ = Movement::Vertical;
    bool restrict_ = true;
    float dampen_ = 4;
    float wheelFactor_ = 0;
    bool dragging_ = false;
    bool moving_ = false;
    Vector3 velocity_;
    Vector3 frameDrag_;
};

}  // namespace engine
