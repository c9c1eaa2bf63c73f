#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShellTestSupport.h"
#include "TestPorts.h"
#include "board/view/BoardArt.h"
#include "data/GameData.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/view/Graphics.h"
#include "engine/view/Screen.h"
#include "match/MatchManager.h"
#include "match/MatchShell.h"
#include "match/ports/IStageHud.h"
#include "popups/Popup_Manager.h"
#include "popups/PopupsShell.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/GameResultPop.h"
#include "stage_ui/StageUiShell.h"
#include "worldmap/StageItemManager.h"
#include "worldmap/WorldMapShell.h"

// The real game on a headless renderer, booted to the world map of a returning player whose
// furthest opened stage is stage 3; stages are started by tapping their world-map buttons
// and ended by putting the match into its clear or fail state, as the match engine does.
class StageEndFixture : public shell_test::RenderedEngineTest {
protected:
    static constexpr int kFurthestIndex = 2;

    void SetUp() override {
        RenderedEngineTest::SetUp();
        // Every test deals its boards from the same seed, whatever ran before it.
        engine::Random::InitState(0);
        BoardArt::Register(graphics_->sprites().placeholderArt());
        // The platform services and the PVP client stay out of these scenes.
        test_support::RegisterForTest<PlatformPort>(platform_);
        test_support::RegisterForTest<PvpPort>(pvp_);
        // The board effects and the special abilities are left out of these scenes too: a
        // continue's bomb then bursts as a plain piece.
        test_support::RegisterForTest<IMatchEffects>(effects_);
        test_support::RegisterForTest<IAbilityRunner>(abilities_);
        test_support::RegisterForTest<MapAdvertPort>(adverts_);
        StageItemManager::Instance() = StageItemManager{};
        ClearThreematchParts();
        RegisterShellScenes();
        RegisterMatchWithShell();
        RegisterStageUiWithShell();
        RegisterWorldMapWithShell();
        RegisterPopupsWithShell();
        GameManager::StartupWaitScale = 0;
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
        SecurityPlayerPrefs::SetInt("CurrentStage", kFurthestIndex);
        engine::SceneManager::LoadScene("Threematch");
        Frames(1);
        for (int n = 0; Root().GetGameState() == GAMESTATE::Main && n < 600; ++n) Frames(1);
        ASSERT_EQ(Root().GetGameState(), GAMESTATE::WorldMap);
    }
    void TearDown() override {
        ClearThreematchParts();
        GameManager::StartupWaitScale = 1;
        StageItemManager::Instance() = StageItemManager{};
        RenderedEngineTest::TearDown();
    }

    test_support::IdlePlatform platform_;
    test_support::IdlePvp pvp_;
    test_support::IdleMatchEffects effects_;
    test_support::IdleAbilityRunner abilities_;
    test_support::IdleMapAdverts adverts_;

    static GameManager& Root() { return *GameManager::Instance; }
    // The gold price of a row of the purchase table.
    static int BuyPrice(int row) {
        return TableDataManager::Instance()->m_buyprice.at(static_cast<std::size_t>(row)).buyprice;
    }
    static GameData& Progress() { return Root().m_GameData; }
    static MatchManager& Match() { return *MatchManager::Instance; }
    static Popup_Manager& Hub() { return *Popup_Manager::INSTANCE(); }
    static StageItemManager& Stages() { return StageItemManager::Instance(); }

    // Taps the stage's world-map button, then the start of its goals popup, and waits until
    // the stage is being played.
    void PlayStage(int stage) {
        ASSERT_TRUE(engine::InputDriver::Tap("Stage_" + std::to_string(stage)));
        PassGoals(stage);
    }
    // Starts the stage from its goals popup, which waits for the player.
    void PassGoals(int stage) {
        WaitForPopup(PopupIndex::Mission);
        ASSERT_EQ(Match().m_MatchState, MatchState::PrepareGame) << "play waits for the goals";
        ASSERT_TRUE(Tap(PopupIndex::Mission, "Click_MissionPop"));
        for (int n = 0; n < kCloseFrames && !Playing(stage); ++n) Frames(1);
        ASSERT_TRUE(Playing(stage));
        EXPECT_FALSE(Hub().isPopupAlive(PopupIndex::Mission));
    }
    // Lets a popup's closing animation and its end handler run.
    void Settle() { Frames(kCloseFrames); }
    static constexpr int kCloseFrames = 30;
    static bool Playing(int stage) {
        return MatchManager::Instance != nullptr && Match().m_StageIndex == stage &&
               Match().m_MatchState == MatchState::Playing &&
               Root().GetGameState() == GAMESTATE::ThreeMatch;
    }

    // Ends the stage cleared with the score and waits until the result popup shows.
    void ClearWith(int score) {
        Match().GameScore = score;
        Match().SetMatchState(MatchState::GameClear);
        WaitForPopup(PopupIndex::GameResult);
    }
    void FailBy(FailType reason) {
        Match().m_FailType = reason;
        Match().SetMatchState(MatchState::GameFail);
        WaitForPopup(reason == FailType::ShufflingOver ? PopupIndex::ShuffleOver
                                                       : PopupIndex::GameOver);
    }
    void WaitForPopup(int index) {
        for (int n = 0; n < 40 && !Hub().isPopupAlive(index); ++n) Frames(1);
        ASSERT_TRUE(Hub().isPopupAlive(index)) << "popup " << index;
    }

    static engine::GameObject& Popup(int index) {
        return *Hub().popup_list.at(static_cast<std::size_t>(index));
    }
    static std::string Text(int index, const std::string& path) {
        engine::GameObject* object = Popup(index).FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? object->GetComponent<engine::UILabel>()->text() : "";
    }
    // Text-table row `row` with its "{0}" filled in.
    static std::string Filled(int row, const std::string& value) {
        std::string text = TableDataManager::Instance()->GetLocalizeText(row);
        if (const std::size_t at = text.find("{0}"); at != std::string::npos) {
            text.replace(at, 3, value);
        }
        return text;
    }
    static std::string Path(int index, const std::string& child) {
        return "Popup_Manager/" + Popup(index).name() + "/" + child;
    }
    static bool Tap(int index, const std::string& child) {
        return engine::InputDriver::Tap(Path(index, child));
    }
};
