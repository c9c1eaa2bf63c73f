/*
 * Applies chained settings and controls to tweens and sequences through a small handle. The handle
 * stores only a TweenRef, and each call looks the record up again in TweenManager, so a handle
 * that outlives its tween finds nothing and the call has no effect. Settings write straight into
 * the shared Playback part of the record, while controls with side effects, such as killing or
 * restarting, go to the manager. Settings that would change the length of a placed tween pass
 * through a stricter lookup.
 */
#include "engine/tween/TweenControls.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Null once the tween is dead, since its generation no longer matches. Use the result at once and
// do not store it: the slot may later serve another tween.
Playback* Find(TweenRef ref) {
    return TweenManager::Instance().FindPlayback(ref);
}

// Timing of a tween inside a sequence is fixed once it is placed there.
Playback* FindUnplaced(TweenRef ref, const char* setting) {
    TweenManager& manager = TweenManager::Instance();
    // AddTween works out a child's span from its delay, duration and loops, so a later change
    // would no longer fit the sequence's timeline.
    if (const TweenRecord* r = manager.FindTween(ref); r && r->nested) {
        Log::Error(std::string("Tweens: ") + setting + " of a tween inside a sequence is ignored");
        return nullptr;
    }
    return manager.FindPlayback(ref);
}

}  // namespace

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    return SetEase(ease, EaseSettings::Of(ease).overshootOrAmplitude, 0);
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (Playback* pb = Find(ref_)) {
        pb->ease = {ease, overshootOrAmplitude, period};
        // Drops a curve given earlier, so the ease set last is the only one left.
        pb->customEase = nullptr;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(EaseFunction curve) {
    if (Playback* pb = Find(ref_)) pb->customEase = std::move(curve);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (Playback* pb = FindUnplaced(ref_, "SetLoops")) {
        // Any negative count means endless and 0 becomes a single loop: -5 gives -1, 0 gives 1, 3
        // stays 3.
        pb->loops = loops < 0 ? -1 : std::max(1, loops);
        pb->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (Playback* pb = FindUnplaced(ref_, "SetDelay")) pb->delay = std::max(0.0f, seconds);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaledTime) {
    if (Playback* pb = Find(ref_)) pb->unscaled = unscaledTime;
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    // There is one slot per event, so a second call replaces the first callback instead of adding
    // to it.
    if (Playback* pb = Find(ref_)) pb->onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    if (Playback* pb = Find(ref_)) pb->onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
    if (Playback* pb = Find(ref_)) pb->onKill = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLink(TweenLink link) {
    if (Playback* pb = Find(ref_)) pb->link = std::move(link);
    return self();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    TweenManager::Instance().Kill(ref_, complete);
}

template <class Self>
void TweenControls<Self>::Complete() {
    TweenManager::Instance().Complete(ref_);
}

template <class Self>
void TweenControls<Self>::Pause() {
    if (!TweenManager::Instance().Controllable(ref_, "Pause")) return;
    // Controllable has just confirmed that the ref is alive, so this lookup cannot return null.
    Find(ref_)->paused = true;
}

template <class Self>
void TweenControls<Self>::Play() {
    if (!TweenManager::Instance().Controllable(ref_, "Play")) return;
    Find(ref_)->paused = false;
}

template <class Self>
void TweenControls<Self>::Restart(bool includeDelay) {
    TweenManager::Instance().Restart(ref_, includeDelay);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Find(ref_) != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    return TweenManager::Instance().IsPlaying(ref_);
}

template <class Self>
float TweenControls<Self>::Duration() const {
    const Playback* pb = Find(ref_);
    return pb ? pb->duration : 0;
}

// The member definitions live in this source file, so each Self must be instantiated here; another
// one would compile against the header but fail to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace engine
