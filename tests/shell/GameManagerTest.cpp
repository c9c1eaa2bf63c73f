#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

#include "ShellTestSupport.h"
#include "TempFolder.h"
#include "data/GameData.h"
#include "TestPorts.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"
#include "engine/view/Graphics.h"
#include "engine/view/Screen.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/UI_Base.h"
#include "shell/UI_Main.h"
#include "shell/ports/ShellPorts.h"

namespace {

// Counts the calls so that a test can tell a real switch, which starts one screen and ends
// another, from a repeated request for the same state.
struct FakeScreen : UI_Base {
    int starts = 0;
    int ends = 0;
    void StartUI() override { ++starts; }
    void EndUI() override { ++ends; }
};

// Stands in for the world map. Setting failInit before Boot makes the stage list step throw, and
// total is the value handed to whoever asks for the current stage.
struct FakeWorldMap : test_support::IdleWorldMap {
    int total = 0;
    int checks = 0;
    bool failInit = false;
    bool nextPlay = false;
    void StageListInit() override {
        // The text matters: a test looks for it in the log line that reports the failed step.
        if (failInit) throw std::runtime_error("stage list broken");
    }
    int TotalnowStage() override { return total; }
    void CheckOnMove() override { ++checks; }
    void SetNextPlayChk(bool v) override { nextPlay = v; }
};

struct FakeMatch : test_support::IdleMatch {
    // The frame number is kept beside the stage so that a test can prove the one-frame gap between
    // the switch of screens and the start of the match.
    std::vector<std::pair<int, int>> started;  // stage, frame
    bool StartGame(int stage) override {
        started.emplace_back(stage, engine::Time::frameCount());
        return true;
    }
};

struct FakePlatform : test_support::IdlePlatform {
    int logins = 0;
    std::string language = "en";
    bool tolvex = false;
    std::string GetLanguage() override { return language; }
    void LoginGPGS() override { ++logins; }
    void TolvexInitialize() override { tolvex = true; }
};

// Lets a test choose whether today is a sale day; the fixture's own timers object is the plain
// idle one.
struct FakeTimers : test_support::IdleTimers {
    bool saleDay = false;
    bool SuperSaleDayChk() const override { return saleDay; }
};

class GameManagerTest : public shell_test::EngineTest {
protected:
    // Every port is registered before any scene is loaded, so the root finds them from its first
    // frame. The registrations refer to objects the fixture owns, which live as long as the test.
    void SetUp() override {
        EngineTest::SetUp();
        test_support::RegisterForTest<WorldMapPort>(*worldMap);
        test_support::RegisterForTest<MatchPort>(*match);
        test_support::RegisterForTest<PlatformPort>(*platform);
        test_support::RegisterForTest<TimerPort>(timers);
        test_support::RegisterForTest<PvpPort>(pvp);
        test_support::RegisterForTest<StageScreenPort>(stageScreen);
        // Runs when the Threematch scene is built, not here, so the screens map stays empty until
        // Boot. The push order fixes the indices: ThreeMatch is 0, WorldMap 1 and CarPort 2, and
        // the start-up test asserts index 1. The lambda captures this fixture, which is why
        // TearDown has to clear the parts.
        AddThreematchPart([this](GameManager& root) {
            for (GAMESTATE s : {GAMESTATE::ThreeMatch, GAMESTATE::WorldMap, GAMESTATE::CarPort}) {
                auto* screen = engine::GameObject::Create("Screen")->AddComponent<FakeScreen>();
                screen->m_GameState = s;
                screens[s] = screen;
                root.m_UIRootInfo.push_back(screen);
            }
        });
        RegisterShellScenes();
        // The scale is a static, so it is set for each test and does not depend on what ran
        // before.
        GameManager::StartupWaitScale = 1;
    }
    void TearDown() override {
        // The registered part holds a pointer to this fixture and must be gone before the fixture
        // is destroyed.
        ClearThreematchParts();
        EngineTest::TearDown();
    }

    GameManager& Boot() {
        // Loading is followed by one frame before Instance is read, since the scene's objects come
        // up during that frame.
        engine::SceneManager::LoadScene("Threematch");
        Frames(1);
        return *GameManager::Instance;
    }

    // Runs frames until the root leaves the title screen; the number of frames run.
    int RunUntilHandOver(GameManager& root, int limit = 600) {
        int n = 0;
        // The limit keeps a start-up that never finishes from hanging the suite; 600 frames are
        // ten seconds at 60 frames a second. Reaching it is not an error here, so callers check
        // the state themselves.
        while (root.GetGameState() == GAMESTATE::Main && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }

    std::shared_ptr<FakeWorldMap> worldMap = std::make_shared<FakeWorldMap>();
    std::shared_ptr<FakeMatch> match = std::make_shared<FakeMatch>();
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
    test_support::IdleTimers timers;
    test_support::IdlePvp pvp;
    test_support::IdleStageScreen stageScreen;
    // Filled by the part registered in SetUp. Looking up a state with no entry would insert a null
    // pointer, so use it only after Boot and only for the three states listed there.
    std::map<GAMESTATE, FakeScreen*> screens;
};

TEST_F(GameManagerTest, StartUpRunsItsStepsInOrderWithAFillingBar) {
    // Marks the player as a returning one, so start-up ends on the world map and not in stage one.
    // The spelling is the stored key and has to stay as it is.
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    shell_test::LoggedLines log;
    GameManager& root = Boot();
    ASSERT_EQ(root.GetGameState(), GAMESTATE::Main);
    ASSERT_EQ(root.m_UIRootInfo[1]->m_GameState, GAMESTATE::WorldMap);

    std::vector<float> fills;
    engine::GameObject* bar = UI_Main::Instance->Progress_bar;
    auto* barSprite = bar->GetComponent<engine::UISprite>();
    ASSERT_NE(barSprite, nullptr);
    while (root.GetGameState() == GAMESTATE::Main && fills.size() < 1000) {
        Frames(1);
        const float fill = barSprite->fillAmount();
        // Only changes are recorded, so the number of entries is the number of distinct bar
        // positions however many frames a step takes: six steps of a sixth plus the empty bar make
        // seven.
        if (fills.empty() || fills.back() != fill) fills.push_back(fill);
    }
    EXPECT_EQ(root.GetGameState(), GAMESTATE::WorldMap);
    EXPECT_EQ(fills.size(), 7u);  // 0, then each sixth up to the full bar
    EXPECT_FLOAT_EQ(fills.back(), 1);
    EXPECT_FALSE(bar->activeSelf());  // hidden when loading ends

    // The expected log prefixes in the order the steps must finish.
    const std::vector<std::string> labels{"2.table1 : ",
                                          "3.table2 : ",
                                          "LoadWorld :::::::: : ",
                                          "GameManager :::::::: : ",
                                          "4.data load : ",
                                          "5.table language : ",
                                          "8.worldmap initilizing : ",
                                          "gpgps_logined"};
    // Index of the next label to be seen. Unrelated lines are passed over, but a step logged too
    // early is missed: if "3.table2" came before "2.table1", the index would stop at 1 and the
    // check below would name the label it still waits for.
    std::size_t at = 0;
    for (const auto& line : log.All()) {
        if (at < labels.size() && line.starts_with(labels[at])) {
            // The last label is a plain login message, so only the lines before it must end with a
            // time.
            if (at + 1 < labels.size()) {
                EXPECT_TRUE(line.ends_with("msec")) << line;
            }
            ++at;
        }
    }
    EXPECT_EQ(at, labels.size()) << "missing from " << labels[std::min(at, labels.size() - 1)];
    // No step runs twice.
    for (const auto& label : labels) {
        // The ordered scan above would pass over a second copy of a label it has already matched,
        // so repeats are counted separately.
        EXPECT_EQ(std::ranges::count_if(log.All(),
                                        [&](const std::string& l) { return l.starts_with(label); }),
                  1)
            << label;
    }
    EXPECT_EQ(screens[GAMESTATE::WorldMap]->starts, 1);
    EXPECT_TRUE(match->started.empty());
}

// No preference is stored, which makes this the first play: the root goes to the match screen, and
// the match itself must wait for the following frame.
TEST_F(GameManagerTest, TheVeryFirstPlayStartsStageOneAFrameAfterTheSwitch) {
    GameManager& root = Boot();
    RunUntilHandOver(root);
    ASSERT_EQ(root.GetGameState(), GAMESTATE::ThreeMatch);
    // Taken right after the loop stops, so it is the frame of the switch; the match is expected at
    // exactly this number plus one.
    const int switched = engine::Time::frameCount();
    EXPECT_TRUE(match->started.empty());
    Frames(1);
    ASSERT_EQ(match->started.size(), 1u);
    EXPECT_EQ(match->started[0], std::make_pair(1, switched + 1));
    EXPECT_TRUE(worldMap->nextPlay);
    EXPECT_EQ(root.m_GameData.MyItemCnt, (std::vector<int>{2, 2, 2}));
    // Leaves time for the login, and for a second one to show up if the login were repeated.
    Frames(30);
    EXPECT_EQ(platform->logins, 1);
    // The default of true makes a key that was never written fail the check.
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("GamePalyFirst", true));
}

TEST_F(GameManagerTest, AReturningPlayerLandsOnTheWorldMapAndAFailingStepDoesNotStopStartUp) {
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    worldMap->failInit = true;
    worldMap->total = 11;
    shell_test::LoggedLines log;
    GameManager& root = Boot();
    RunUntilHandOver(root);
    EXPECT_EQ(root.GetGameState(), GAMESTATE::WorldMap);
    // The line carries the exception's own text, which shows that the error was caught at this
    // step and reported; reaching the world map shows that the remaining steps still ran.
    EXPECT_TRUE(log.Contains("[Process] 8.worldmap initilizing failed: stage list broken"));
    // A first play starts its match one frame after the switch, so five frames are enough to
    // expose an unwanted start.
    Frames(5);
    EXPECT_TRUE(match->started.empty());
}

// The store as the next start finds it: written to its file and opened again.
void ReopenStore(const std::filesystem::path& file) {
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Open(file);
}

TEST_F(GameManagerTest, TheSuperSaleDrawIsReadBackOnTheNextStart) {
    const std::filesystem::path file = test_support::MakeTempFolder() / "prefs.db";
    ASSERT_TRUE(engine::PlayerPrefs::Open(file));
    // Hides the fixture's timers and replaces their registration. This has to happen before Boot,
    // because the draw is made during start-up.
    FakeTimers timers;
    timers.saleDay = true;
    test_support::RegisterForTest<TimerPort>(timers);
    GameManager& root = Boot();
    RunUntilHandOver(root);
    // Without a sale last time, this sale day always draws one.
    EXPECT_TRUE(root.m_GameData.BeforeSuperSale);
    ReopenStore(file);
    // A fresh object knows nothing of the running root, so the flag it reports has come through
    // the reopened file.
    GameData next;
    next.LoadData_PlayerPrefs(false);
    EXPECT_TRUE(next.BeforeSuperSale);
}

// One start: the language already stored, the one the device reports, and whether TolvexInitialize
// must be called. In the cases below that happens exactly when the language that wins is "ko".
struct LanguageCase {
    const char* name;
    const char* stored;  // empty: the first start
    const char* device;
    bool tolvex;
};

class TolvexLanguageTest : public GameManagerTest,
                           public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(TolvexLanguageTest, TheFirstLanguageIsKeptEncipheredAndWins) {
    const LanguageCase& c = GetParam();
    const std::filesystem::path file = test_support::MakeTempFolder() / "prefs.db";
    ASSERT_TRUE(engine::PlayerPrefs::Open(file));
    // An empty case writes nothing at all, so the key is really absent as on a first start and not
    // merely blank.
    if (*c.stored != '\0') SecurityPlayerPrefs::SetString("TOLVEX_LANG", c.stored);
    platform->language = c.device;
    GameManager& root = Boot();
    RunUntilHandOver(root);
    EXPECT_EQ(platform->tolvex, c.tolvex);
    // A stored language beats the device. With "en" stored on a "ko" device the kept value is "en"
    // and Tolvex stays off; with nothing stored the device's "ko" is kept and turns it on.
    const std::string kept = *c.stored != '\0' ? c.stored : c.device;
    ReopenStore(file);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("TOLVEX_LANG", ""), kept);
    // The value was just read through SecurityPlayerPrefs, yet the plain store has no key of this
    // name, so the name itself is not written in clear.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TOLVEX_LANG"));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, TolvexLanguageTest,
    ::testing::Values(LanguageCase{"FirstStartKorean", "", "ko", true},
                      LanguageCase{"FirstStartEnglish", "", "en", false},
                      LanguageCase{"KoreanKeptOnAnEnglishDevice", "ko", "en", true},
                      LanguageCase{"EnglishKeptOnAKoreanDevice", "en", "ko", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, SetGameStateSwitchesScreensAndCamerasOnlyOnChange) {
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    GameManager& root = Boot();
    FakeScreen* map = screens[GAMESTATE::WorldMap];
    FakeScreen* stage = screens[GAMESTATE::ThreeMatch];
    root.SetGameState(GAMESTATE::WorldMap);
    EXPECT_TRUE(root.WorldCamera->activeSelf());
    EXPECT_TRUE(root.m_WorldMap->activeSelf());
    EXPECT_FALSE(UI_Main::Instance->gameObject().activeSelf());
    // Taken after the first switch, so the repeated call below must add exactly one check. Asking
    // for the current state again starts and ends no screen but still calls CheckOnMove.
    const int checks = worldMap->checks;
    root.SetGameState(GAMESTATE::WorldMap);
    EXPECT_EQ(map->starts, 1);
    EXPECT_EQ(map->ends, 0);
    EXPECT_EQ(worldMap->checks, checks + 1);

    root.SetGameState(GAMESTATE::ThreeMatch);
    EXPECT_EQ(map->ends, 1);
    EXPECT_EQ(stage->starts, 1);
    EXPECT_FALSE(root.WorldCamera->activeSelf());
    EXPECT_FALSE(root.m_WorldMap->activeSelf());
    EXPECT_FALSE(map->gameObject().activeSelf());
    EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch));
}

TEST_F(GameManagerTest, TheLogoSceneShowsBothLogosThenLoadsTheMatchScene) {
    engine::SceneManager::LoadScene("logo");
    Frames(1);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "logo");
    EXPECT_NE(engine::GameObject::Find("googlelogo"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("companylogo"), nullptr);
    Frames(54);  // the scene starts a frame after it is built
    EXPECT_NE(engine::GameObject::Find("googlelogo"), nullptr);
    // Frame 1 builds the scene and frame 2 starts it, so 0.9 s, or 54 frames, end on frame 56,
    // which is this one.
    Frames(1);  // 0.9 s
    EXPECT_EQ(engine::GameObject::Find("googlelogo"), nullptr);
    EXPECT_NE(engine::GameObject::Find("companylogo"), nullptr);
    // One second is 60 frames after the start on frame 2, hence frame 62. These five reach frame
    // 61, and the next one changes the scene.
    Frames(5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "logo");
    Frames(1);  // 1.0 s
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Threematch");
    EXPECT_NE(GameManager::Instance, nullptr);
    EXPECT_NE(engine::GameObject::Find("Timechk"), nullptr);  // kept until loading ends
}

TEST_F(GameManagerTest, TheFirstScenePlaysTheLogoMovieThenLoadsTheLogoSceneInRealTime) {
    engine::SceneManager::LoadScene(kFirstScene);
    Frames(1);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), kFirstScene);
    EXPECT_NE(engine::GameObject::Find("LogoMovie"), nullptr);
    // Game time stands still; the wait is in real time.
    engine::Time::SetTimeScale(0);
    Frames(119);  // the scene starts a frame after it is built
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kFirstScene);
    // The scene is still up after 120 frames in all and gone by 123, which brackets a wait of
    // about two seconds and leaves a few frames of slack.
    Frames(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "logo");
    // The scale is set through a static call and not held by the fixture, so it is put back here.
    engine::Time::SetTimeScale(1);
}

// Uses no fixture, so no scene is loaded and no root exists; the answer must be false with a
// logged message and no crash.
TEST(GameManagerStaticTest, EqualCurrentGameStateWithoutARoot) {
    shell_test::LoggedLines log;
    EXPECT_FALSE(GameManager::EqualCurrentGameState(GAMESTATE::Main));
    EXPECT_TRUE(log.Contains("GameManager Instance is NOT Created. CANNOT fount GameState"));
}

// A screen size with the results it must give. Zero sizes mean that the statics keep the zero the
// test wrote before activating the screen. The three other camera sizes fit 3 * height / width +
// 0.65: for 1080 x 2160 that is 6 + 0.65 = 6.65.
struct RatioCase {
    int width, height;
    bool ultra, wide, tablet;
    float cameraSize, rootSize;
};

// The second parameter draws frames on a headless renderer of the case's size while the
// assumed size says otherwise; without it only the assumed size is there to read.
class RatioScaleTest : public shell_test::EngineTest,
                       public ::testing::WithParamInterface<std::tuple<RatioCase, bool>> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        test_support::RegisterForTest<PlatformPort>(platform_);
        test_support::RegisterForTest<StageScreenPort>(stageScreen_);
    }
    void TearDown() override {
        graphics_.reset();
        engine::Screen::Reset();
        // These statics outlive the test, so the size is put back for whatever runs next.
        UI_Main::ScreenWidth = 1080;
        UI_Main::ScreenHeight = 1920;
        EngineTest::TearDown();
    }

    std::unique_ptr<engine::Graphics> graphics_;
    test_support::IdlePlatform platform_;
    test_support::IdleStageScreen stageScreen_;
};

TEST_P(RatioScaleTest, FollowsTheScreenShape) {
    const auto& [c, drawn] = GetParam();
    if (drawn) {
        graphics_ =
            engine::Graphics::Create({.headless = true, .width = c.width, .height = c.height});
        ASSERT_NE(graphics_, nullptr);
        // A square assumed size gives no scaling at all, so the other shapes can pass only if the
        // renderer's size is the one being read.
        UI_Main::ScreenWidth = UI_Main::ScreenHeight = 1000;
    } else {
        UI_Main::ScreenWidth = c.width;
        UI_Main::ScreenHeight = c.height;
    }
    // Statics keep the previous case's results; clearing them also gives the unscaled shapes a
    // known zero to compare with.
    UI_Main::_IsWideRatio = UI_Main::_isUtraWideRatio = false;
    UI_Main::_CameraSize = UI_Main::AdaptiveWideSize = 0;
    auto* object = engine::GameObject::Create("UI_Main");
    // Kept inactive while the anchors are attached, so that the component does its scaling only
    // when it is activated below, with both anchors in place.
    object->SetActive(false);
    auto* title = object->AddComponent<UI_Main>();
    title->Top_Anchor = engine::GameObject::Create("Top", object);
    title->Bottom_Anchor = engine::GameObject::Create("Bottom", object);
    object->SetActive(true);
    EXPECT_EQ(UI_Main::_isUtraWideRatio, c.ultra);
    EXPECT_EQ(UI_Main::_IsWideRatio, c.wide);
    EXPECT_NEAR(UI_Main::_CameraSize, c.cameraSize, 1e-4);
    EXPECT_NEAR(UI_Main::AdaptiveWideSize, c.rootSize, 1e-7);
    EXPECT_FLOAT_EQ(title->Top_Anchor->transform().localScale().x, c.tablet ? 0.8f : 1.0f);
    EXPECT_FLOAT_EQ(title->Bottom_Anchor->transform().localScale().y, c.tablet ? 0.8f : 1.0f);
    EXPECT_FLOAT_EQ(title->BottomAnchorOffset.y, c.tablet ? 0.1f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RatioScaleTest,
    ::testing::Combine(
        ::testing::Values(RatioCase{1080, 2400, true, false, false, 7.31667f, 0.00141193f},
                          RatioCase{1080, 2160, true, false, false, 6.65f, 0.00156493f},
                          RatioCase{1080, 2040, false, true, false, 6.31667f, 0.00164142f},
                          RatioCase{1080, 1920, false, false, false, 0, 0},
                          RatioCase{1536, 2048, false, false, true, 0, 0},
                          RatioCase{1000, 1000, false, false, false, 0, 0}),
        ::testing::Bool()));

}  // namespace
