/*
 * Boots the Threematch scene with the world map, stage, popup, PvP and service modules registered,
 * and runs frames until the game root leaves its Main state. The checks then look at what the
 * start-up left behind: log lines, saved preferences, service flags and the active screen. The
 * rows vary the player and the device language; a new player lands in the first stage and a
 * returning one on the world map.
 */
#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "ServicesTestSupport.h"
#include "TestPorts.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "popups/PopupsShell.h"
#include "pvp/PvpShell.h"
#include "services/AdManager.h"
#include "services/GPGS_Manager.h"
#include "services/ServicesShell.h"
#include "services/Tolvex_Manager.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/UI_Main.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/StageUiShell.h"
#include "stage_ui/UI_ThreeMatch.h"
#include "stage_ui/ports/EndPopupPort.h"
#include "worldmap/WorldMapShell.h"

namespace {

struct StartCase {
    // Becomes part of the test name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // True leaves the saved data empty; false makes the test store a returning player's flags
    // before the boot.
    bool firstPlay;
    const char* language;
};

// The whole start-up with every neighbour of the application root registered.
class StartUpTest : public services_test::ServicesTest,
                    public ::testing::WithParamInterface<StartCase> {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        UI_Main::ScreenHeight = 2400;  // a tall screen fixes the stage camera's scale
        UI_ThreeMatch::isFixScale = false;
        GameManager::StartupWaitScale = 1;
        RegisterWorldMapWithShell();
        RegisterStageUiWithShell();
        RegisterPopupsWithShell();
        RegisterPvpWithShell();
        RegisterServicesWithShell();
        RegisterShellScenes();
        // The stage itself is not part of the start-up.
        test_support::RegisterForTest<MatchPort>(match_);
    }
    void TearDown() override {
        ClearThreematchParts();
        // Static values outlive the fixture, so the screen height and the scale flag are put back
        // for later tests.
        UI_Main::ScreenHeight = 1920;
        UI_ThreeMatch::isFixScale = false;
        ServicesTest::TearDown();
    }

    test_support::IdleMatch match_;

    GameManager& BootAndHandOver() {
        engine::SceneManager::LoadScene("Threematch");
        // Instance is dereferenced on the next line, so the root has to exist by the end of this
        // frame.
        Frames(1);
        GameManager& root = *GameManager::Instance;
        // The limit of 600 frames keeps a stuck start-up from hanging the test; the caller's check
        // of the game state fails instead.
        for (int n = 0; root.GetGameState() == GAMESTATE::Main && n < 600; ++n) Frames(1);
        Frames(60);  // the sign-in waits 0.3 s after the hand-over
        return root;
    }
};

TEST_P(StartUpTest, TheRootsCallsReachTheServices) {
    const StartCase& c = GetParam();
    // Language and saved flags must be in place before the boot, because the start-up acts on
    // them.
    device.language = c.language;
    if (!c.firstPlay) {
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
        SecurityPlayerPrefs::SetBool("Login", true);
    }
    // Opened before the boot so that the sign-in line is not missed.
    test_support::LogCapture log;
    GameManager& root = BootAndHandOver();
    const bool korean = std::string(c.language) == "ko";

    // Exactly one sign-in is expected for new and returning players alike.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[GPGS] sign-in succeeded"), 1);
    EXPECT_TRUE(root.m_GameData.LoginChk);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("Login", false));
    ASSERT_NE(AdManager::Instance, nullptr);
    EXPECT_TRUE(AdManager::Instance->isInit);
    // This service starts for Korean only; with any other language in the rows it ends up disabled
    // instead.
    EXPECT_EQ(Tolvex_Manager::Instance().isInit, korean);
    EXPECT_EQ(Tolvex_Manager::Instance()._isDisable, !korean);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("TOLVEX_LANG", ""), c.language);
    // The value was just read through SecurityPlayerPrefs, yet plain PlayerPrefs has no such key,
    // so it is not stored under its readable name.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TOLVEX_LANG"));
    // SetUp cleared this flag, so a true value comes from the boot on the 2400 high screen.
    EXPECT_TRUE(UI_ThreeMatch::isFixScale);
    EXPECT_NE(engine::GameObject::Find("PVP_Manager"), nullptr);

    if (c.firstPlay) {
        EXPECT_EQ(root.GetGameState(), GAMESTATE::ThreeMatch);
        ASSERT_NE(UI_ThreeMatch::Instance, nullptr);
        // The stage HUD is the screen on show.
        EXPECT_TRUE(UI_ThreeMatch::Instance->ThreeMatch_Obj->activeInHierarchy());
        EXPECT_EQ(TableDataManager::Instance()->currentLanguage,
                  korean ? TableDataManager::Language::KO : TableDataManager::Language::EN);
        // A first start must also leave these entries behind; only their presence is checked, not
        // their values.
        for (const char* key : {"AddFreeDate", "MissionDay", "SuperSaleDay"}) {
            EXPECT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
        }
    } else {
        EXPECT_EQ(root.GetGameState(), GAMESTATE::WorldMap);
        // The stage HUD exists for a returning player too, but stays hidden while the world map is
        // on show. The assertion guards the access below it.
        ASSERT_NE(UI_ThreeMatch::Instance, nullptr);
        EXPECT_FALSE(UI_ThreeMatch::Instance->ThreeMatch_Obj->activeInHierarchy());
    }
}

INSTANTIATE_TEST_SUITE_P(Players, StartUpTest,
                         ::testing::Values(StartCase{"FirstPlayEnglish", true, "en"},
                                           StartCase{"FirstPlayKorean", true, "ko"},
                                           StartCase{"ReturningSignedIn", false, "en"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
