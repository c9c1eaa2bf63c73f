/*
 * Checks when tweens move and end, and which value they write. Engine frames last a sixtieth of a
 * second, so each expected time is given as a frame number, and the tests step to that frame and
 * read the property or captured value. They cover delays, loops, easing, unscaled time, pause and
 * restart, then the shortcuts for transforms and colours, and finally relative, speed-based,
 * snapping and path tweens. End values are mostly compared exactly, as a finished tween must not
 * stop just short of its target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// The expected frame is (delay + duration * loops) * 60, with the delay counted once and not per
// loop: (0.2 + 2 * 0.3) * 60 = 48. A tween without duration still needs one frame.
struct CompletionCase {
    std::string name;
    float duration;
    float delay;
    int loops;
    LoopType loopType;
    int frame;    // the frame OnComplete fires in
    float final;  // exact end value
};

TEST_F(TweenTest, EndsExactlyOnItsValueInTheFrameItsTimeIsUp) {
    const std::vector<CompletionCase> cases = {
        {"half a second", 0.5f, 0, 1, LoopType::Restart, 30, 0.3f},
        {"with delay", 0.5f, 0.25f, 1, LoopType::Restart, 45, 0.3f},
        {"three restarts", 0.1f, 0, 3, LoopType::Restart, 18, 0.3f},
        {"yoyo there and back", 0.25f, 0, 2, LoopType::Yoyo, 30, -0.7f},
        {"delay and loops", 0.3f, 0.2f, 2, LoopType::Restart, 48, 0.3f},
        {"no duration", 0, 0, 1, LoopType::Restart, 1, 0.3f},
        {"one frame", 1.0f / 60, 0, 1, LoopType::Restart, 1, 0.3f},
    };
    for (const CompletionCase& c : cases) {
        SetUp();
        GameObject* object = Make("piece");
        // The yoyo case ends on this start value. The y of 2 shows whether a tween on x leaves the
        // other axes alone.
        object->transform().SetLocalPosition({-0.7f, 2, 0});
        int completedAt = 0;
        int completions = 0;
        float valueSeenByCallback = 0;
        Tween::LocalMoveX(object->transform(), 0.3f, c.duration)
            .SetDelay(c.delay)
            .SetLoops(c.loops, c.loopType)
            .OnComplete([&] {
                completedAt = Time::frameCount();
                ++completions;
                valueSeenByCallback = object->transform().localPosition().x;
            });
        // Stops one frame early, so that completing too soon is noticed as well as completing too
        // late.
        Steps(c.frame - 1);
        EXPECT_EQ(completions, 0) << c.name;
        if (c.frame > 1) {
            EXPECT_NE(object->transform().localPosition().x, c.final) << c.name;
        }
        Steps(1);
        EXPECT_EQ(completedAt, c.frame) << c.name;
        // The end value must be written before OnComplete runs, since callbacks read the property.
        EXPECT_EQ(valueSeenByCallback, c.final) << c.name;
        // A few more frames show that the tween neither completes twice nor writes again.
        Steps(5);
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_EQ(object->transform().localPosition(), (Vector3{c.final, 2, 0})) << c.name;
    }
}

TEST_F(TweenTest, ClockStartsInTheFrameTheTweenIsMadeIn) {
    // Made during frame 10 in any phase, a 0.5 s tween ends in frame 40, as a 0.5 s wait
    // started there would.
    for (FramePhase phase :
         {FramePhase::Input, FramePhase::Update, FramePhase::LateUpdate, FramePhase::EndOfFrame}) {
        SetUp();
        int completedAt = 0;
        float value = 0;
        Engine::AddSystem(
            phase,
            [&] {
                if (Time::frameCount() != 10) return;
                Tween::Value(0, 1, 0.5f, [&](float v) { value = v; })
                    .SetEase(Ease::Linear)
                    .OnComplete([&] { completedAt = Time::frameCount(); });
            },
            -1);
        // The tween is made in frame 10 and first moves in frame 11, by one of its 30 frames,
        // whichever phase made it. Moving in frame 10 already would give 2 / 30 here.
        Steps(11);
        EXPECT_FLOAT_EQ(value, 1.0f / 30) << static_cast<int>(phase);
        Steps(29);
        EXPECT_EQ(completedAt, 40) << static_cast<int>(phase);
        EXPECT_EQ(value, 1);
    }
}

TEST_F(TweenTest, EaseSettingsShapeTheTween) {
    float byDefault = 0;
    float overshoot = 0;
    float custom = 0;
    Tween::Value(0, 10, 0.5f, [&](float v) { byDefault = v; });
    Tween::Value(0, 10, 0.5f, [&](float v) { overshoot = v; }).SetEase(Ease::OutBack, 3);
    // A plain function can replace the built-in curves. At half time this one gives 0.125, so the
    // value is 1.25 of 10.
    Tween::Value(0, 10, 0.5f, [&](float v) { custom = v; }).SetEase([](float t) {
        return t * t * t;
    });
    Steps(15);
    EXPECT_NEAR(byDefault, 7.5f, 1e-4f);  // OutQuad
    EXPECT_NEAR(overshoot, 10 * Easing::Evaluate(Ease::OutBack, 0.5f, 3), 1e-4f);
    // Shows that the overshoot of 3 reaches the curve and is not replaced by the default.
    EXPECT_GT(overshoot, 10 * Easing::Evaluate(Ease::OutBack, 0.5f));
    EXPECT_NEAR(custom, 1.25f, 1e-4f);
}

TEST_F(TweenTest, UnscaledTweensKeepGoingWhileTimeIsStopped) {
    GameObject* object = Make("hud");
    float scaledValue = 0;
    int unscaledDone = 0;
    Tween::Value(0, 1, 0.5f, [&](float v) { scaledValue = v; });
    // SetUpdate(true) puts this tween on unscaled time, so it ends after 30 frames although the
    // time scale is 0.
    Tween::Scale(object->transform(), 2, 0.5f).SetUpdate(true).OnComplete([&] {
        unscaledDone = Time::frameCount();
    });
    Time::SetTimeScale(0);
    Steps(60);
    EXPECT_EQ(unscaledDone, 30);
    EXPECT_EQ(object->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(scaledValue, 0);

    // At half speed the scaled one needs a second of frames from here.
    Time::SetTimeScale(0.5f);
    int scaledDone = 0;
    Tween::Value(0, 1, 0.5f, [](float) {}).OnComplete([&] { scaledDone = Time::frameCount(); });
    Steps(60);
    // 0.5 s at half speed is 60 frames, counted from frame 60.
    EXPECT_EQ(scaledDone, 120);
}

// The frames must be listed in rising order, because the test steps by the difference between
// neighbours.
struct LoopCase {
    std::string name;
    LoopType type;
    int loops;
    std::vector<std::pair<int, float>> frames;  // frame -> value
};

// The frame where a loop ends still shows that loop's end value: restart gives 1 at frame 30 and
// 0.1 at frame 33. Incremental starts each loop where the last one ended and so reaches 3. The
// endless case looks 200 loops ahead, where errors in the clock would have added up: frame 6015 is
// halfway through a loop.
TEST_F(TweenTest, LoopsRestartTurnRoundOrAddUp) {
    const std::vector<LoopCase> cases = {
        {"restart", LoopType::Restart, 2, {{15, 0.5f}, {30, 1}, {33, 0.1f}, {60, 1}}},
        {"yoyo",
         LoopType::Yoyo,
         3,
         {{15, 0.5f}, {30, 1}, {45, 0.5f}, {60, 0}, {75, 0.5f}, {90, 1}}},
        {"incremental", LoopType::Incremental, 3, {{15, 0.5f}, {30, 1}, {45, 1.5f}, {90, 3}}},
        {"endless yoyo", LoopType::Yoyo, -1, {{30, 1}, {60, 0}, {6015, 0.5f}}},
    };
    for (const LoopCase& c : cases) {
        SetUp();
        float value = -1;
        Tween tween = Tween::Value(0, 1, 0.5f, [&](float v) { value = v; })
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type);
        int frame = 0;
        for (const auto& [at, expected] : c.frames) {
            Steps(at - frame);
            frame = at;
            EXPECT_NEAR(value, expected, 1e-4f) << c.name << " frame " << at;
        }
        // Only the endless tween is still alive after its last listed frame.
        EXPECT_EQ(tween.IsActive(), c.loops < 0) << c.name;
    }
}

TEST_F(TweenTest, CompletingAnEndlessLoopEndsTheCurrentLoop) {
    float value = -1;
    bool completed = false;
    Tween tween = Tween::Value(0, 1, 0.5f, [&](float v) { value = v; })
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { completed = true; });
    Steps(40);  // going back in the second loop
    tween.Complete();
    EXPECT_TRUE(completed);
    // The second loop of a yoyo runs back, so its end is the start value 0, not 1.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PauseHoldsTheClockAndRestartRewinds) {
    float value = -1;
    Tween tween =
        Tween::Value(0, 1, 0.5f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetDelay(0.1f);
    Steps(16);  // 0.1 s delay, then a third of the way
    EXPECT_NEAR(value, 1.0f / 3, 1e-5f);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Steps(30);
    EXPECT_NEAR(value, 1.0f / 3, 1e-5f);
    tween.Play();
    // 16 frames are used up, 6 of them for the delay, which leaves 20 of the 30. The paused frames
    // do not count, so the tween ends exactly on the 20th.
    Steps(19);
    EXPECT_LT(value, 1);
    Steps(1);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(tween.IsActive());

    Tween again = Tween::Value(0, 1, 0.5f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Steps(15);
    again.Restart();  // at once back to the start; its clock starts again in this frame
    EXPECT_EQ(value, 0);
    Steps(15);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    again.Restart(false);
    Steps(30);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, ShortcutsDriveTheirProperty) {
    GameObject* parent = Make("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    GameObject* object = GameObject::Create("child", parent);
    Transform& t = object->transform();
    Swatch* swatch = object->AddComponent<Swatch>();
    swatch->SetColor(Color::black());

    // Move works in world space: with the parent at x = 10, a world x of 12 becomes a local x of
    // 2.
    Tween::Move(t, {12, 3, 1}, 0.5f);
    Tween::ScaleY(t, 3, 0.5f);
    Tween::Color(*swatch, {1, 0.5f, 0, 1}, 0.5f);
    // The delay lets the fade start when the colour tween ends. It changes only alpha, so the
    // colour reached by then must survive.
    Tween::Fade(*swatch, 0.25f, 0.5f).SetDelay(0.5f);
    Steps(30);
    EXPECT_EQ(t.position(), (Vector3{12, 3, 1}));
    EXPECT_EQ(t.localPosition(), (Vector3{2, 3, 1}));
    EXPECT_EQ(t.localScale(), (Vector3{1, 3, 1}));
    EXPECT_EQ(swatch->color(), (Color{1, 0.5f, 0, 1}));
    Steps(30);
    EXPECT_EQ(swatch->color(), (Color{1, 0.5f, 0, 0.25f}));
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
    GameObject* object = Make("wheel");
    Transform& t = object->transform();
    t.SetLocalRotation(350);
    // From 350 to 10 the short way is 20 degrees up through 360, so half time is at 360.
    Tween::LocalRotate(t, 10, 0.5f).SetEase(Ease::Linear);
    Steps(15);
    // The remainder treats 0 and 360 as the same angle, so the test does not depend on whether the
    // rotation is stored wrapped.
    EXPECT_NEAR(std::remainder(t.localRotation(), 360.0f), 0, 1e-3f);
    Steps(15);
    EXPECT_NEAR(std::remainder(t.localRotation() - 10, 360.0f), 0, 1e-3f);

    t.SetLocalRotation(0);
    // By the short way, 0 to -360 would be no turn at all. Beyond360 takes the number as given and
    // passes -180 at half time.
    Tween::LocalRotate(t, -360, 0.5f, RotateMode::Beyond360).SetEase(Ease::Linear);
    Steps(15);
    EXPECT_NEAR(t.localRotation(), -180, 1e-3f);
    Steps(15);
    EXPECT_EQ(t.localRotation(), -360);
}

TEST_F(TweenTest, RelativeTweensOnOnePropertyAddUp) {
    GameObject* object = Make("butterfly");
    Transform& t = object->transform();
    t.SetLocalPosition({5, 1, 0});
    // Each relative tween adds its own progress to the property instead of writing an absolute
    // value, so neither wipes out the other.
    Tween::LocalMoveX(t, 2, 1).SetRelative().SetEase(Ease::Linear);
    Tween::LocalMoveX(t, 1, 0.5f).SetRelative().SetEase(Ease::Linear);
    Steps(30);
    // The start of 5, half of the long move's 2 and the whole of the short move's 1.
    EXPECT_NEAR(t.localPosition().x, 5 + 1 + 1, 1e-5f);
    Steps(30);
    // The finished short tween leaves its 1 in place: 5 + 2 + 1.
    EXPECT_NEAR(t.localPosition().x, 8, 1e-5f);
    EXPECT_EQ(t.localPosition().y, 1);
}

TEST_F(TweenTest, FromSpeedAndSnapping) {
    GameObject* object = Make("panel");
    Transform& t = object->transform();
    Tween::Scale(t, 1, 0.5f).From(0.25f).SetEase(Ease::OutBack);
    EXPECT_EQ(t.localScale(), (Vector3{0.25f, 0.25f, 0.25f}));  // written at once

    // 5 units at 10 per second take half a second.
    int arrived = 0;
    // With SetSpeedBased the last number is a speed and not a duration. The distance is sqrt(9 +
    // 16) = 5.
    Tween::LocalMove(t, {3, 4, 0}, 10).SetSpeedBased().OnComplete([&] {
        arrived = Time::frameCount();
    });

    GameObject* bouncer = Make("bouncer");
    bouncer->transform().SetLocalPosition({0, 7, 0});
    std::vector<float> heights;
    // Goes from 7 down to 2 and rounds each written height to a whole number.
    Tween::LocalMoveY(bouncer->transform(), -5, 0.5f).SetRelative().SetSnapping().OnUpdate([&] {
        heights.push_back(bouncer->transform().localPosition().y);
    });

    Steps(30);
    EXPECT_EQ(t.localScale(), Vector3::one());
    EXPECT_EQ(arrived, 30);
    // One update per frame, including the one that ends the tween.
    ASSERT_EQ(heights.size(), 30u);
    for (float h : heights) EXPECT_EQ(h, std::round(h));
    EXPECT_EQ(heights.back(), 2);
}

TEST_F(TweenTest, PathTweenWalksThePathFacingAhead) {
    GameObject* object = Make("truck");
    Transform& t = object->transform();
    const Path square({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, PathType::Linear);
    // The last argument turns the object to face along the path. The perimeter is 4, so each of
    // the 60 frames covers a fifteenth of a unit.
    Tween::MoveOnPath(t, square, 1, true).SetEase(Ease::Linear);
    Steps(10);  // a sixth of the way: along the first side, heading +x
    EXPECT_NEAR(t.position().x, 2.0f / 3, 1e-4f);
    EXPECT_NEAR(t.position().y, 0, 1e-4f);
    EXPECT_NEAR(t.rotation(), 0, 1e-2f);
    Steps(10);  // a third: up the second side
    EXPECT_NEAR(t.position().x, 1, 1e-4f);
    EXPECT_NEAR(t.position().y, 1.0f / 3, 1e-4f);
    EXPECT_NEAR(t.rotation(), 90, 1e-2f);
    // Halfway, exactly on the corner (1, 1). The heading changes there, so only the position is
    // checked.
    Steps(10);
    EXPECT_NEAR(t.position().x, 1, 1e-4f);
    EXPECT_NEAR(t.position().y, 1, 1e-4f);
    Steps(30);
    // The path ends at its first point, and the position must be exactly that.
    EXPECT_EQ(t.position(), Vector3{});
}

}  // namespace
}  // namespace engine
