#pragma once

#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A custom curve from normalised time to progress; it should map 0 to 0 and 1 to 1.
using EaseFunction = std::function<float(float)>;

// An ease with its shape parameters: the overshoot of the Back eases, or the amplitude
// and period of the Elastic eases (period 0 takes the ease's usual period).
struct EaseSettings {
    Ease ease = Ease::Linear;
    float overshootOrAmplitude = 1.70158f;
    float period = 0;

    static EaseSettings Of(Ease ease);
};

namespace Easing {

inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultElasticAmplitude = 1.0f;
inline constexpr float kDefaultElasticPeriod = 0.3f;

// Progress at normalised time t in [0, 1]; every ease gives exactly 0 at t = 0 and
// exactly 1 at t = 1, whatever its parameters.
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period = 0);
inline float Evaluate(const EaseSettings& s, float t) {
    return Evaluate(s.ease, t, s.overshootOrAmplitude, s.period);
}
float Evaluate(Ease ease, float t);

}  // namespace Easing

}  // namespace engine
