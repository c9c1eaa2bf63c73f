/*
 * Drives the three stage boosters through the real HUD, match and input, from the tap on a button
 * to the cells that burst. A booster is first selected, which raises its button above the blocker,
 * and then used on a tapped cell: the count drops and is saved, a scene plays, and the ability
 * fires partway through it. A fake host records the bursts without changing the board. The tests
 * also cover a restart in mid-scene, an empty booster, the rules for pausing and the jelly
 * monster's hint. All of it needs the match in its Wait step, which the fixture reaches before
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../abilities/AbilityFixture.h"
#include "../match/TestStages.h"
#include "TestPorts.h"
#include "abilities/AbilitiesShell.h"
#include "board/items/JellyMon.h"
#include "data/GameData.h"
#include "data/PrefsSecrets.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/core/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"
#include "match/MatchRunner.h"
#include "match/MatchShell.h"
#include "match/view/BoardView.h"
#include "shell/ports/PopupIndex.h"
#include "stage_ui/PopupWidgets.h"
#include "stage_ui/TextRows.h"
#include "stage_ui/UI_ThreeMatch.h"

namespace {

// Records what the HUD asks of the popups instead of opening any. A test sets `open` to pretend
// that a popup is on screen.
struct PushedPopups : test_support::IdlePopups {
    void Popup_Push(int index) override { pushed.push_back(index); }
    void SetItemBuyKind(int kind) override { kinds.push_back(kind); }
    bool IsAnyPopupOpen() const override { return open; }
    std::vector<int> pushed;
    std::vector<int> kinds;
    bool open = false;
};

// A started stage of plain pieces under the real HUD, with the boosters' cells recorded by a
// fake board host instead of bursting.
class BoosterBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Init({.headless = true});
        engine::Tweens::Install();
        input = std::make_unique<engine::InputSystem>();
        // The counts are saved for real when a booster is used, so the store is kept in memory and
        // configured before anything writes to it.
        engine::PlayerPrefs::OpenInMemory();
        SecurityPlayerPrefs::Configure(PrefsSecrets::BuiltIn());
        test_support::RegisterForTest<PopupPort>(popups);
        engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();

        engine::GameObject* root = engine::UITools::CreateRoot();
        hud = engine::UITools::AddChild(*root, "UI_ThreeMatch")->AddComponent<UI_ThreeMatch>();
        hud->m_HudPort = engine::Port<IStageHud>::Register(*hud);
        // Two of the first booster, one of the second and none of the third, which is also the
        // covered one. Tests that tap button 2 with these counts reach the shop path.
        progress.MyItemCnt = {2, 1, 0};
        progress.CashItemCover = {false, false, true};
        // StartUI reads the counts and covers, so the data must be attached before it runs.
        hud->m_GameData = &progress;
        hud->StartUI();

        runner = CreateMatchObject();
        CreateAbilityObject();
        engine::Engine::Step();
        // The host is replaced once the ability object has had its frame, and before the stage
        // starts, so that no ability can reach the real board.
        AbilityManager::Instance->SetHost(&host);
        stage = TestStages::FourColoursWithAMove();
        stage.defaultSpawnLine.fill(true);
        runner->StartGame(stage);
        engine::Engine::Step();
        // Boosters are refused outside the Wait step, so a stage that didn't settle would make the
        // tests fail for the wrong reason.
        ASSERT_EQ(runner->Match().m_StepType, StepType::Wait);
    }
    void TearDown() override {
        // The input system goes before the engine objects its taps are aimed at.
        input.reset();
        engine::Engine::Reset();
        engine::PlayerPrefs::OpenInMemory();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Step();
    }
    // Taps the cell's object on screen, so anything lying over the board can stop it; callers
    // assert on the result for that reason.
    bool TapCell(int x, int y) {
        const Board* cell = runner->Match().GetBoard(x, y);
        return engine::InputDriver::Tap(*runner->View()->CellObject(cell));
    }
    engine::GameObject& Button(int i) const {
        return *hud->List_CashItemButton.at(static_cast<std::size_t>(i));
    }
    // Every widget of the button draws above the blocker (true), or every one below it.
    static bool Raised(const engine::GameObject& button) {
        // Inactive widgets are included, as a hidden label or plus sign must change depth with its
        // button.
        for (const engine::UIWidget* w : button.GetComponentsInChildren<engine::UIWidget>(true)) {
            if (w->depth() <= 1000) return false;
        }
        return true;
    }
    // Not simply the opposite of Raised: a button with widgets on both sides of depth 1000 is
    // neither, so a half-moved button fails both checks.
    static bool Lowered(const engine::GameObject& button) {
        for (const engine::UIWidget* w : button.GetComponentsInChildren<engine::UIWidget>(true)) {
            if (w->depth() > 1000) return false;
        }
        return true;
    }

    test_support::IdleMatchNeighbours neighbours;
    std::unique_ptr<engine::InputSystem> input;
    PushedPopups popups;
    // The HUD holds a pointer to this and the popup port refers to popups, so both are members
    // that outlive the engine reset in TearDown.
    GameData progress;
    FakeHost host;
    UI_ThreeMatch* hud = nullptr;
    MatchRunner* runner = nullptr;
    Stage stage;
};

TEST_F(BoosterBarTest, StageStartShowsCountsPlusSignsAndCovers) {
    EXPECT_EQ(hud->List_CashItemLabel[0]->text(), "2");
    EXPECT_EQ(hud->List_CashItemLabel[1]->text(), "1");
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Only the third booster has a count of 0, so it shows the plus sign where the others show
        // a number.
        const bool none = i == 2;
        EXPECT_EQ(hud->List_CashItemLabel[i]->gameObject().activeSelf(), !none);
        EXPECT_EQ(hud->List_CashItemPlus[i]->activeSelf(), none);
        EXPECT_EQ(hud->CashItemCovers[i]->activeSelf(), progress.CashItemCover[i]);
    }
    hud->TutorialCashItemInit(2);
    EXPECT_FALSE(hud->CashItemCovers[2]->activeSelf());
    EXPECT_TRUE(hud->CashItemEffect[2]->activeSelf()) << "the unlock shows where a cover was";
}

TEST_F(BoosterBarTest, EachBoosterIsUsedOnTheTappedCellAndSavedAtOnce) {
    progress.MyItemCnt = {2, 2, 2};
    // Changing the data doesn't touch the labels; UI_Init redraws them from the new counts.
    hud->UI_Init(3);
    struct Case {
        const char* button;
        int index;
        float sceneDelay;
        std::set<Cell> cells;
        float sceneLength;
    };
    std::set<Cell> cross;
    // Row 4 and column 4 together. The set keeps the shared cell {4,4} once, so the cross has 9 +
    // 9 - 1 = 17 cells.
    for (int i = 0; i < 9; ++i) cross.insert({i, 4}), cross.insert({4, i});
    std::set<Cell> colour;
    // The fake host removes nothing, so the colours read here still hold when the third booster is
    // used.
    const ColorType tapped = runner->Match().GetBoard(4, 4)->m_Item->m_Color;
    for (Board* bd : runner->Match().m_ListBoard) {
        if (bd->m_Item && bd->m_Item->m_Color == tapped) colour.insert({bd->X, bd->Y});
    }
    const std::vector<Case> cases = {
        {"C_Item1", 0, 0.55f, {{4, 4}}, 0.9f},
        {"C_Item2", 1, 0.25f, cross, 0.4f},
        {"C_Item3", 2, 0.35f + 0.9f, colour, 0.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Bursts pile up in the host, so they are cleared to leave only this booster's cells for
        // the comparison.
        host.bursts.clear();
        const auto i = static_cast<std::size_t>(c.index);
        ASSERT_TRUE(engine::InputDriver::Tap(Button(c.index)));
        EXPECT_EQ(hud->SelectCashItem, static_cast<CashItem>(c.index));
        EXPECT_EQ(runner->Match().m_TouchState, TouchState::CashItemUse);
        // The blocker covers the HUD while the booster waits for its cell; the raised button stays
        // above it and can be tapped again.
        EXPECT_TRUE(hud->UI_Block->activeSelf());

        ASSERT_TRUE(TapCell(4, 4));
        EXPECT_EQ(progress.MyItemCnt[i], 1);
        // The default of -1 can't be taken for a real count, so a value that was never saved fails
        // the check.
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem" + std::to_string(i), -1), 1)
            << "saved as soon as the scene starts";
        EXPECT_EQ(hud->List_CashItemLabel[i]->text(), "1");
        EXPECT_EQ(hud->SelectCashItem, CashItem::None);
        EXPECT_EQ(runner->Match().m_TouchState, TouchState::Switching);
        EXPECT_FALSE(hud->UI_Block->activeSelf());
        EXPECT_TRUE(Lowered(Button(c.index)));

        // Stops three frames before the ability is due. For the second booster 0.25 s is 15
        // frames, so the first 12 must pass without a burst.
        Frames(static_cast<int>(c.sceneDelay * 60) - 3);
        EXPECT_TRUE(host.bursts.empty()) << "the ability waits for its moment in the scene";
        // The three frames held back, then 2 s more, enough for the ability to fire and the scene
        // to end before the next booster is tapped.
        Frames(3 + 120);
        const std::vector<Cell> burst = host.BurstCells();
        EXPECT_EQ(std::set<Cell>(burst.begin(), burst.end()), c.cells);
        EXPECT_EQ(hud->CashUseCnt[i], 1) << "counted when the scene has ended";
        const ObjectPool::Pool* scenes =
            ObjectPool::Instance->Find(std::string("PF_Cash_") + (c.index == 0   ? "Hammer"
                                                                  : c.index == 1 ? "Bomb"
                                                                                 : "Thunder"));
        ASSERT_NE(scenes, nullptr);
        // The pool may hold null entries, so each one is tested before use; a copy still active
        // would be a scene that never went back.
        for (const auto& copy : *scenes) EXPECT_FALSE(copy && copy->activeSelf());
    }
    EXPECT_EQ(hud->CashUseTotal(), 3) << "what the stage-end analytics report";
}

// A restart while a booster's scene plays drops the scene and its ability with the old stage.
TEST_F(BoosterBarTest, RestartDuringACutSceneDropsItsAbility) {
    // Just the first two boosters, since the third has none left and would open the shop.
    for (int button : {0, 1}) {
        SCOPED_TRACE(button);
        host.bursts.clear();
        ASSERT_TRUE(engine::InputDriver::Tap(Button(button)));
        ASSERT_TRUE(TapCell(4, 4));
        // Six frames are well inside the wait of both: the ability is due after 33 frames for the
        // first and 15 for the second.
        Frames(6);
        runner->StartGame(stage);
        Frames(120);
        EXPECT_TRUE(host.bursts.empty());
        // The use is counted when the scene ends, so a dropped scene leaves it at 0, although the
        // booster itself has been spent.
        EXPECT_EQ(hud->CashUseCnt[static_cast<std::size_t>(button)], 0);
        // False leaves out inactive sprites, so pooled scenes don't count and a result of 0 means
        // that nothing is on screen.
        EXPECT_EQ(hud->gameObject()
                      .FindChild("CashScenes")
                      ->GetComponentsInChildren<engine::UISprite>(false)
                      .size(),
                  0u);
    }
}

TEST_F(BoosterBarTest, BoosterWithNoneLeftOpensTheShopAndKeepsTheSelection) {
    ASSERT_TRUE(engine::InputDriver::Tap(Button(0)));
    // The first booster is still selected here; a tap on an empty one must open the shop without
    // taking its place.
    ASSERT_TRUE(engine::InputDriver::Tap(Button(2)));
    EXPECT_EQ(popups.pushed, std::vector<int>{PopupIndex::ItemBuy});
    EXPECT_EQ(popups.kinds, std::vector<int>{2}) << "the popup is told which booster it sells";
    EXPECT_EQ(hud->SelectCashItem, CashItem::Hammer);
    EXPECT_TRUE(Raised(Button(0)));
    EXPECT_TRUE(Lowered(Button(2)));
}

TEST_F(BoosterBarTest, SwitchingBoostersLowersTheFirstAndTappingAgainDeselects) {
    ASSERT_TRUE(engine::InputDriver::Tap(Button(0)));
    EXPECT_TRUE(Raised(Button(0)));
    ASSERT_TRUE(engine::InputDriver::Tap(Button(1)));
    EXPECT_EQ(hud->SelectCashItem, CashItem::Bomb);
    EXPECT_TRUE(Lowered(Button(0))) << "the first booster goes back below the blocker";
    EXPECT_TRUE(Raised(Button(1)));

    // Tapping the selected booster a second time cancels it and returns touch to switching pieces.
    ASSERT_TRUE(engine::InputDriver::Tap(Button(1)));
    EXPECT_EQ(hud->SelectCashItem, CashItem::None);
    EXPECT_EQ(runner->Match().m_TouchState, TouchState::Switching);
    EXPECT_FALSE(hud->UI_Block->activeSelf());
    EXPECT_TRUE(Lowered(Button(0)));
    EXPECT_TRUE(Lowered(Button(1)));
    EXPECT_EQ(progress.MyItemCnt, (std::vector<int>{2, 1, 0})) << "nothing was used";
}

TEST_F(BoosterBarTest, BoostersAndPauseWaitForTheWaitStep) {
    // The step is set by hand, so the refusal can be tested without waiting for a real match to
    // run.
    runner->Match().m_StepType = StepType::Matching;
    // Calls the handler by button name and bypasses the input, so the HUD's own checks are tested
    // and not the blocker.
    hud->ButtonClick("C_Item1");
    hud->ButtonClick("Pause");
    EXPECT_EQ(hud->SelectCashItem, CashItem::None);
    EXPECT_TRUE(popups.pushed.empty());

    runner->Match().m_StepType = StepType::Wait;
    hud->ButtonClick("C_Item1");
    hud->ButtonClick("Pause");
    EXPECT_TRUE(popups.pushed.empty()) << "no pause while a booster waits for its cell";
    // The second click deselects the booster, which frees the pause button again.
    hud->ButtonClick("C_Item1");
    ASSERT_TRUE(
        engine::InputDriver::Tap(*hud->gameObject().FindChild("ThreeMatch_Obj/BottomBar/Pause")));
    EXPECT_EQ(popups.pushed, std::vector<int>{PopupIndex::Pause});
}

TEST_F(BoosterBarTest, PauseOpensInTheWaitStepOrBetweenTheClearsPopups) {
    struct Case {
        const char* name;
        StepType step;
        MatchState state;
        bool popupOpen;
        bool boosterSelected;
        bool opens;
    };
    // A pause needs the Wait step with no booster selected, or a cleared stage with no popup open.
    // In the clear the step no longer matters: Matching opens it there but not while playing.
    const Case cases[] = {
        {"waiting", StepType::Wait, MatchState::Playing, false, false, true},
        {"booster waits for its cell", StepType::Wait, MatchState::Playing, false, true, false},
        {"pieces falling", StepType::Matching, MatchState::Playing, false, false, false},
        {"clear, no popup", StepType::Matching, MatchState::GameClear, false, false, true},
        {"clear, result popup open", StepType::Matching, MatchState::GameClear, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups.pushed.clear();
        // A booster can be selected only in the Wait step, so the step is put there first and
        // changed to the one under test afterwards.
        runner->Match().m_StepType = StepType::Wait;
        if (c.boosterSelected) hud->ButtonClick("C_Item1");
        runner->Match().m_StepType = c.step;
        runner->Match().m_MatchState = c.state;
        popups.open = c.popupOpen;
        hud->ButtonClick("Pause");
        EXPECT_EQ(popups.pushed,
                  c.opens ? std::vector<int>{PopupIndex::Pause} : std::vector<int>{});
        // The step, the state and the selection are put back, since all cases share one stage and
        // a selected booster would block the next pause.
        runner->Match().m_StepType = StepType::Wait;
        runner->Match().m_MatchState = MatchState::Playing;
        hud->CashItemSelect(CashItem::None);
    }
}

}  // namespace

namespace {

// A full jelly monster on the HUD's board: tapping it selects it, tapping again drops the
// selection, and a selected monster that takes off puts the hint away.
TEST_F(BoosterBarTest, JellyMonsterSelectionShowsTheBlockerAndItsHintTogether) {
    Board* home = runner->Match().GetBoard(0, 0);
    home->GenItem(ItemType::JellyMon, ColorType::RED, 0, false, false, false);
    // Copying the maximum eat count makes the monster full, which it must be before a tap can
    // select it. The cast relies on GenItem having just placed a JellyMon on this cell.
    static_cast<JellyMon&>(*home->m_Item).CopyJellyMon(JellyMon::MaxEatCnt);
    // The taps build on each other: select, drop, select again, then send the selected monster to
    // {4,4}. Reordering them would change what each tap means.
    const struct {
        int x, y;
        bool shown;
    } taps[] = {{0, 0, true}, {0, 0, false}, {0, 0, true}, {4, 4, false}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(testing::Message() << tap.x << "," << tap.y << " " << tap.shown);
        ASSERT_TRUE(TapCell(tap.x, tap.y));
        // The blocker and the hint are compared after one frame, and both must match the
        // selection.
        Frames(1);
        EXPECT_EQ(hud->UI_Block->activeSelf(), tap.shown);
        EXPECT_EQ(hud->UI_JellyMonText->gameObject().activeSelf(), tap.shown);
    }
    EXPECT_EQ(hud->UI_JellyMonText->text(), PopupWidgets::Text(TextRows::JellyMonSelect));
    // Two empty texts would also compare equal above, so the hint is checked to hold some words.
    EXPECT_FALSE(hud->UI_JellyMonText->text().empty());
}

}  // namespace
