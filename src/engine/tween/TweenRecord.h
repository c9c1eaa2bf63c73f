#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"
#include "engine/tween/TweenLink.h"
#include "engine/tween/TweenRef.h"

namespace engine {

// A tweened value of up to four components: a float, a Vector3 or a Color.
struct TweenValue {
    float x = 0, y = 0, z = 0, w = 0;

    static TweenValue Of(float v) { return {v, 0, 0, 0}; }
    static TweenValue Of(Vector3 v) { return {v.x, v.y, v.z, 0}; }
    static TweenValue Of(Color c) { return {c.r, c.g, c.b, c.a}; }
    float AsFloat() const { return x; }
    Vector3 AsVector3() const { return {x, y, z}; }
    Color AsColor() const { return {x, y, z, w}; }

    TweenValue operator+(const TweenValue& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    TweenValue operator-(const TweenValue& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    TweenValue operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z + w * w); }
    TweenValue Rounded() const {
        return {std::round(x), std::round(y), std::round(z), std::round(w)};
    }
    // Exact at both ends, so a finished tween lands on its end value.
    static TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t) {
        return a * (1 - t) + b * t;
    }
};

// Timing, callbacks and target shared by tweens and sequences.
struct Playback {
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    EaseSettings ease;
    EaseFunction customEase;
    bool unscaled = false;
    bool paused = false;
    double elapsed = 0;  // since creation or restart, delay included
    int bornFrame = 0;   // the frame it was made or restarted in; its clock starts there

    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;
    TweenLink link;

    float Eased(float t) const { return customEase ? customEase(t) : Easing::Evaluate(ease, t); }
    bool infinite() const { return loops < 0; }
    bool TargetGone() const { return link.tracked && link.lifetime.expired(); }
};

enum class RecordState : std::uint8_t { Free, Alive, Dead };

enum class TweenKind : std::uint8_t { Float, Vector, Color, Path };

struct TweenRecord {
    std::uint32_t generation = 1;
    RecordState state = RecordState::Free;
    Playback pb;
    TweenKind kind = TweenKind::Float;

    std::function<TweenValue()> get;  // unset for value tweens, which start from a given value
    std::function<void(const TweenValue&)> set;
    // Path tweens: the path and, when they turn to face along it, the rotation setter.
    std::shared_ptr<const Path> path;
    std::function<void(float)> orient;

    TweenValue target;  // the end value, or the offset of a relative tween
    TweenValue start;
    TweenValue end;
    bool explicitStart = false;
    bool relative = false;
    bool speedBased = false;
    bool snapping = false;
    bool shortestAngle = false;

    bool started = false;
    TweenValue lastOffset;  // relative tweens add their change since the last write

    // The sequence that plays this tween, if any.
    bool nested = false;
    TweenRef owner;
};

struct SequenceChild {
    float at = 0;
    float span = 0;  // delay and every loop of the tween
    TweenRef tween;
};

struct SequenceCallback {
    float at = 0;
    std::function<void()> callback;
};

struct SequenceRecord {
    std::uint32_t generation = 1;
    RecordState state = RecordState::Free;
    Playback pb;

    std::vector<SequenceChild> tweens;        // in the order they were added
    std::vector<SequenceCallback> callbacks;  // by time, then in the order they were added
    float lastAt = 0;  // where the last added tween starts: Join puts the next one there
    bool begun = false;
    int loop = 0;
    double head = -1;  // playhead inside the current loop; below 0 before the first frame
    // Bumped by Restart and Complete, so a playback that a callback restarted stops.
    std::uint32_t epoch = 0;
};

}  // namespace engine
