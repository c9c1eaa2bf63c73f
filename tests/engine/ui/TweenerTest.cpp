/*
 * Checks tweens frame by frame against values worked out by hand. One group uses tweener
 * components, which sit on an object and drive one of its properties; the last test uses engine
 * tweens started on a widget or panel. Step(n) advances n frames of 1/60 s, so 30 frames make half
 * a second and the expected value follows from the elapsed share of the duration. Finish callbacks
 * add to a counter in the fixture, which shows whether a run ended once, again or not at all.
 */
#include <gtest/gtest.h>

#include "UITest.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"

namespace engine {
namespace {

class TweenerTest : public test::UITest {
protected:
    // Builds a tween of x from 0 to 100, so that x reads as the percentage of the way covered.
    // Every tween made here adds to the same finished_ counter.
    TweenPosition* Mover(float duration, UITweener::Style style = UITweener::Style::Once) {
        GameObject* object = UITools::AddChild(*root_, "Mover");
        auto* tween = object->AddComponent<TweenPosition>();
        tween->SetFrom({0, 0, 0});
        tween->SetTo({100, 0, 0});
        tween->SetDuration(duration);
        tween->SetStyle(style);
        tween->AddOnFinished([this] { ++finished_; });
        return tween;
    }
    static float X(const UITweener& tween) { return tween.transform().localPosition().x; }

    int finished_ = 0;
};

TEST_F(TweenerTest, OnceRunsAfterItsDelayAndFinishesOnTime) {
    TweenPosition* tween = Mover(0.5f);
    tween->SetDelay(0.25f);
    Step(15);  // the delay
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0);
    Step(15);
    // Frame 30 is 0.5 s: less the delay of 0.25 s, half of the duration has passed, which gives
    // 50.
    EXPECT_NEAR(X(*tween), 50, 0.01f);
    Step(14);
    // At frame 44 the tween is one frame short of its end, so it must still be enabled and
    // unreported.
    EXPECT_TRUE(tween->enabled());
    EXPECT_EQ(finished_, 0);
    Step(1);  // frame 45: 0.25 + 0.5 s
    EXPECT_FLOAT_EQ(X(*tween), 100);
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(finished_, 1);
    Step(30);
    EXPECT_EQ(finished_, 1);
}

TEST_F(TweenerTest, ReverseResetAndReplay) {
    TweenPosition* tween = Mover(0.5f);
    Step(30);
    EXPECT_EQ(finished_, 1);
    // The forward run has ended and switched the tween off, so this call also has to set it going
    // again.
    tween->PlayReverse();
    Step(15);
    EXPECT_NEAR(X(*tween), 50, 0.01f);
    Step(15);
    EXPECT_FLOAT_EQ(X(*tween), 0);
    EXPECT_EQ(finished_, 2);
    // Replay: back to the start (reverse starts at `to`), then forward from `from`.
    tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(*tween), 100);
    tween->PlayForward();
    // The reset picks its end from the current direction, so PlayForward() has to come first;
    // otherwise x would return to 100.
    tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(*tween), 0);
    Step(6);
    EXPECT_NEAR(X(*tween), 20, 0.01f);
}

TEST_F(TweenerTest, LoopAndPingPongKeepGoing) {
    TweenPosition* loop = Mover(0.5f, UITweener::Style::Loop);
    TweenPosition* ping = Mover(0.5f, UITweener::Style::PingPong);
    Step(45);  // 1.5 loops
    // After 0.75 s the loop is halfway through its second run, and the ping-pong is halfway back.
    EXPECT_NEAR(X(*loop), 50, 0.01f);
    EXPECT_NEAR(X(*ping), 50, 0.01f);
    EXPECT_FALSE(ping->forward());
    Step(12);
    // Frame 57 is 0.95 s, or 1.9 runs: the loop stands at 90 and the ping-pong, on its way back,
    // at 10.
    EXPECT_NEAR(X(*loop), 90, 0.01f);
    EXPECT_NEAR(X(*ping), 10, 0.01f);
    EXPECT_EQ(finished_, 0);
    EXPECT_TRUE(loop->enabled());
}

TEST_F(TweenerTest, EasesShapeTheWayAndUnscaledTimeIgnoresTheTimeScale) {
    TweenPosition* tween = Mover(1);
    tween->SetEase(Ease::InQuad);
    Time::SetTimeScale(0);
    Step(30);
    // InQuad squares the elapsed share: 0.5 * 0.5 = 0.25 of the way. Getting there with a time
    // scale of 0 shows that the tweener ignores the scale by default.
    EXPECT_NEAR(X(*tween), 25, 0.05f);
    tween->SetIgnoreTimeScale(false);
    Step(30);
    EXPECT_NEAR(X(*tween), 25, 0.05f);
    // The scale belongs to the shared clock and not to this tween, so it is put back.
    Time::SetTimeScale(1);
}

TEST_F(TweenerTest, EachTweenerDrivesItsProperty) {
    UISprite* sprite = Solid(*root_, "Sprite", {1, 1, 1, 1}, {}, {10, 10}, 0, false);
    GameObject& object = sprite->gameObject();
    auto* scale = object.AddComponent<TweenScale>();
    scale->SetFrom({1, 1, 1});
    scale->SetTo({3, 1, 1});
    auto* rotation = object.AddComponent<TweenRotation>();
    rotation->SetTo(90);
    auto* color = object.AddComponent<TweenColor>();
    color->SetFrom({1, 0, 0, 1});
    color->SetTo({0, 0, 1, 1});
    // The three pointers have different types, so the list must name the base type for the loop to
    // compile.
    for (UITweener* tween : std::initializer_list<UITweener*>{scale, rotation, color})
        tween->SetDuration(1);
    Step(30);
    EXPECT_NEAR(object.transform().localScale().x, 2, 0.01f);
    EXPECT_NEAR(object.transform().localRotation(), 45, 0.01f);
    EXPECT_NEAR(sprite->color().r, 0.5f, 0.01f);
    EXPECT_NEAR(sprite->color().b, 0.5f, 0.01f);

    UIPanel* panel = UITools::AddPanel(*root_, "Panel", 1);
    auto* alpha = panel->gameObject().AddComponent<TweenAlpha>();
    alpha->SetFrom(1);
    alpha->SetTo(0);
    alpha->SetDuration(0.5f);
    Step(15);
    EXPECT_NEAR(panel->alpha(), 0.5f, 0.01f);
}

TEST_F(TweenerTest, EngineTweensFadeWidgetsAndDieWithThem) {
    Tweens::Install();
    UISprite* sprite = Solid(*root_, "Sprite", {1, 1, 1, 1}, {}, {10, 10}, 0, false);
    UILabel* label = UITools::AddLabel(*root_, "Label", "Fade", 30, 0);
    UIPanel* panel = UITools::AddPanel(*root_, "Panel", 1);
    Tween::Fade(*sprite, 0, 0.5f).SetEase(Ease::Linear);
    Tween::Color(*label, {1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    Tween::Fade(*panel, 0.25f, 0.5f).SetEase(Ease::Linear);
    Step(15);
    EXPECT_NEAR(sprite->alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(label->color().g, 0.5f, 0.02f);
    Step(15);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0);
    EXPECT_EQ(label->color(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(panel->alpha(), 0.25f);
    // This fade needs 60 frames but only 5 follow, so a count of 0 means it went with its sprite
    // and did not simply finish.
    Tween::Fade(*sprite, 1, 1);
    GameObject::Destroy(&sprite->gameObject());
    Step(5);
    EXPECT_EQ(Tweens::tweenCount(), 0);
}

}  // namespace
}  // namespace engine
