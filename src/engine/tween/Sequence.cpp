/*
 * Lets a timeline be built by chained calls. The builders pass the sequence's handle to the
 * TweenManager singleton with a placement or flag and return the sequence itself; the timeline is
 * kept by the manager.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
    return Sequence(TweenManager::Instance().NewSequence());
}

Sequence& Sequence::Append(const Tween& tween) {
    // Only Insert has a time of its own; Append and Join pass 0.
    TweenManager::Instance().AddTween(ref_, tween.ref(), TweenManager::Placement::Append, 0);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    TweenManager::Instance().AddTween(ref_, tween.ref(), TweenManager::Placement::Join, 0);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    TweenManager::Instance().AddTween(ref_, tween.ref(), TweenManager::Placement::Insert, time);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The flag is true when prepending.
    TweenManager::Instance().AddInterval(ref_, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenManager::Instance().AddInterval(ref_, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The final true asks for the end, with 0 as time.
    TweenManager::Instance().AddCallback(ref_, std::move(callback), 0, true);
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    TweenManager::Instance().AddCallback(ref_, std::move(callback), time, false);
    return *this;
}

}  // namespace engine
