#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "TestPorts.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/view/Graphics.h"
#include "engine/view/Screen.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/UI_Base.h"
#include "shell/ports/ShellPorts.h"
#include "worldmap/StageItemManager.h"
#include "worldmap/WorldMapShell.h"

namespace {

// The state is kept with the stage number to show whether the screen had switched before the match
// began.
struct StartedStage {
    int stage;
    GAMESTATE stateAtStart;
};

struct RecordingMatch : test_support::IdleMatch {
    std::vector<StartedStage> started;
    bool StartGame(int stage) override {
        started.push_back({stage, GameManager::Instance->GetGameState()});
        return true;
    }
};

// Stands for the stage HUD, so that the switch to ThreeMatch has a screen to land on.
struct StageScreen : UI_Base {
    // The state set here is what ties this screen to ThreeMatch.
    StageScreen() { m_GameState = GAMESTATE::ThreeMatch; }
    void StartUI() override {}
    void EndUI() override {}
};

// The real game start-up on a headless renderer with a returning player whose furthest
// opened stage is stage 3; the test taps the world map's buttons like a player.
class StageButtonTest : public shell_test::RenderedEngineTest {
protected:
    static constexpr int kFurthestIndex = 2;

    void SetUp() override {
        RenderedEngineTest::SetUp();
        // The manager is one object shared by the whole process, so it is reset before and after a
        // test to keep stages from leaking between tests.
        StageItemManager::Instance() = StageItemManager{};
        test_support::RegisterForTest<MatchPort>(*match_);
        test_support::RegisterForTest<PlatformPort>(platform_);
        test_support::RegisterForTest<TimerPort>(timers_);
        test_support::RegisterForTest<PvpPort>(pvp_);
        test_support::RegisterForTest<StageScreenPort>(stageScreen_);
        RegisterShellScenes();
        RegisterWorldMapWithShell();
        // The callback runs later, when the game manager is built; the registration outlives the
        // test unless it is cleared in TearDown.
        AddThreematchPart([](GameManager& root) {
            root.m_UIRootInfo.push_back(
                engine::GameObject::Create("UI_ThreeMatch")->AddComponent<StageScreen>());
        });
        // Only the pacing waits go; every start-up step still runs.
        GameManager::StartupWaitScale = 0;
        // Marks the player as a returning one; index 2 below then means that stages 1 to 3 are
        // open.
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
        SecurityPlayerPrefs::SetInt("CurrentStage", kFurthestIndex);
    }
    void TearDown() override {
        ClearThreematchParts();
        GameManager::StartupWaitScale = 1;
        StageItemManager::Instance() = StageItemManager{};
        RenderedEngineTest::TearDown();
    }

    GameManager& BootToWorldMap() {
        engine::SceneManager::LoadScene("Threematch");
        Frames(1);
        GameManager& root = *GameManager::Instance;
        // The start-up spreads over frames, so this runs until the state leaves Main. The limit of
        // 600 makes a stuck start-up fail the caller's state check instead of hanging.
        for (int n = 0; root.GetGameState() == GAMESTATE::Main && n < 600; ++n) Frames(1);
        return root;
    }

    std::shared_ptr<RecordingMatch> match_ = std::make_shared<RecordingMatch>();
    test_support::IdlePlatform platform_;
    test_support::IdleTimers timers_;
    test_support::IdlePvp pvp_;
    test_support::IdleStageScreen stageScreen_;
};

struct ButtonCase {
    const char* button;
    int startedStage;  // 0: the tap is ignored
    bool nextPlay;
};

// The furthest stage is 3, so 1 and 3 start while 4, just past the limit, and 10 are ignored.
TEST_F(StageButtonTest, TapStartsAnOpenedStageOnly) {
    const ButtonCase cases[] = {
        {"Stage_4", 0, false},
        {"Stage_1", 1, false},
        {"Stage_3", 3, true},
        {"Stage_10", 0, false},
    };
    GameManager& root = BootToWorldMap();
    ASSERT_EQ(root.GetGameState(), GAMESTATE::WorldMap);
    StageItemManager& stages = StageItemManager::Instance();
    // The start-up read the furthest opened stage from the save data.
    ASSERT_EQ(stages.TotalnowStage, kFurthestIndex);

    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        // An earlier case may have left the map, so each one returns to it and resets what it
        // checks; -1 is an index no stage has.
        root.SetGameState(GAMESTATE::WorldMap);
        match_->started.clear();
        stages.nowplaystage = -1;
        stages.nextplaychk = false;

        ASSERT_TRUE(engine::InputDriver::Tap(c.button));
        // One frame for the switch of screens and one for the start that follows it.
        Frames(2);

        if (c.startedStage == 0) {
            EXPECT_EQ(root.GetGameState(), GAMESTATE::WorldMap);
            EXPECT_TRUE(match_->started.empty());
            EXPECT_EQ(stages.nowplaystage, -1);
            continue;
        }
        EXPECT_EQ(root.GetGameState(), GAMESTATE::ThreeMatch);
        ASSERT_EQ(match_->started.size(), 1u);
        EXPECT_EQ(match_->started[0].stage, c.startedStage);
        // The stage starts a frame after the screen has switched.
        EXPECT_EQ(match_->started[0].stateAtStart, GAMESTATE::ThreeMatch);
        // Buttons and the match port count stages from 1, the manager from 0: Stage_3 is stored as
        // 2.
        EXPECT_EQ(stages.nowplaystage, c.startedStage - 1);
        // Set for the furthest opened stage, where a win opens a new one, and not for the replay
        // of stage 1.
        EXPECT_EQ(stages.nextplaychk, c.nextPlay);
    }
}

}  // namespace
