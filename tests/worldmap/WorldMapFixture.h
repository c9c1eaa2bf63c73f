/*
 * Boots the real shell to the world map and gives tests the handles to play on it. SetUp resets
 * the stage manager, registers recording or idle ports and adds a match screen; BootToWorldMap
 * then saves the wanted progress, loads the scene and runs frames until the start-up leaves Main.
 * Tests act through taps, ReenterMap or the manager, and read the outcome from the manager, the
 * cells or the lists kept by the ports. Work put off to a later frame needs Frames before it can
 * be checked.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "TestPorts.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/UI_Base.h"
#include "shell/ports/ShellPorts.h"
#include "worldmap/ScrollStageItem.h"
#include "worldmap/StageItemManager.h"
#include "worldmap/WorldMapShell.h"
#include "worldmap/WorldMapUI.h"
#include "worldmap/ports/MapServicePorts.h"

namespace worldmap_test {

// The stage is the 1-based number passed to StartGame. The state is captured during that call, so
// a test can prove that the screen had switched before the match began.
struct StartedStage {
    int stage;
    GAMESTATE stateAtStart;
};

struct RecordingMatch : test_support::IdleMatch {
    std::vector<StartedStage> started;
    // Returning true reports a successful start, so the caller carries on as if a match were
    // running.
    bool StartGame(int stage) override {
        started.push_back({stage, GameManager::Instance->GetGameState()});
        return true;
    }
};

struct RecordingPopups : test_support::IdlePopups {
    std::vector<int> pushed;
    void Popup_Push(int index) override { pushed.push_back(index); }
};

struct RecordingAdverts : test_support::IdleMapAdverts {
    bool ready = false;
    int debuggerOpened = 0;
    int moreGamesOpened = 0;
    std::vector<bool> banners;
    // Follows the ready field, which a test can flip at any point to make a reward available.
    bool IsRewardReady() const override { return ready; }
    void OpenMediationDebugger() override { ++debuggerOpened; }
    void ShowBanner(bool isOn) override { banners.push_back(isOn); }
    void CallMoreGame() override { ++moreGamesOpened; }
    std::vector<std::string> promotions{"btn_purple_Alpha", "btn_green_Beta", "btn_blue_Gamma",
                                        "btn_orange_Delta"};
    std::vector<int> promotionsShown;
    std::vector<std::string> CrossPromotionSprites() const override { return promotions; }
    void ShowCrossPromotion(int index) override { promotionsShown.push_back(index); }
};

struct FakeTimers : MapTimerPort {
    bool started = false;
    bool Started() const override { return started; }
    // Started turns true here and nowhere else in the fake, so a test can tell whether the map
    // initialised its timers.
    void Init() override { started = true; }
    bool FreeCoinCoolTime() const override { return false; }
    bool SuperSaleOn() const override { return false; }
    bool SteminaRefilling() const override { return false; }
    std::string StartFreeCoinCoolTime(std::int64_t) override { return "05:00"; }
    // The display callback is dropped, so no stamina text arrives through this port.
    void SubscribeSteminaTime(const engine::Component&, TextDisplay) override {}
    void UnsubscribeSteminaTime(const engine::Component&) override {}
};

struct FakeMapPopups : MapPopupsPort {
    bool adPending = false;
    bool offerDue = false;
    // Reading consumes the flag: after adPending is set, the first call returns true and the next
    // returns false until a test sets it again.
    bool TakeAdDisplayPending() override {
        const bool was = adPending;
        adPending = false;
        return was;
    }
    bool AddFreePopSetting() override { return offerDue; }
};

// Stands for the stage HUD, so that the switch to ThreeMatch has a screen to land on.
struct StageScreen : UI_Base {
    // Set in the constructor so that the screen already carries its state when it is pushed into
    // the root's screen list.
    StageScreen() { m_GameState = GAMESTATE::ThreeMatch; }
    void StartUI() override {}
    void EndUI() override {}
};

// The real game start-up on a headless renderer up to the world map of a returning player;
// the test sets the furthest opened stage before booting and taps the map like a player.
class WorldMapFixture : public shell_test::RenderedEngineTest {
protected:
    void SetUp() override {
        RenderedEngineTest::SetUp();
        // The manager is one instance shared by all tests in the process. Assigning a fresh one
        // keeps progress and flags from an earlier test out of this boot.
        StageItemManager::Instance() = StageItemManager{};
        test_support::RegisterForTest<MatchPort>(*match_);
        test_support::RegisterForTest<PlatformPort>(platform_);
        test_support::RegisterForTest<TimerPort>(timers_);
        test_support::RegisterForTest<PvpPort>(pvp_);
        test_support::RegisterForTest<StageScreenPort>(stageScreen_);
        test_support::RegisterForTest<PopupPort>(popups_);
        test_support::RegisterForTest<MapAdvertPort>(adverts_);
        test_support::RegisterForTest<MapTimerPort>(mapTimers_);
        test_support::RegisterForTest<MapPopupsPort>(mapPopups_);
        RegisterShellScenes();
        RegisterWorldMapWithShell();
        // Runs when the shell builds its scene, not here, because the root it extends does not
        // exist before the boot.
        AddThreematchPart([](GameManager& root) {
            root.m_UIRootInfo.push_back(
                engine::GameObject::Create("UI_ThreeMatch")->AddComponent<StageScreen>());
        });
        // Only the pacing waits go; every start-up step still runs.
        GameManager::StartupWaitScale = 0;
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    }
    void TearDown() override {
        // Added parts, the wait scale and the stage manager outlive the fixture object, so each is
        // put back by hand; otherwise the next test would inherit them.
        ClearThreematchParts();
        GameManager::StartupWaitScale = 1;
        StageItemManager::Instance() = StageItemManager{};
        RenderedEngineTest::TearDown();
    }

    // Boots with stage index `furthest` (0-based) as the newest open stage.
    GameManager& BootToWorldMap(int furthest) {
        // Must be saved before the scene loads, since the start-up reads progress from the
        // preferences. Anything else a test wants the boot to see also has to be set before this
        // method is called.
        SecurityPlayerPrefs::SetInt("CurrentStage", furthest);
        engine::SceneManager::LoadScene("Threematch");
        Frames(1);
        GameManager& root = *GameManager::Instance;
        // Stops after 600 frames so a start-up stuck in Main fails the check below instead of
        // hanging the run. That check is not fatal, so the root is returned even then.
        for (int n = 0; root.GetGameState() == GAMESTATE::Main && n < 600; ++n) Frames(1);
        EXPECT_EQ(root.GetGameState(), GAMESTATE::WorldMap);
        return root;
    }
    // Leaves the map and comes back, as the end of a stage does.
    static void ReenterMap(GameManager& root) {
        // Both switches happen with no frame between them, so callers run frames afterwards to let
        // deferred work finish.
        root.SetGameState(GAMESTATE::ThreeMatch);
        root.SetGameState(GAMESTATE::WorldMap);
    }
    static ScrollStageItem* Cell(int stageNumber) {
        // Takes the 1-based number, so the cell for index 3 is Cell(4). The result is null when no
        // object found has that name, and callers should check it before use. Row objects get
        // rebound as progress moves, so look a cell up again rather than keep an old pointer.
        engine::GameObject* object =
            engine::GameObject::Find("Stage_" + std::to_string(stageNumber));
        return object != nullptr ? object->GetComponent<ScrollStageItem>() : nullptr;
    }
    static StageItemManager& Stages() { return StageItemManager::Instance(); }

    std::shared_ptr<RecordingMatch> match_ = std::make_shared<RecordingMatch>();
    test_support::IdlePlatform platform_;
    test_support::IdleTimers timers_;
    test_support::IdlePvp pvp_;
    test_support::IdleStageScreen stageScreen_;
    RecordingPopups popups_;
    RecordingAdverts adverts_;
    FakeTimers mapTimers_;
    FakeMapPopups mapPopups_;
};

}  // namespace worldmap_test
