#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"

namespace engine {

// Base of the tweener components: a factor runs from 0 to 1 (forward) or back (reverse)
// over `duration` seconds after `delay`, shaped by the ease, and each subclass writes its
// property from it. The component plays while it is enabled; a Once tween switches itself
// off at its end and calls the finished callbacks; Loop starts over, PingPong turns round
// at each end. Unscaled time unless ignoreTimeScale is off.
class UITweener : public Behaviour {
public:
    enum class Style { Once, Loop, PingPong };

    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds < 0 ? 0 : seconds; }
    float delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds < 0 ? 0 : seconds; }
    Ease ease() const { return ease_; }
    void SetEase(Ease ease) { ease_ = ease; }
    Style style() const { return style_; }
    void SetStyle(Style style) { style_ = style; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    // Linear progress, 0 at the start and 1 at the end.
    float tweenFactor() const { return factor_; }
    bool forward() const { return forward_; }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to where the current direction starts (delay included), written at once.
    void ResetToBeginning();
    // Writes the property for a linear factor.
    void Sample(float factor);

    void AddOnFinished(std::function<void()> callback) {
        onFinished_.push_back(std::move(callback));
    }
    void ClearOnFinished() { onFinished_.clear(); }

protected:
    void Update() override;
    // The eased value, 0 at `from` and 1 at `to` (beyond them for overshooting eases).
    virtual void Write(float value) = 0;

private:
    void Finish();

    float duration_ = 1;
    float delay_ = 0;
    Ease ease_ = Ease::Linear;
    Style style_ = Style::Once;
    bool ignoreTimeScale_ = true;
    bool forward_ = true;
    bool started_ = false;
    float delayLeft_ = 0;
    float factor_ = 0;
    std::vector<std::function<void()>> onFinished_;
};

// A tweener of one value of type V between `from` and `to`; both start at the given rest value.
template <class V>
class UIValueTweener : public UITweener {
public:
    V from() const { return from_; }
    void SetFrom(V from) { from_ = from; }
    V to() const { return to_; }
    void SetTo(V to) { to_ = to; }

protected:
    explicit UIValueTweener(V rest) : from_(rest), to_(rest) {}

private:
    V from_;
    V to_;
};

}  // namespace engine
