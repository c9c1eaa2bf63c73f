/*
 * Drives an Animator through a small controller and checks which events, transitions and sprites
 * result. Listener sits on the same object as the Animator and logs each handler call with its
 * frame number. Time advances only through Step, at 60 frames to the second, so an event at 0.5 s
 * is expected at frame 30. The expected frame numbers hold because no frame has run before the
 * test body starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UITest.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UITools.h"

namespace engine {
namespace {

// Records the frames its methods are called in.
class Listener : public Behaviour {
public:
    Listener() {
        // The captured name points at a string literal, so it stays valid after the loop.
        for (const char* name : {"OnHalf", "OnEnd", "OnLoop", "Hide", "AfterHide"})
            RegisterMethod(name, [this, name] {
                calls.push_back(std::string(name) + "@" + std::to_string(Time::frameCount()));
            });
        // Takes the place of the plain recorder registered for Hide above: one call logs a single
        // entry and switches the object off.
        RegisterMethod("Hide", [this] {
            calls.push_back("Hide@" + std::to_string(Time::frameCount()));
            gameObject().SetActive(false);
        });
    }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// Event times are seconds into the state, not fractions of its length: Idle's 0.25 falls in the
// middle of its 0.5 s pass. Fade has two events at the same time, so that the first can cut off
// the second.
std::shared_ptr<AnimatorController> Controller() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Win", AnimatorParameterType::Bool, 0},
                     {"Hit", AnimatorParameterType::Trigger, 0},
                     {"Combo", AnimatorParameterType::Int, 0}};
    AnimatorState idle{"Idle", 0.5f, true, 1, {{0.25f, "OnLoop"}}, {}};
    AnimatorState hit{"Hit", 1, false, 1, {{0.5f, "OnHalf"}, {1, "OnEnd"}}, {}};
    AnimatorState win{"Win", 1, false, 1, {}, {{"win_0", "win_1"}, 2, false}};
    AnimatorState fade{"Fade", 1, false, 1, {{0.5f, "Hide"}, {0.5f, "AfterHide"}}, {}};
    c->states = {idle, hit, win, fade};
    // An empty source name matches any state. Hit to Idle has no conditions and waits for the end
    // of the state instead. Idle to Win needs both of its conditions at once.
    c->transitions = {
        {"", "Hit", {{"Hit", AnimatorConditionMode::If, 0}}, std::nullopt},
        {"Hit", "Idle", {}, 1.0f},
        {"Idle",
         "Win",
         {{"Win", AnimatorConditionMode::If, 0}, {"Combo", AnimatorConditionMode::Greater, 2}},
         std::nullopt},
    };
    return c;
}

class AnimatorTest : public test::UITest {
protected:
    // The base SetUp has to come first, as it provides root_. Idle, the first state, is the one
    // running once the controller is set.
    void SetUp() override {
        UITest::SetUp();
        sprite_ = Solid(*root_, "Character", {1, 1, 1, 1}, {}, {50, 50}, 0, false);
        listener_ = sprite_->gameObject().AddComponent<Listener>();
        animator_ = sprite_->gameObject().AddComponent<Animator>();
        animator_->SetController(Controller());
    }

    UISprite* sprite_ = nullptr;
    Listener* listener_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, EventFiresOnceAtItsTime) {
    animator_->Play("Hit");
    // One frame short of the event at 0.5 s.
    Step(29);
    EXPECT_TRUE(listener_->calls.empty());
    Step(1);
    EXPECT_EQ(listener_->calls, (Calls{"OnHalf@30"}));
    Step(30);
    EXPECT_EQ(listener_->calls, (Calls{"OnHalf@30", "OnEnd@60"}));
    // The exit-time transition goes back to Idle once Hit has played through.
    EXPECT_TRUE(animator_->IsInState("Idle"));
}

TEST_F(AnimatorTest, NoEventsForAnInactiveObject) {
    animator_->Play("Hit");
    Step(10);
    sprite_->gameObject().SetActive(false);
    // Long enough for both of Hit's events, had the object stayed active.
    Step(60);
    EXPECT_TRUE(listener_->calls.empty());
    // Back on, it starts over in the default state.
    sprite_->gameObject().SetActive(true);
    EXPECT_TRUE(animator_->IsInState("Idle"));
}

TEST_F(AnimatorTest, AHandlerSwitchingTheObjectOffStopsTheRest) {
    animator_->Play("Fade");
    // Hide and AfterHide are due in the same frame, but Hide switches the object off, so AfterHide
    // is dropped and not kept for later.
    Step(40);
    EXPECT_EQ(listener_->calls, (Calls{"Hide@30"}));
    sprite_->gameObject().SetActive(true);
    // Starts beyond both events at 0.5. Skipped events are not made up for, and Fade doesn't loop,
    // so the log stays as it was.
    animator_->Play("Fade", 0.6f);
    Step(60);
    EXPECT_EQ(listener_->calls, (Calls{"Hide@30"}));
}

TEST_F(AnimatorTest, LoopingStateFiresEveryPass) {
    Step(60);  // Idle: 0.5 s loop, event at 0.25 s
    EXPECT_EQ(listener_->calls, (Calls{"OnLoop@15", "OnLoop@45"}));
    // normalizedTime counts whole passes and isn't wrapped to 0..1: 1 s over a 0.5 s loop gives 2.
    EXPECT_NEAR(animator_->GetCurrentStateInfo().normalizedTime, 2.0f, 1e-3f);
}

TEST_F(AnimatorTest, TransitionsFollowParameters) {
    // Only one of the two conditions for Win is met, so Idle stays.
    animator_->SetBool("Win", true);
    Step();
    EXPECT_TRUE(animator_->IsInState("Idle"));
    animator_->SetInteger("Combo", 3);
    Step();
    EXPECT_TRUE(animator_->IsInState("Win"));
    // Its flip-book shows on the sprite.
    EXPECT_EQ(sprite_->spriteName(), "win_0");
    Step(30);
    EXPECT_EQ(sprite_->spriteName(), "win_1");

    // A trigger from any state, used up by the transition it fires.
    animator_->SetTrigger("Hit");
    Step();
    EXPECT_TRUE(animator_->IsInState("Hit"));
    // GetBool reads triggers too. The trigger is reset, while the Bool that led to Win keeps its
    // value.
    EXPECT_FALSE(animator_->GetBool("Hit"));
    EXPECT_TRUE(animator_->GetBool("Win"));
    EXPECT_EQ(animator_->GetCurrentStateInfo().length, 1);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesAreLoggedNotFatal) {
    animator_->SetBool("Missing", true);
    // Win is a Bool, so setting it as an integer must not change it.
    animator_->SetInteger("Win", 4);
    animator_->Play("Nowhere");
    EXPECT_TRUE(animator_->IsInState("Idle"));
    EXPECT_FALSE(animator_->GetBool("Win"));
}

}  // namespace
}  // namespace engine
