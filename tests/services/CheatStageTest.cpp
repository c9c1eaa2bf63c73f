/*
 * Exercises the cheats at three levels: reading the on/off switch, the button sequence and text
 * inputs of the stage cheat, and the match scene that carries the panel. The main fixture builds a
 * panel by hand around a disabled GameManager, whose save data and switch the cheat works on.
 * Tests press buttons or submit texts, then read the effects back from the preferences, the stage
 * records and the global time scale. Where such a read passes -1 as its default, getting -1 back
 * means that the key was not written.
 */
#include <gtest/gtest.h>

#include <string>

#include "ServicesTestSupport.h"
#include "TestPorts.h"
#include "data/GameDataServices.h"
#include "data/GameData.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/UIInput.h"
#include "services/Cheat.h"
#include "services/CheatPanel.h"
#include "services/CheatStage.h"
#include "shell/CheatMode.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"

namespace {

using Command = CheatStage::CommandID;

// The world map's furthest stage as the save keeps it.
struct SavedProgress : IStageProgress {
    int FurthestOpenStage() const override {
        // Reads the preference on each call, so a stage written by a cheat or a reset counts at
        // once.
        return SecurityPlayerPrefs::GetInt("CurrentStage", 0);
    }
};

class CheatStageTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::GameObject* rootObject = engine::GameObject::Create("GameManager");
        root = rootObject->AddComponent<GameManager>();
        // Only the save data and the cheat switch of the root are wanted, not its start-up.
        root->SetEnabled(false);
        test_support::RegisterForTest<IWorldTable>(*root);
        test_support::RegisterForTest<IStageProgress>(progress);

        left = engine::GameObject::Create("CheatLeft");
        right = engine::GameObject::Create("CheatRight");
        panel = engine::GameObject::Create("CheatStage");
        // Hidden from the start, so that finding it active later shows that the sequence was
        // completed.
        panel->SetActive(false);
        cheat = panel->AddComponent<CheatStage>();
        cheat->LeftButton = left;
        cheat->RightButton = right;
        // The order in which PushCommand() has to see the buttons before the panel opens.
        cheat->Command = {Command::Left, Command::Right, Command::Right};
        engine::GameObject* inputs = engine::GameObject::Create("Inputs");
        cheat->StageInput = inputs->AddComponent<engine::UIInput>();
        cheat->TiemScaleInput = inputs->AddComponent<engine::UIInput>();
    }
    void TearDown() override {
        // The time scale is global; a value set by a cheat would otherwise carry over into later
        // tests.
        engine::Time::SetTimeScale(1);
        ServicesTest::TearDown();
    }

    void Press(engine::GameObject* button) { cheat->PushCommand(button->transform()); }
    // One SubmitCheat() handles both fields, so a test supplies both texts even when it is about
    // one of them.
    void Submit(const char* stage, const char* timeScale) {
        cheat->StageInput->SetValue(stage);
        cheat->TiemScaleInput->SetValue(timeScale);
        cheat->SubmitCheat();
    }

    SavedProgress progress;
    GameManager* root = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
    engine::GameObject* panel = nullptr;
    CheatStage* cheat = nullptr;
};

// Capitals are accepted, as TRUE shows, and a text that is not recognised, such as maybe, counts
// as off.
TEST(CheatModeTest, IsOffUnlessTheSettingSaysOn) {
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"1", true},  {"TRUE", true}, {"on", true},  {"yes", true},   {"", false},
                 {"0", false}, {"off", false}, {"no", false}, {"maybe", false}};
    for (const auto& c : cases) EXPECT_EQ(CheatModeFromText(c.value), c.on) << c.value;

    // nullptr stands for a variable that is not set, which must also read as off.
    services_test::ScopedEnv unset("PELORIN_CHEAT", nullptr);
    EXPECT_FALSE(CheatModeFromEnvironment());
    services_test::ScopedEnv on("PELORIN_CHEAT", "1");
    EXPECT_TRUE(CheatModeFromEnvironment());
}

// With the switch off, presses are not even collected, and a submission leaves preferences, time
// scale and stage records as they were.
TEST_F(CheatStageTest, WithCheatModeOffPressesAndSubmitsChangeNothing) {
    ASSERT_FALSE(root->isCheatModeOn);
    for (auto* button : {left, right, right}) Press(button);
    EXPECT_TRUE(cheat->CommandInput.empty());
    EXPECT_FALSE(panel->activeSelf());

    Submit("11", "2");
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), -1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(root->m_GameData.SSD_GetData(1).BestScore, 0);
}

TEST_F(CheatStageTest, TheUnlockSequenceShowsThePanelWithinOneSecond) {
    root->isCheatModeOn = true;
    for (auto* button : {left, right, right}) Press(button);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(cheat->CommandInput.empty());  // cleared as it is shown

    panel->SetActive(false);
    Press(left);
    Press(right);
    Frames(61);  // more than a second after the first press
    // Arrives 61 frames after Left, just over a second at 60 frames a second. The two earlier
    // presses are dropped and this one starts a new input, so Right alone remains.
    Press(right);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(cheat->CommandInput, std::vector<Command>{Command::Right});

    // Presses of other objects count nothing.
    Press(panel);
    EXPECT_EQ(cheat->CommandInput.size(), 1u);
}

TEST_F(CheatStageTest, SubmittingAStageOpensEveryStageBeforeItWithThreeStars) {
    root->isCheatModeOn = true;
    // Blanks around the number are accepted. Stage 11 is stored as CurrentStage 10; stages 1 to 10
    // each get a record, and stage 11 gets none.
    Submit(" 11 ", "1.5");
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 10);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 100000);
    for (int stage = 1; stage <= 10; ++stage) {
        const SSD record = root->m_GameData.SSD_GetData(stage);
        EXPECT_EQ(record.BestScore, 9999) << stage;
        EXPECT_EQ(record.BestStartCnt, 3) << stage;
        EXPECT_EQ(root->m_GameData.GetBestStarCount(stage), 3) << stage;
    }
    EXPECT_FALSE(root->m_GameData.SSD_Load(11).has_value());
}

TEST_F(CheatStageTest, TextsThatDoNotParseAreRefusedAndStoreNothing) {
    root->isCheatModeOn = true;
    // The rows run in order and share one time scale, so a refused scale leaves the previous row's
    // value: the two empty texts keep the 0.5 set before them. The fields are judged separately:
    // 12x is refused as a stage while its 3 still takes effect. Stage 1 is accepted but has no
    // stage before it, so nothing is stored.
    const struct {
        const char* stage;
        const char* timeScale;
        const char* error;  // logged; nullptr for none
        float scale;        // the time scale afterwards
    } cases[] = {
        {"1", "2", nullptr, 2},
        {"abc", "0.5", "[Stage]Parse Fail : SubmitCheat", 0.5f},
        {"", "", "[Stage]Parse Fail : SubmitCheat", 0.5f},
        {"12x", "3", "[Stage]Parse Fail : SubmitCheat", 3},
        {"99999999999", "1", "[Stage]Parse Fail : SubmitCheat", 1},
        {"602", "1", "[Stage]Out of range : SubmitCheat", 1},
        {"-4", "fast", "[TimeScale]Parse Fail : SubmitCheat", 1},
        {"0", "nan", "[TimeScale]Parse Fail : SubmitCheat", 1},
        {"0", "-1", "[TimeScale]Parse Fail : SubmitCheat", 1},
    };
    for (const auto& c : cases) {
        // A fresh log for each row keeps an earlier row's message from satisfying this one.
        shell_test::LoggedLines log;
        Submit(c.stage, c.timeScale);
        if (c.error != nullptr) {
            EXPECT_TRUE(log.Contains(c.error)) << c.stage << "/" << c.timeScale;
        }
        EXPECT_EQ(engine::Time::timeScale(), c.scale) << c.timeScale;
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), -1) << c.stage;
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), -1) << c.stage;
        EXPECT_FALSE(root->m_GameData.SSD_Load(1).has_value()) << c.stage;
    }
}

TEST_F(CheatStageTest, AResetClearsProgressKeepsTotalsAndLeavesALoadableStore) {
    const std::filesystem::path file = folder / "prefs.db";
    std::filesystem::create_directories(folder);
    // A store on disk, so that closing and reopening it after the reset shows what was really
    // written.
    ASSERT_TRUE(engine::PlayerPrefs::Open(file));
    // The five values differ and none is zero, so a cleared field cannot be mistaken for a kept
    // one.
    SSD played;
    played.BestScore = 4000;
    played.BestStartCnt = 2;
    played.FailCount = 4;
    played.TotalPlayCnt = 9;
    played.TotalClearCnt = 5;
    root->m_GameData.SSD_Save(3, played);
    SecurityPlayerPrefs::SetInt("MyGold", 777);
    SecurityPlayerPrefs::SetInt("CurrentStage", 40);
    SecurityPlayerPrefs::SetBool("ItemCovers1", false);
    SecurityPlayerPrefs::Save();

    // Reset works without cheat mode.
    cheat->OnClickReSet();
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(file));

    const SSD record = root->m_GameData.SSD_GetData(3);
    EXPECT_EQ(record.BestScore, 0);
    EXPECT_EQ(record.BestStartCnt, 0);
    EXPECT_EQ(record.FailCount, 0);
    // The play and clear totals survive, while the best results and the fail count go back to
    // zero.
    EXPECT_EQ(record.TotalPlayCnt, 9);
    EXPECT_EQ(record.TotalClearCnt, 5);
    // Stage 600 was not played here; its record exists because the reset writes one.
    EXPECT_TRUE(root->m_GameData.SSD_Load(600).has_value());

    // A new object, so its values have to come from the store and not from what the root already
    // holds.
    GameData loaded;
    loaded.LoadData_PlayerPrefs(false);
    EXPECT_EQ(loaded.MyGold, 0);
    EXPECT_EQ(loaded.CurrentStage, 0);
    EXPECT_TRUE(loaded.GamePlayFirst);  // "1" is no boolean and reads as its default
    EXPECT_FALSE(loaded.LoginChk);
    // Saved as false above; the reset turns the cover back on.
    EXPECT_TRUE(loaded.CashItemCover[1]);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("myfoodtruckdata", ""), "null");
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("FreeCoinTime", -1), 0);
    // Lets go of the file and returns to a store in memory.
    engine::PlayerPrefs::OpenInMemory();
}

TEST_F(CheatStageTest, TheTestActionsShowAnAdvertAndSetTheTimeScale) {
    auto* actions = engine::GameObject::Create("Cheat")->AddComponent<Cheat>();
    // Instance is set as soon as the component is added, with no frame in between.
    EXPECT_EQ(Cheat::Instance, actions);
    actions->TestCase2(0.25f);
    EXPECT_EQ(engine::Time::timeScale(), 0.25f);
    // No outcome is compared here; the call has to return without throwing.
    actions->TestCase1();
}

// Loads the registered scene instead of building objects by hand, so the panel and the scenes must
// be registered before a test runs.
class CheatPanelTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        RegisterCheatPanel();
        RegisterShellScenes();
        test_support::RegisterForTest<PlatformPort>(platform);
    }
    void TearDown() override {
        // What was registered for the match scene outlives the fixture; without this, later tests
        // that load the scene could get the panel too.
        ClearThreematchParts();
        ServicesTest::TearDown();
    }

    test_support::IdlePlatform platform;
};

TEST_F(CheatPanelTest, TheMatchSceneHasThePanelOnlyInCheatMode) {
    // The off pass comes first, so no panel from the on pass can be left over when its absence is
    // checked.
    for (const char* setting : {"0", "1"}) {
        // Must be in place before LoadScene(), because the scene's GameManager takes isCheatModeOn
        // from this setting as it starts.
        services_test::ScopedEnv cheatMode("PELORIN_CHEAT", setting);
        engine::SceneManager::LoadScene("Threematch");
        // Gives the loaded scene a frame to start up before its objects are looked for.
        Frames(1);
        ASSERT_NE(GameManager::Instance, nullptr);
        const bool on = std::string(setting) == "1";
        EXPECT_EQ(GameManager::Instance->isCheatModeOn, on);
        EXPECT_EQ(engine::GameObject::Find("CheatLeft") != nullptr, on);
        EXPECT_EQ(engine::GameObject::Find("CheatRight") != nullptr, on);
        EXPECT_EQ(Cheat::Instance != nullptr, on);
    }
}

}  // namespace
