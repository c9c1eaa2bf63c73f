/*
 * Feeds key, wheel, window and pause events to the input system and checks what a behaviour sees
 * frame by frame. Events arrive in two ways: PushKey and PushWindow queue SDL events that wait for
 * the next Step, while InputDriver calls act on their own. Watcher counts frames instead of
 * events, so a one-frame state that lingered would show up as a count that is too high. The swipe
 * test stands apart and needs no scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SceneTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/Swipe.h"

namespace engine {
namespace {

// Records what a behaviour sees of the input each frame.
class Watcher : public Behaviour {
public:
    std::vector<bool> pauses;
    int backFrames = 0;
    int escapeDownFrames = 0;
    int escapeHeldFrames = 0;

protected:
    void Update() override {
        if (Input::backKeyDown()) ++backFrames;
        if (Input::GetKeyDown(SDLK_ESCAPE)) ++escapeDownFrames;
        if (Input::GetKey(SDLK_ESCAPE)) ++escapeHeldFrames;
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class KeyboardAndPauseTest : public test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        watcher_ = GameObject::Create("Watcher")->AddComponent<Watcher>();
    }

    // Only queues the event; nothing changes for the engine until a Step. The state field is set
    // to agree with the type, as it does in events from SDL itself.
    static void PushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&event);
    }

    static void PushWindow(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        SDL_PushEvent(&event);
    }

    Watcher* watcher_ = nullptr;
};

TEST_F(KeyboardAndPauseTest, BackKeyIsAnEventForOneFrame) {
    int calls = 0;
    const int id = input().AddBackListener([&calls] { ++calls; });
    InputDriver::PressBack();
    // PressBack already runs a frame, as the second press below shows by raising backFrames
    // without a Step. The two extra frames prove that the state does not last.
    Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(watcher_->backFrames, 1);
    input().RemoveBackListener(id);
    InputDriver::PressBack();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(watcher_->backFrames, 2);
}

TEST_F(KeyboardAndPauseTest, SdlKeysGiveHeldDownAndUpState) {
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    Step();
    // Auto-repeat is not a new press.
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, true);
    Step();
    EXPECT_TRUE(Input::GetKey(SDLK_ESCAPE));
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(SDLK_ESCAPE));
    EXPECT_FALSE(Input::GetKey(SDLK_ESCAPE));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(SDLK_ESCAPE));
    EXPECT_EQ(watcher_->escapeDownFrames, 1);
    // Escape is held in the press frame and the repeat frame. In the release frame GetKey is
    // already false, so the count stops at 2.
    EXPECT_EQ(watcher_->escapeHeldFrames, 2);
    // Escape also acts as the back key, and like GetKeyDown it counts in the press frame alone.
    EXPECT_EQ(watcher_->backFrames, 1);
}

TEST_F(KeyboardAndPauseTest, MouseWheelAddsUpWithinAFrame) {
    // Both events are queued before one Step, so they land in the same frame and give 1 + 2 = 3.
    // The next frame starts from zero again.
    for (float y : {1.0f, 2.0f}) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.preciseY = y;
        event.wheel.y = static_cast<Sint32>(y);
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&event);
    }
    Step();
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 3.0f);
    Step();
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0.0f);
}

TEST_F(KeyboardAndPauseTest, PauseAndResumeReachBehavioursOnce) {
    InputDriver::Pause();
    // A second Pause while already paused is not reported, which leaves a single true in the list.
    InputDriver::Pause();
    InputDriver::Resume();
    EXPECT_EQ(watcher_->pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(input().paused());
}

TEST_F(KeyboardAndPauseTest, MinimisingOrLosingFocusPausesUntilBothAreBack) {
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Step();
    // Restoring the window lifts one of two reasons to pause. Focus is still missing, so the game
    // resumes only after FOCUS_GAINED.
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    Step();
    EXPECT_TRUE(input().paused());
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Step();
    EXPECT_EQ(watcher_->pauses, (std::vector<bool>{true, false}));
}

TEST(SwipeTest, DirectionFromPressToCurrentPoint) {
    struct Case {
        Vector2 to;
        SwipeDirection expected;
    };
    // Offsets are in screen space with y growing downwards, so (5, -40) is Up. The larger axis
    // decides the direction, the horizontal one wins a tie as in (30, 30), and 20 stays below the
    // threshold of 30.
    const Case cases[] = {
        {{0, 0}, SwipeDirection::None},    {{20, 0}, SwipeDirection::None},
        {{31, 0}, SwipeDirection::Right},  {{-31, 5}, SwipeDirection::Left},
        {{5, -40}, SwipeDirection::Up},    {{-10, 40}, SwipeDirection::Down},
        {{30, 30}, SwipeDirection::Right},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Swipe::Detect({100, 100}, Vector2{100, 100} + c.to, 30), c.expected)
            << c.to.x << "," << c.to.y;
}

}  // namespace
}  // namespace engine
