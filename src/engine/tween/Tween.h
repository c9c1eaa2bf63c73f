#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/tween/IColorTarget.h"
#include "engine/tween/Path.h"
#include "engine/tween/TweenControls.h"

namespace engine {

class Transform;

// A handle to one running tween. The shortcuts take their start from the target's value
// when their delay has passed, ease with OutQuad unless told otherwise and are linked to
// their target: Tweens::Kill(target) stops them, and they die silently with it.
//
// Timing under the frame loop: a tween's clock starts at the game time of the frame it is
// made in, as a timed wait's does, so one made during a frame first moves in the next.
// It lands exactly on its end value, and fires OnComplete, in the first frame by which
// delay + duration x loops have passed: at the fixed 1/60 s step a 0.5 s tween made
// before the first frame (or in frame 10) ends in frame 30 (or 40).
class Tween : public TweenControls<Tween> {
public:
    // An empty handle: every call on it does nothing.
    Tween() = default;

    static Tween Move(Transform& target, Vector3 to, float duration);
    static Tween MoveX(Transform& target, float to, float duration);
    static Tween MoveY(Transform& target, float to, float duration);
    static Tween LocalMove(Transform& target, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& target, float to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    // Local scale.
    static Tween Scale(Transform& target, Vector3 to, float duration);
    static Tween Scale(Transform& target, float uniform, float duration);
    static Tween ScaleX(Transform& target, float to, float duration);
    static Tween ScaleY(Transform& target, float to, float duration);
    // Degrees about z.
    static Tween Rotate(Transform& target, float degrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& target, float degrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
    // Along the path at constant speed (the ease shapes the progress along it). Facing
    // the path turns the target's z rotation to the direction of travel.
    static Tween MoveOnPath(Transform& target, Path path, float duration,
                            bool orientToPath = false);
    static Tween LocalMoveOnPath(Transform& target, Path path, float duration,
                                 bool orientToPath = false);

    static Tween Color(IColorTarget& target, engine::Color to, float duration);
    static Tween Fade(IColorTarget& target, float alpha, float duration);

    // A value handed to the setter every frame; no target unless SetTarget gives one.
    static Tween Value(float from, float to, float duration, std::function<void(float)> setter);
    static Tween Value(Vector3 from, Vector3 to, float duration,
                       std::function<void(Vector3)> setter);
    static Tween Value(engine::Color from, engine::Color to, float duration,
                       std::function<void(engine::Color)> setter);

    // The end value is an offset from the start. A relative tween adds its change to the
    // live value each frame, so several relative tweens on one property add up.
    Tween& SetRelative(bool relative = true);
    // Starts from this value instead of the current one, written at once. A float given
    // to a vector tween sets all three axes.
    Tween& From(float start);
    Tween& From(Vector3 start);
    Tween& From(engine::Color start);
    // The duration given is a speed in units (degrees) per second; the duration follows
    // from the distance when the tween starts.
    Tween& SetSpeedBased(bool speedBased = true);
    // Rounds the values it writes to whole numbers.
    Tween& SetSnapping(bool snapping = true);

private:
    friend class TweenFactory;
    explicit Tween(TweenRef ref) : TweenControls<Tween>(ref) {}
};

}  // namespace engine
