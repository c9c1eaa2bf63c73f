/*
 * Checks the easing curves by calling Easing::Evaluate with an ease, a time and, where they
 * matter, shape parameters. A table pins single points of the curves, while two loops check what
 * groups of them share: exact ends with clamping outside 0 to 1, and InOut halves that meet in the
 * middle. The remaining tests cover overshoot, amplitude and period, and the defaults that
 * EaseSettings::Of hands to the settings overload of Evaluate.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// One point on a curve, evaluated with the default shape parameters. OutBounce has four rows, at
// 0.25, 0.5, 0.8 and 0.95, because it is made of four parabolas that change at 4/11, 8/11 and
// 10/11, and each row lands on a different one.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Reference values of the standard curves, worked out from their closed forms.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.25f, 0.4726563f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.8f, 0.94f},
    {Ease::OutBounce, 0.95f, 0.9845313f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(EaseTest, StandardCurvesMatchReferenceValues) {
    for (const EaseCase& c : kCases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 2e-6)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOne) {
    // The first number is the overshoot for Back and the amplitude for Elastic, the second is the
    // Elastic period. The 0.5 covers an amplitude below 1.
    const std::vector<std::pair<float, float>> parameters = {
        {Easing::kDefaultOvershoot, 0}, {0.5f, 0.1f}, {3, 0.6f}};
    // Walks the enum by number, so it relies on Linear being first, InOutBounce last and no gaps
    // between them. An ease added after InOutBounce would go untested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        for (const auto& [p, period] : parameters) {
            const Ease ease = static_cast<Ease>(e);
            // Compared without tolerance, because a tween has to land on its end value and not
            // merely close to it.
            EXPECT_EQ(Easing::Evaluate(ease, 0, p, period), 0.0f) << "ease " << e;
            EXPECT_EQ(Easing::Evaluate(ease, 1, p, period), 1.0f) << "ease " << e;
            EXPECT_EQ(Easing::Evaluate(ease, -0.5f, p, period), 0.0f) << "ease " << e;
            EXPECT_EQ(Easing::Evaluate(ease, 1.5f, p, period), 1.0f) << "ease " << e;
        }
    }
}

TEST(EaseTest, InOutCurvesAreHalfwayAtTheMiddleAndJoinThere) {
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                      Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,
                      Ease::InOutElastic, Ease::InOutBounce}) {
        EXPECT_NEAR(Easing::Evaluate(ease, 0.5f), 0.5f, 1e-6) << static_cast<int>(ease);
        // The tolerance is set by InOutCirc, which is vertical in the middle: these two times are
        // only 0.00002 apart, yet its values differ by about 0.0063.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.49999f), Easing::Evaluate(ease, 0.50001f), 0.01f)
            << static_cast<int>(ease);
    }
}

TEST(EaseTest, ShapeParametersChangeBackAndElastic) {
    // Without overshoot the Back curve is the plain cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.3f, 0), Easing::Evaluate(Ease::OutCubic, 0.3f),
                1e-6);
    // At 0.7 an overshoot of 3 gives about 1.162, the default 1.70158 about 1.080.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f, 3), Easing::Evaluate(Ease::OutBack, 0.7f));
    // Amplitude 2, period 0.3 peaks at 2 when t = 0.1; period 0.6 swings the other way at 0.5.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.1f, 2, 0.3f), 2.0f, 1e-5);
    // The sine is shifted by a quarter period, 0.15, so its angle is 0.35 / 0.6 of a turn, 210
    // degrees. That gives 1 - 0.5 * 2^-5 = 0.984375, where the default period gives 1.015625.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 1, 0.6f), 0.984375f, 1e-6);
    // An amplitude below 1 could not reach the end and behaves as 1.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutElastic, 0.5f, 0.2f, 0),
                    Easing::Evaluate(Ease::OutElastic, 0.5f));
}

TEST(EaseTest, SettingsOfAnEaseCarryItsUsualParameters) {
    // Back and Elastic share this one field, so its default depends on the ease.
    EXPECT_EQ(EaseSettings::Of(Ease::InOutBack).overshootOrAmplitude, 1.70158f);
    EXPECT_EQ(EaseSettings::Of(Ease::OutElastic).overshootOrAmplitude, 1.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(EaseSettings::Of(Ease::OutBack), 0.5f), 1.0876975f);
}

}  // namespace
}  // namespace engine
