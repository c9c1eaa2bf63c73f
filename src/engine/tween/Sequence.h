#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenControls.h"

namespace engine {

// A timeline of tweens and callbacks played as one. Tweens join it before it first
// plays, and only tweens that have not started yet; from then on the sequence owns them
// (their own delay and loops become part of their span). Where two tweens drive the same
// property at once, the one added later wins. Callbacks, and the OnComplete of tweens
// inside, fire in time order as the playhead passes them, in either direction of a yoyo.
// A sequence eases linearly unless told otherwise and treats Incremental loops as
// Restart. It has no target unless SetTarget gives it one.
class Sequence : public TweenControls<Sequence> {
public:
    // An empty handle: every call on it does nothing.
    Sequence() = default;

    static Sequence Create();

    // At the current end.
    Sequence& Append(const Tween& tween);
    // Alongside the tween added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything added so far later by the interval.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    explicit Sequence(TweenRef ref) : TweenControls<Sequence>(ref) {}
};

}  // namespace engine
