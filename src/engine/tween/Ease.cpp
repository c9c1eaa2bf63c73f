/*
 * Turns normalised time into eased progress. The four-argument Evaluate pins both ends and passes
 * what lies between to Curve, a switch with a formula for each ease; the other overloads only fill
 * in parameters and end up there. The elastic cases first derive a shape from amplitude and
 * period, and the bounce cases are mirrored or rescaled from OutBounce. No state is kept, so a
 * result depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2;

// Four parabolas that meet at height 1. As n equals d squared, the first reaches 1 at t = 1/d,
// about 0.364; the second is centred on 1.5/d, dips to 0.75 and is back at 1 at 2/d. Changing one
// constant alone leaves a jump at a joint.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Penner's elastic: an amplitude below 1 cannot reach the end value, so it is raised to 1.
struct ElasticShape {
    float amplitude;
    float period;
    float phase;
};

// The phase makes the sine -1/amplitude at t = 0, so OutElastic starts at 0 and InElastic ends at
// 1. At amplitude 1 that is a quarter turn, hence period / 4.
ElasticShape Shape(float amplitude, float period) {
    if (amplitude < 1) return {1, period, period / 4};
    return {amplitude, period, period / (2 * kPi) * std::asin(1 / amplitude)};
}

float InElastic(float t, ElasticShape e) {
    t -= 1;
    return -(e.amplitude * std::exp2(10 * t) * std::sin((t - e.phase) * (2 * kPi) / e.period));
}

float OutElastic(float t, ElasticShape e) {
    return e.amplitude * std::exp2(-10 * t) * std::sin((t - e.phase) * (2 * kPi) / e.period) + 1;
}

float Curve(Ease ease, float t, float p, float period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            // The in-out cases play the in curve at double speed and half height, then the out
            // curve. At t = 0.75 the shifted t is -0.5 and the result 0.875; the halves meet at
            // 0.5.
            if (t < 0.5f) return 2 * t * t;
            t = 2 * t - 2;
            return 1 - t * t / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1;
            return t * t * t + 1;
        case Ease::InOutCubic:
            if (t < 0.5f) return 4 * t * t * t;
            t = 2 * t - 2;
            return t * t * t / 2 + 1;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1;
            return 1 - t * t * t * t;
        case Ease::InOutQuart:
            if (t < 0.5f) return 8 * t * t * t * t;
            t = 2 * t - 2;
            return 1 - t * t * t * t / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1;
            return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            if (t < 0.5f) return 16 * t * t * t * t * t;
            t = 2 * t - 2;
            return t * t * t * t * t / 2 + 1;
        case Ease::InExpo:
            return std::exp2(10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return std::exp2(20 * t - 10) / 2;
            return 1 - std::exp2(-20 * t + 10) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            t -= 1;
            return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            if (t < 0.5f) return (1 - std::sqrt(1 - 4 * t * t)) / 2;
            t = 2 * t - 2;
            return (std::sqrt(1 - t * t) + 1) / 2;
        case Ease::InBack:
            return t * t * ((p + 1) * t - p);
        case Ease::OutBack:
            t -= 1;
            return t * t * ((p + 1) * t + p) + 1;
        case Ease::InOutBack: {
            // Half height would also halve the overshoot; the factor brings the default back to
            // about 10%, as in InBack and OutBack.
            const float s = p * 1.525f;
            if (t < 0.5f) {
                t *= 2;
                return t * t * ((s + 1) * t - s) / 2;
            }
            t = 2 * t - 2;
            return (t * t * ((s + 1) * t + s) + 2) / 2;
        }
        case Ease::InElastic:
            return InElastic(t, Shape(p, period > 0 ? period : Easing::kDefaultElasticPeriod));
        case Ease::OutElastic:
            return OutElastic(t, Shape(p, period > 0 ? period : Easing::kDefaultElasticPeriod));
        case Ease::InOutElastic: {
            // A period of 0 or less selects the default, here 0.45 instead of 0.3.
            const ElasticShape e =
                Shape(p, period > 0 ? period : Easing::kDefaultElasticPeriod * 1.5f);
            if (t < 0.5f) return InElastic(2 * t, e) / 2;
            return (OutElastic(2 * t - 1, e) + 1) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return (1 - OutBounce(1 - 2 * t)) / 2;
            return (OutBounce(2 * t - 1) + 1) / 2;
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace

EaseSettings EaseSettings::Of(Ease ease) {
    const bool elastic =
        ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
    // Period 0 leaves the choice to Curve, since InOutElastic has a longer default.
    return {ease, elastic ? Easing::kDefaultElasticAmplitude : Easing::kDefaultOvershoot, 0};
}

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    // The end points are pinned so that a finished tween lands exactly on its value
    // (the exponential and elastic curves only approach them).
    if (t <= 0) return 0;
    // Past this line t is strictly between 0 and 1, which keeps the circular eases' square roots
    // real.
    if (t >= 1) return 1;
    return Curve(ease, t, overshootOrAmplitude, period);
}

float Easing::Evaluate(Ease ease, float t) {
    return Evaluate(EaseSettings::Of(ease), t);
}

}  // namespace engine
