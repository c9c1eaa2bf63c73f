#pragma once

#include "engine/tween/TweenLink.h"

namespace engine {

// The tween manager as a whole.
class Tweens {
public:
    // Hooks the tween update into the frame loop as an Update-phase system (after the
    // behaviours' Update, routines and delayed calls) and drops every tween left from
    // before, without callbacks. The application calls it after Engine::Init, and tests
    // after every Engine::Reset, which drops all systems; a second call replaces the first.
    static void Install();

    // Room reserved up front. Going past it still works: the pool doubles and one
    // warning is logged per doubling.
    static void SetCapacity(int tweens, int sequences);

    // Kills the tweens and sequences linked to the target (a Transform, a GameObject, a
    // component or a colour target); those inside sequences go with their sequence.
    // complete: each jumps to its end and fires OnComplete first. Returns how many.
    template <class T>
    static int Kill(const T& target, bool complete = false) {
        return KillByKey(TweenKeyOf(target), complete);
    }
    static void KillAll(bool complete = false);
    // Kills without callbacks every tween and sequence linked to the object, its descendants
    // or their components, tweens inside sequences too (the sequence plays on without them):
    // for an object put to a new use. Returns how many.
    static int KillWithin(const GameObject& root);

    // Advances every tween by hand (tools and tests without the frame loop); scaled tweens
    // by deltaTime, those set to unscaled time by unscaledDeltaTime.
    static void Update(float deltaTime, float unscaledDeltaTime);

    // Tweens and sequences alive now, those inside sequences included.
    static int tweenCount();
    static int sequenceCount();

private:
    static int KillByKey(const void* key, bool complete);
};

}  // namespace engine
