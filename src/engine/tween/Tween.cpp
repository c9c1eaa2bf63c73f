/*
 * Builds tween records and hands back light handles to them. The static shortcuts go through
 * TweenFactory::Make, which gets a record from the TweenManager and fills in its kind, duration,
 * link, end value, getter and setter; the helpers around it adapt transforms, angles, paths and
 * plain values to that one shape. The chained options look the record up again through the handle
 * and change it, doing nothing when none is found. This code moves nothing by itself, except that
 * From writes its start value at once.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// A friend of Tween, so it can call the private constructor that wraps a TweenRef.
class TweenFactory {
public:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;

    // The getter may be null, but then the caller must set start and explicitStart, as Value does.
    // A negative duration becomes 0.
    static Tween Make(TweenKind kind, TweenLink link, float duration, TweenValue target, Getter get,
                      Setter set) {
        TweenManager& manager = TweenManager::Instance();
        const TweenRef ref = manager.NewTween();
        // Dereferenced without a check because the record was created on the line before.
        TweenRecord& r = *manager.FindTween(ref);
        r.kind = kind;
        r.pb.duration = std::max(0.0f, duration);
        r.pb.link = std::move(link);
        r.target = target;
        r.get = std::move(get);
        r.set = std::move(set);
        return Tween(ref);
    }

    // Both lambdas hold a bare reference to the transform, so they must not be called once it is
    // destroyed; the link is what tells. The accessors are plain function pointers, which
    // captureless lambdas convert to.
    static Tween Float(Transform& t, float to, float duration, float (*get)(const Transform&),
                       void (*set)(Transform&, float)) {
        return Make(
            TweenKind::Float, TweenLinkOf(t), duration, TweenValue::Of(to),
            [&t, get] { return TweenValue::Of(get(t)); },
            [&t, set](const TweenValue& v) { set(t, v.AsFloat()); });
    }

    static Tween Vector(Transform& t, Vector3 to, float duration, Vector3 (*get)(const Transform&),
                        void (*set)(Transform&, Vector3)) {
        return Make(
            TweenKind::Vector, TweenLinkOf(t), duration, TweenValue::Of(to),
            [&t, get] { return TweenValue::Of(get(t)); },
            [&t, set](const TweenValue& v) { set(t, v.AsVector3()); });
    }

    // An angle stays a Float tween with one extra flag, so From(float) accepts it.
    static Tween Angle(Transform& t, float degrees, float duration, RotateMode mode,
                       float (*get)(const Transform&), void (*set)(Transform&, float)) {
        Tween tween = Float(t, degrees, duration, get, set);
        TweenManager::Instance().FindTween(tween.ref())->shortestAngle =
            mode == RotateMode::Shortest;
        return tween;
    }

    // Made as a Vector tween with a dummy end value, then switched to Path, which takes its
    // positions from the path instead. The new kind also means that From rejects a path tween,
    // since no overload passes a matching kind.
    static Tween OnPath(Transform& t, Path path, float duration, bool orient,
                        Vector3 (*get)(const Transform&), void (*set)(Transform&, Vector3),
                        void (*turn)(Transform&, float)) {
        Tween tween = Vector(t, {}, duration, get, set);
        TweenRecord& r = *TweenManager::Instance().FindTween(tween.ref());
        r.kind = TweenKind::Path;
        r.path = std::make_shared<const Path>(std::move(path));
        // Left empty without orient. The turn setter must belong to the same space, world or
        // local, as the position setter.
        if (orient) r.orient = [&t, turn](float degrees) { turn(t, degrees); };
        return tween;
    }

    // The kind must agree with V, since the setter reads the value back by V while From checks the
    // kind. Without a setter it logs an error and returns an empty handle, on which further
    // chained calls do nothing.
    template <class V>
    static Tween Value(TweenKind kind, V from, V to, float duration,
                       std::function<void(V)> setter) {
        if (!setter) {
            Log::Error("Tweens: a value tween needs a setter");
            return {};
        }
        // The link is empty and the getter null: there is no target to watch or to read a start
        // from.
        Tween tween = Make(kind, {}, duration, TweenValue::Of(to), nullptr,
                           [setter = std::move(setter)](const TweenValue& v) {
                               if constexpr (std::is_same_v<V, float>) {
                                   setter(v.AsFloat());
                               } else if constexpr (std::is_same_v<V, Vector3>) {
                                   setter(v.AsVector3());
                               } else {
                                   setter(v.AsColor());
                               }
                           });
        TweenRecord& r = *TweenManager::Instance().FindTween(tween.ref());
        r.start = TweenValue::Of(from);
        // With no getter, the start has to come from here; From may still replace it before the
        // tween starts.
        r.explicitStart = true;
        return tween;
    }

    // Callers must test for null, as an empty handle has no record.
    static TweenRecord* Find(const Tween& tween) {
        return TweenManager::Instance().FindTween(tween.ref());
    }

    // Sets an explicit start and writes it at once, so the target shows it even during a delay.
    // The value must match the tween's kind, except that a float also fits a vector tween. It must
    // come before the tween starts or joins a sequence; otherwise it logs an error and changes
    // nothing.
    static void From(const Tween& tween, TweenValue start, TweenKind kind) {
        TweenRecord* r = Find(tween);
        if (!r) return;
        const bool fits =
            r->kind == kind || (r->kind == TweenKind::Vector && kind == TweenKind::Float);
        if (!fits || r->started || r->nested) {
            Log::Error("Tweens: From needs a matching value on a tween that has not started");
            return;
        }
        if (r->kind == TweenKind::Vector && kind == TweenKind::Float) {
            // Copies the float to all axes: From(2) on a Scale tween starts at (2, 2, 2).
            start = TweenValue::Of(Vector3{start.x, start.x, start.x});
        }
        r->start = start;
        r->explicitStart = true;
        // The setter refers directly to its target, so it may run only while that exists. On a
        // value tween this calls the caller's own setter from inside From.
        if (!r->pb.TargetGone()) r->set(start);
    }
};

namespace {

// These wrappers give the Transform members the plain function-pointer form the factory takes, and
// let the move and path shortcuts share them.
Vector3 Position(const Transform& t) {
    return t.position();
}
Vector3 LocalPosition(const Transform& t) {
    return t.localPosition();
}
Vector3 LocalScale(const Transform& t) {
    return t.localScale();
}
float Rotation(const Transform& t) {
    return t.rotation();
}
float LocalRotation(const Transform& t) {
    return t.localRotation();
}
void SetPosition(Transform& t, Vector3 v) {
    t.SetPosition(v);
}
void SetLocalPosition(Transform& t, Vector3 v) {
    t.SetLocalPosition(v);
}
void SetLocalScale(Transform& t, Vector3 v) {
    t.SetLocalScale(v);
}
void SetRotation(Transform& t, float degrees) {
    t.SetRotation(degrees);
}
void SetLocalRotation(Transform& t, float degrees) {
    t.SetLocalRotation(degrees);
}

}  // namespace

Tween Tween::Move(Transform& target, Vector3 to, float duration) {
    return TweenFactory::Vector(target, to, duration, Position, SetPosition);
}

// The setter reads y and z afresh at each write and puts them back, so a MoveY on the same target
// can run alongside. A Move would compete with it, as it writes all three axes.
Tween Tween::MoveX(Transform& target, float to, float duration) {
    return TweenFactory::Float(
        target, to, duration, [](const Transform& t) { return t.position().x; },
        [](Transform& t, float x) {
            t.SetPosition({x, t.position().y, t.position().z});
        });
}

Tween Tween::MoveY(Transform& target, float to, float duration) {
    return TweenFactory::Float(
        target, to, duration, [](const Transform& t) { return t.position().y; },
        [](Transform& t, float y) {
            t.SetPosition({t.position().x, y, t.position().z});
        });
}

Tween Tween::LocalMove(Transform& target, Vector3 to, float duration) {
    return TweenFactory::Vector(target, to, duration, LocalPosition, SetLocalPosition);
}

Tween Tween::LocalMoveX(Transform& target, float to, float duration) {
    return TweenFactory::Float(
        target, to, duration, [](const Transform& t) { return t.localPosition().x; },
        [](Transform& t, float x) {
            // One read supplies the two axes that are kept.
            const Vector3 p = t.localPosition();
            t.SetLocalPosition({x, p.y, p.z});
        });
}

Tween Tween::LocalMoveY(Transform& target, float to, float duration) {
    return TweenFactory::Float(
        target, to, duration, [](const Transform& t) { return t.localPosition().y; },
        [](Transform& t, float y) {
            const Vector3 p = t.localPosition();
            t.SetLocalPosition({p.x, y, p.z});
        });
}

Tween Tween::Scale(Transform& target, Vector3 to, float duration) {
    return TweenFactory::Vector(target, to, duration, LocalScale, SetLocalScale);
}

// Goes through the vector overload, so the result is a Vector tween and takes From with a float or
// a Vector3.
Tween Tween::Scale(Transform& target, float uniform, float duration) {
    return Scale(target, Vector3{uniform, uniform, uniform}, duration);
}

// A Float tween, unlike Scale: From(Vector3) on it is refused.
Tween Tween::ScaleX(Transform& target, float to, float duration) {
    return TweenFactory::Float(
        target, to, duration, [](const Transform& t) { return t.localScale().x; },
        [](Transform& t, float x) {
            const Vector3 s = t.localScale();
            t.SetLocalScale({x, s.y, s.z});
        });
}

Tween Tween::ScaleY(Transform& target, float to, float duration) {
    return TweenFactory::Float(
        target, to, duration, [](const Transform& t) { return t.localScale().y; },
        [](Transform& t, float y) {
            const Vector3 s = t.localScale();
            t.SetLocalScale({s.x, y, s.z});
        });
}

// The mode only decides the shortestAngle flag; the end angle is stored as given.
Tween Tween::Rotate(Transform& target, float degrees, float duration, RotateMode mode) {
    return TweenFactory::Angle(target, degrees, duration, mode, Rotation, SetRotation);
}

Tween Tween::LocalRotate(Transform& target, float degrees, float duration, RotateMode mode) {
    return TweenFactory::Angle(target, degrees, duration, mode, LocalRotation, SetLocalRotation);
}

// Pairs world position with world rotation, while LocalMoveOnPath pairs the local ones. Mixing
// them would face the target the wrong way under a rotated parent.
Tween Tween::MoveOnPath(Transform& target, Path path, float duration, bool orientToPath) {
    return TweenFactory::OnPath(target, std::move(path), duration, orientToPath, Position,
                                SetPosition, SetRotation);
}

Tween Tween::LocalMoveOnPath(Transform& target, Path path, float duration, bool orientToPath) {
    return TweenFactory::OnPath(target, std::move(path), duration, orientToPath, LocalPosition,
                                SetLocalPosition, SetLocalRotation);
}

// Inside Tween the name Color means this method, hence engine::Color for the type.
Tween Tween::Color(IColorTarget& target, engine::Color to, float duration) {
    return TweenFactory::Make(
        TweenKind::Color, TweenLinkOf(target), duration, TweenValue::Of(to),
        [&target] { return TweenValue::Of(target.color()); },
        [&target](const TweenValue& v) { target.SetColor(v.AsColor()); });
}

// Uses the virtual alpha() and SetAlpha() instead of the colour, so a target that overrides the
// pair fades in its own way. As a Float tween it takes From(float).
Tween Tween::Fade(IColorTarget& target, float alpha, float duration) {
    return TweenFactory::Make(
        TweenKind::Float, TweenLinkOf(target), duration, TweenValue::Of(alpha),
        [&target] { return TweenValue::Of(target.alpha()); },
        [&target](const TweenValue& v) { target.SetAlpha(v.AsFloat()); });
}

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> setter) {
    return TweenFactory::Value(TweenKind::Float, from, to, duration, std::move(setter));
}

Tween Tween::Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter) {
    return TweenFactory::Value(TweenKind::Vector, from, to, duration, std::move(setter));
}

Tween Tween::Value(engine::Color from, engine::Color to, float duration,
                   std::function<void(engine::Color)> setter) {
    return TweenFactory::Value(TweenKind::Color, from, to, duration, std::move(setter));
}

// Sets the flag without checking whether the tween has started or is nested, unlike From.
Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* r = TweenFactory::Find(*this)) r->relative = relative;
    return *this;
}

Tween& Tween::From(float start) {
    TweenFactory::From(*this, TweenValue::Of(start), TweenKind::Float);
    return *this;
}

Tween& Tween::From(Vector3 start) {
    TweenFactory::From(*this, TweenValue::Of(start), TweenKind::Vector);
    return *this;
}

Tween& Tween::From(engine::Color start) {
    TweenFactory::From(*this, TweenValue::Of(start), TweenKind::Color);
    return *this;
}

// Must be called before the tween joins a sequence. The real duration is known only when the tween
// starts, while a sequence places its tweens by their span; a late call is logged and leaves the
// flag as it was.
Tween& Tween::SetSpeedBased(bool speedBased) {
    TweenRecord* r = TweenFactory::Find(*this);
    if (!r) return *this;
    if (r->nested) {
        Log::Error("Tweens: SetSpeedBased of a tween inside a sequence is ignored");
        return *this;
    }
    r->speedBased = speedBased;
    return *this;
}

// Also accepted for a tween inside a sequence, since rounding does not alter its timing.
Tween& Tween::SetSnapping(bool snapping) {
    if (TweenRecord* r = TweenFactory::Find(*this)) r->snapping = snapping;
    return *this;
}

}  // namespace engine
