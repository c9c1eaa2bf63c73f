/*
 * Checks the timing and end state of the decoration motions, and of the manager that starts them,
 * by stepping the engine at 60 frames a second. Tests start a motion, wait with FirstTime until
 * its transform reaches a value, and compare the game time taken with the expected duration. Each
 * wait begins where the last one ended, so the order of the waits is the timeline of the motion.
 * The later tests cover the effect that Dounce shares through AnimationManager, and how the
 * manager chooses what to start and what to loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "ShellTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISprite.h"
#include "shell/anim/AnimationManager.h"
#include "shell/anim/Dounce.h"
#include "shell/anim/Jump.h"
#include "shell/anim/MyTweenerActor.h"
#include "shell/anim/Reverse.h"
#include "shell/anim/Rocking.h"
#include "shell/anim/Spring.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Counts the motions the scheduler starts.
class CountingAnimation : public WorldObjectAnimation {
public:
    int actors = 0;
    void Actor() override { ++actors; }
};

class WorldObjectAnimationTest : public shell_test::EngineTest {
protected:
    // The game time of the first frame, from the start, in which `met` holds; nothing within
    // `limit` seconds.
    static std::optional<float> FirstTime(const std::function<bool()>& met, float limit) {
        // Time counts from this call, not from the start of the test, so consecutive waits measure
        // consecutive stretches.
        const float start = engine::Time::time();
        while (engine::Time::time() - start < limit) {
            // A frame is stepped before the condition is tested, so the shortest possible answer
            // is one frame, even if the condition already holds.
            Frames(1);
            if (met()) return engine::Time::time() - start;
        }
        return std::nullopt;
    }

    static void ExpectAbout(std::optional<float> time, float expected) {
        // A failed ASSERT leaves only this helper, which keeps the empty time from being read; the
        // calling test goes on.
        ASSERT_TRUE(time.has_value()) << "never reached; expected at " << expected << " s";
        // The 2.5 frames, about 0.042 s, allow for steps that begin or end on the frame after
        // their exact time.
        EXPECT_NEAR(*time, expected, 2.5f * kFrame);
    }
};

TEST_F(WorldObjectAnimationTest, ALoopingSpringSquashesEveryFifthOfASecond) {
    engine::GameObject* deco = engine::GameObject::Create("Deco");
    auto* spring = deco->AddComponent<Spring>();
    spring->IsLoop = true;
    auto scaleY = [deco] { return deco->transform().localScale().y; };

    // The squash begins at 0.2 s and its first visible change comes one frame later. It reaches
    // 0.9 at about 0.4 s and is back at 1 at about 0.6 s.
    ExpectAbout(FirstTime([&] { return scaleY() < 1; }, 1), 0.2f + kFrame);
    ExpectAbout(FirstTime([&] { return scaleY() == 0.9f; }, 1), 0.2f);
    ExpectAbout(FirstTime([&] { return scaleY() == 1; }, 1), 0.2f);
    // The next squash began as the last one landed, at 0.6 s.
    ExpectAbout(FirstTime([&] { return scaleY() == 0.9f; }, 1), 0.2f);
    EXPECT_TRUE(spring->IsPlay());

    deco->SetActive(false);
    EXPECT_FALSE(spring->IsPlay());
    // Disabling the object in mid-squash must put the scale back at once, or the decoration would
    // stay flattened.
    EXPECT_EQ(deco->transform().localScale().y, 1);
}

TEST_F(WorldObjectAnimationTest, ALoopingJumpSquashesRisesFallsAndSquashesAgain) {
    engine::GameObject* deco = engine::GameObject::Create("Deco");
    // Jump has its squashes done by the Spring on the same object.
    auto* spring = deco->AddComponent<Spring>();
    auto* jump = deco->AddComponent<Jump>();
    jump->IsLoop = true;
    auto y = [deco] { return deco->transform().localPosition().y; };
    auto scaleY = [deco] { return deco->transform().localScale().y; };

    // Squash from 0.2 s: the spring waits its own 0.2 s first.
    ExpectAbout(FirstTime([&] { return scaleY() < 1; }, 1), 0.4f + kFrame);
    ExpectAbout(FirstTime([&] { return y() > 0; }, 1), 0.2f);  // rise at 0.6 s
    // The rise to 10 takes 0.6 s, so the top comes at about 1.2 s, and the fall is timed from
    // there.
    ExpectAbout(FirstTime([&] { return std::abs(y() - 10) < 1e-3f; }, 1), 0.6f);
    const float fallStart = engine::Time::time();
    // The spring is called 0.2 s into the fall and waits its own 0.2 s, so it squashes after 0.4 s
    // of a 0.6 s fall, still above the ground.
    ExpectAbout(FirstTime([&] { return scaleY() < 1; }, 1), 0.2f + 0.2f + kFrame);
    EXPECT_GT(y(), 0);
    FirstTime([&] { return std::abs(y()) < 1e-3f; }, 1);
    // Measured from the top, since the waits in between have already used part of the fall.
    EXPECT_NEAR(engine::Time::time() - fallStart, 0.6f, 2.5f * kFrame);
    // The repetition belongs to the jump; the spring it uses must not be left looping by itself.
    EXPECT_FALSE(spring->IsLoop);
    EXPECT_TRUE(jump->IsPlay());
}

TEST_F(WorldObjectAnimationTest, ReverseFlipsTheYAngleBetweenZeroAndHalfATurn) {
    for (const float start : {0.0f, 180.0f}) {
        engine::GameObject* deco = engine::GameObject::Create("Deco");
        auto* flip = deco->AddComponent<Reverse>();
        flip->yAngle = start;
        flip->Actor();
        EXPECT_TRUE(flip->IsPlay());
        // 30 frames are 0.5 s, by which the turn must be over.
        Frames(30);
        const float expected = start == 180 ? 0.0f : 180.0f;
        EXPECT_EQ(flip->yAngle, expected);
        // Half a turn about the y axis shows as a mirrored x scale: 180 gives -1 and 0 gives 1.
        EXPECT_NEAR(deco->transform().localScale().x, expected == 0 ? 1 : -1, 1e-5f);
        EXPECT_FALSE(flip->IsPlay());
    }
}

TEST_F(WorldObjectAnimationTest, RockingSwingsToBothSidesAndRestoresItsPlaceWhenDisabled) {
    engine::GameObject* deco = engine::GameObject::Create("Deco");
    // Placed before the component is added, so this is the position Disable has to bring back.
    deco->transform().SetLocalPosition({3, 4, 0});
    auto* rocking = deco->AddComponent<Rocking>();
    rocking->IsLoop = true;
    auto angle = [deco] { return deco->transform().localRotation(); };

    // The object hangs still for 1.1 s, then takes 1 s to reach -10 and 1 s more to swing over to
    // +10.
    ExpectAbout(FirstTime([&] { return angle() != 0; }, 2), 1.1f + kFrame);
    ExpectAbout(FirstTime([&] { return std::abs(angle() + 10) < 1e-3f; }, 2), 1.0f);
    ExpectAbout(FirstTime([&] { return std::abs(angle() - 10) < 1e-3f; }, 2), 1.0f);

    // Moved away on purpose: Disable must restore the remembered place rather than keep the
    // current one.
    deco->transform().SetLocalPosition({9, 9, 0});
    rocking->Disable();
    EXPECT_EQ(deco->transform().localPosition(), (engine::Vector3{3, 4, 0}));
    EXPECT_FALSE(rocking->IsPlay());
}

// An effect of one sprite under a scale tweener, registered under its object's name.
MyTweenerActor* MakeEffect(engine::GameObject& parent, bool withSprite) {
    engine::GameObject* effect = engine::GameObject::Create("Sparkle", &parent);
    // The actor is added before its children exist, so it can only gather them later; the tests
    // step a frame before they use it.
    auto* actor = effect->AddComponent<MyTweenerActor>();
    engine::GameObject* tweened = engine::GameObject::Create("Tween", effect);
    tweened->AddComponent<engine::TweenScale>()->SetDuration(0.5f);
    if (withSprite) engine::GameObject::Create("Star", effect)->AddComponent<engine::UISprite>();
    return actor;
}

TEST_F(WorldObjectAnimationTest, ATweenerActorShowsItsSpritesWhilePlayingAndNeedsOne) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    MyTweenerActor* bare = MakeEffect(*root, false);
    MyTweenerActor* actor = MakeEffect(*root, true);
    Frames(1);
    bare->Actor();
    EXPECT_FALSE(bare->IsPlay());

    // The repeat time is taken from the duration of the tweener below the actor.
    EXPECT_EQ(actor->RepeatTime, 0.5f);
    actor->Size = 2;
    actor->Actor();
    EXPECT_TRUE(actor->IsPlay());
    EXPECT_EQ(actor->transform().localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_TRUE(actor->Sprites.front()->gameObject().activeSelf());
    // 35 frames are about 0.58 s, just past the 0.5 s of the effect.
    Frames(35);
    EXPECT_FALSE(actor->IsPlay());
    EXPECT_FALSE(actor->Sprites.front()->gameObject().activeSelf());
}

TEST_F(WorldObjectAnimationTest, ADounceBouncesAndPlaysTheSharedEffectAtItsTop) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    MyTweenerActor* effect = MakeEffect(*root, true);
    engine::GameObject* object = engine::GameObject::Create("AnimationManager");
    // The effect list is filled before the manager wakes, because waking is when it registers the
    // actors by object name.
    object->SetActive(false);
    object->AddComponent<AnimationManager>()->EarlyEffectActors = {effect};
    object->SetActive(true);
    ASSERT_EQ(AnimationManager::FindEffectActor("Sparkle"), effect);

    engine::GameObject* deco = engine::GameObject::Create("Deco");
    auto* bounce = deco->AddComponent<Dounce>();
    bounce->EffectName = "Sparkle";
    // The name is resolved to the actor by the time one frame has passed; until then Effect can't
    // be relied on.
    Frames(1);
    ASSERT_EQ(bounce->Effect, effect);
    bounce->Actor();
    auto y = [deco] { return deco->transform().localPosition().y; };
    ExpectAbout(FirstTime([&] { return std::abs(y() + 5) < 1e-3f; }, 3), 2.1f);
    // The rise and the effect start as the fall lands.
    ExpectAbout(FirstTime([&] { return effect->IsPlay(); }, 2), 0);
    // The effect was made under Root; playing it moves the one shared copy under the decoration
    // that uses it.
    EXPECT_EQ(effect->gameObject().parent(), deco);
    // IsPlay is already false although the rise still has about 1 s to go, so it doesn't mean that
    // the object is at rest.
    EXPECT_FALSE(bounce->IsPlay());
    ExpectAbout(FirstTime([&] { return std::abs(y()) < 1e-3f; }, 2), 1.0f);
}

TEST_F(WorldObjectAnimationTest, TheSchedulerOnlyStartsNearbyDecorationsThatDoNotLoop) {
    engine::GameObject* camera = engine::GameObject::Create("WorldCamera");
    camera->transform().SetPosition({0, 5, 0});
    auto make = [](const char* name, float y) {
        engine::GameObject* deco = engine::GameObject::Create(name);
        deco->transform().SetPosition({0, y, 0});
        return deco->AddComponent<CountingAnimation>();
    };
    // With the camera at height 5, Near is 1.2 away and Far 1.4; the reach of the scheduler must
    // lie between the two.
    CountingAnimation* near = make("Near", 6.2f);
    CountingAnimation* far = make("Far", 3.6f);
    CountingAnimation* looping = make("Looping", 5);
    looping->IsLoop = true;

    engine::GameObject* object = engine::GameObject::Create("AnimationManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<AnimationManager>();
    manager->WorldCamera = camera;
    manager->AnimationObjs = {near, far, looping};
    object->SetActive(true);
    Frames(1);
    // A looping motion may be started once as it comes up, so its count is taken here and must not
    // grow afterwards.
    const int loopingStarts = looping->actors;

    Frames(60 * 5);
    // Nine starts in 5 s means one at least about every 0.55 s.
    EXPECT_GE(near->actors, 9);
    EXPECT_EQ(far->actors, 0);
    EXPECT_EQ(looping->actors, loopingStarts);
}

TEST_F(WorldObjectAnimationTest, RandomLoopLetsOneOfTheOpenMotionsOfAPickedObjectLoop) {
    engine::GameObject* deco = engine::GameObject::Create("Deco");
    auto* first = deco->AddComponent<CountingAnimation>();
    auto* second = deco->AddComponent<CountingAnimation>();
    auto* closed = deco->AddComponent<CountingAnimation>();
    closed->IsCantLoop = true;

    engine::GameObject* object = engine::GameObject::Create("AnimationManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<AnimationManager>();
    manager->RandomLoop = true;
    manager->LoopPercent = 9;  // every draw of 0..8 picks
    // Only the first motion is listed, so the manager has to find the other two through their
    // shared object.
    manager->AnimationObjs = {first};
    object->SetActive(true);

    EXPECT_EQ(first->IsLoop + second->IsLoop, 1);
    // The open motion that wasn't chosen is closed to looping, so each of the two has exactly one
    // of the flags set.
    EXPECT_NE(first->IsLoop, first->IsCantLoop);
    EXPECT_NE(second->IsLoop, second->IsCantLoop);
    EXPECT_FALSE(closed->IsLoop);
    EXPECT_TRUE(closed->IsCantLoop);
}

}  // namespace
