/*
 * Exercises what the player meets on entering the world map: which popup opens, what the HUD
 * shows, how gold counts up, what the menu buttons do and how the stage list scrolls and snaps. A
 * test boots the map with the zero-based index of the furthest opened stage, changes the game data
 * or the recording ports, then enters again or presses a button. Effects that take time are
 * awaited by running a fixed number of frames.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "WorldMapFixture.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "worldmap/UI_WorldMap.h"

namespace {

using worldmap_test::WorldMapFixture;

class MapEntryTest : public WorldMapFixture {
protected:
    // The list scrolls by moving its own transform, so this y is the scroll position; it grows
    // towards later stages.
    static float ListY() { return Stages().m_Scroll->transform().localPosition().y; }
};

// One row of the rating rule: the total of cleared stages, the saved index and whether the popup
// is due.
struct RateCase {
    int total;
    int index;
    bool due;
};

// The pairs sit on the edges of the rule. With index 25 the rating is due at 25, 47 and 65 but not
// at 24, 48 or 64; with index 75 a total of 47 is too early and 75 is enough.
TEST(RatingRuleTest, TheRatingComesAtItsStagesOnly) {
    const RateCase cases[] = {
        {24, 25, false}, {25, 25, true}, {47, 25, true}, {47, 75, false},  {48, 25, false},
        {64, 25, false}, {65, 25, true}, {75, 75, true}, {149, 149, true}, {200, 175, false},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " / " << c.index);
        EXPECT_EQ(UI_WorldMap::RatingDue(c.total, c.index), c.due);
    }
}

// Index 25 stands for stage 26. Opening the popup moves the saved index on to 75, and the flag in
// the game manager keeps a second entry in the same run from asking again.
TEST_F(MapEntryTest, EnteringAtStage26OpensTheRatingOnceAndMovesItsIndex) {
    BootToWorldMap(25);
    EXPECT_EQ(popups_.pushed, std::vector<int>{UI_WorldMap::RatingPop});
    // The default of -1 makes a missing key fail the check instead of passing as a real value.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("raterecodeIndex", -1), 75);
    EXPECT_TRUE(GameManager::Instance->m_ratepopchk);
    // Once per run.
    popups_.pushed.clear();
    ReenterMap(*GameManager::Instance);
    EXPECT_TRUE(popups_.pushed.empty());
}

// The total is raised to 25 after a boot at 2, so the rating, the advert and the offer could all
// claim this entry. The daily reward wins, and the rating's index is still unsaved, so its turn is
// not used up.
TEST_F(MapEntryTest, APendingDailyRewardIsTheOnlyPopupOfTheEntry) {
    GameManager& root = BootToWorldMap(2);
    popups_.pushed.clear();
    root.dailyrewardchk = true;
    mapPopups_.adPending = true;
    mapPopups_.offerDue = true;
    Stages().TotalnowStage = 25;
    ReenterMap(root);
    EXPECT_EQ(popups_.pushed, std::vector<int>{UI_WorldMap::DailyRewardPop});
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("raterecodeIndex", -1), -1);
}

// The count goes from 7 to 8 in memory and the saved value must be the same 8; saving before
// counting would store 7.
TEST_F(MapEntryTest, TheAdsFreeOfferCountIsSavedAfterCounting) {
    GameManager& root = BootToWorldMap(12);
    popups_.pushed.clear();
    root.m_GameData.AdsFreeDisplayCnt = 7;
    mapPopups_.adPending = true;
    mapPopups_.offerDue = true;
    ReenterMap(root);
    EXPECT_EQ(popups_.pushed, std::vector<int>{UI_WorldMap::AdsFreePop});
    EXPECT_EQ(root.m_GameData.AdsFreeDisplayCnt, 8);
    // A restart reads the count the offer reached, so the cap holds.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("Addfreepopupcnt", -1), 8);
    // The offer uses up the pending advert, so the same advert can't bring another offer on the
    // next entry.
    EXPECT_FALSE(mapPopups_.adPending);
}

// Index 19 is stage 20, where the block covers the switch button; index 20 is stage 21, where the
// two change places.
TEST_F(MapEntryTest, TheHudShowsProgressAndCoversPvpBelowStage21) {
    GameManager& root = BootToWorldMap(19);
    WorldMapUI& hud = *WorldMapUI::instance;
    root.m_GameData.MyGold = 12345;
    root.m_GameData.MyStar = 31;
    ReenterMap(root);
    EXPECT_EQ(hud.MyGold_Stage->text(), "12,345");
    EXPECT_EQ(hud.MyStar->text(), "31");
    EXPECT_FALSE(hud.StageSwitchButton->activeSelf());
    EXPECT_TRUE(hud.StageSwitchBlock->activeSelf());
    Stages().TotalnowStage = 20;
    ReenterMap(root);
    EXPECT_TRUE(hud.StageSwitchButton->activeSelf());
    EXPECT_FALSE(hud.StageSwitchBlock->activeSelf());
}

// The ads-free button is read again on each entry: start-up settles the reward-points client
// after the screen is built, and a purchase hides the button for good.
TEST_F(MapEntryTest, TheAdsFreeButtonIsReadAgainOnEachEntry) {
    GameManager& root = BootToWorldMap(5);
    WorldMapUI& hud = *WorldMapUI::instance;
    // Hidden by hand, so that a pass proves the entry itself set the button again.
    hud.ADFreeObj->SetActive(false);
    ReenterMap(root);
    EXPECT_TRUE(hud.ADFreeObj->activeSelf());
    SecurityPlayerPrefs::SetBool("addfreechk", true);
    ReenterMap(root);
    EXPECT_FALSE(hud.ADFreeObj->activeSelf());
}

// The total is saved at once, before the count-up starts, so leaving in the middle loses no gold.
// Touch stays blocked from the setting of the gold until the last frame of the count.
TEST_F(MapEntryTest, GoldCountsUpInTheStepsOfItsAmount) {
    GameManager& root = BootToWorldMap(2);
    WorldMapUI& hud = *WorldMapUI::instance;
    root.m_GameData.MyGold = 1000;
    hud.GoldSetting(99);
    EXPECT_FALSE(root.m_isTouch);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 1099);
    hud.AddMyGold();
    // Five steps of 20 take the label from 1000 to 1100. While counting it shows plain digits; the
    // thousands separator comes with the final value.
    Frames(5);
    // Steps of 20 overshoot by one before the last frame settles on the total.
    EXPECT_EQ(hud.MyGold_Stage->text(), "1100");
    Frames(1);
    EXPECT_EQ(hud.MyGold_Stage->text(), "1,099");
    EXPECT_TRUE(root.m_isTouch);
    // The step depends on the amount added, and 5000 is the last amount that uses 200.
    EXPECT_EQ(WorldMapUI::GoldStep(5000), 200);
    EXPECT_EQ(WorldMapUI::GoldStep(5001), 1000);
}

// Adding 5000 in steps of 200 takes 25 frames, so 90 frames leave room for the animation that runs
// before the count.
TEST_F(MapEntryTest, TheGoldRewardAnimationEndsInTheCountUp) {
    GameManager& root = BootToWorldMap(2);
    WorldMapUI& hud = *WorldMapUI::instance;
    root.m_GameData.MyGold = 1000;
    hud.GoldSetting(5000);
    EXPECT_TRUE(hud.dailyrewardgold->activeSelf());
    Frames(90);
    EXPECT_FALSE(hud.dailyrewardgold->activeSelf());
    EXPECT_EQ(hud.MyGold_Stage->text(), "6,000");
    EXPECT_TRUE(root.m_isTouch);
}

// One button press: the level set beforehand and the popups expected from it.
struct MenuCase {
    const char* button;
    int missionLevel;
    std::vector<int> pushed;  // with touch allowed
    bool anyTime;             // answers while touch is blocked too
};

// Names go straight to the handler instead of through taps, so its own touch check is what gets
// tested. The level matters in the missionicon rows: 4 opens the special mission, 5 the reward and
// 6 nothing.
TEST_F(MapEntryTest, MenuButtonsPushTheirPopups) {
    const MenuCase cases[] = {
        {"goldplus", 0, {WorldMapUI::GoldShopPop}, false},
        {"missionicon", 4, {WorldMapUI::SpecialMissionPop}, false},
        {"missionicon", 5, {WorldMapUI::MissionRewardPop}, false},
        {"missionicon", 6, {}, false},
        {"freecoinlist", 0, {WorldMapUI::FreeRewardListPop}, false},
        {"package1", 0, {WorldMapUI::SpecialPackagePop}, false},
        {"package2", 0, {WorldMapUI::SpecialPackagePop}, false},
        {"Share_icon", 0, {WorldMapUI::SharePop}, false},
        {"OnClickCharacterIcon", 0, {WorldMapUI::CharacterPop}, true},
        {"clickCheatPopup", 0, {WorldMapUI::CheatPop}, true},
    };
    GameManager& root = BootToWorldMap(2);
    WorldMapUI& hud = *WorldMapUI::instance;
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " at mission level " << c.missionLevel);
        root.m_GameData.NowMissionLevel = c.missionLevel;
        for (const bool touch : {true, false}) {
            root.m_isTouch = touch;
            popups_.pushed.clear();
            hud.OnButton(c.button);
            // The condition groups as (touch || c.anyTime), so a blocked press expects an empty
            // list unless the button answers at any time.
            EXPECT_EQ(popups_.pushed, touch || c.anyTime ? c.pushed : std::vector<int>{});
        }
    }
    // The loop ends with touch blocked, so it is given back here.
    root.m_isTouch = true;
}

// Both recorders are emptied on each pass. A single false in the list is one call that hides the
// banner; with adverts removed no banner call is expected at all.
TEST_F(MapEntryTest, MoreGamesOpensTheMakersPageAndHidesTheBannerUnlessAdsFree) {
    GameManager& root = BootToWorldMap(2);
    for (const bool adsFree : {false, true}) {
        SCOPED_TRACE(adsFree);
        root.m_GameData.AdsFreeChk = adsFree;
        adverts_.moreGamesOpened = 0;
        adverts_.banners.clear();
        ASSERT_TRUE(engine::InputDriver::Tap("MoreGameClick"));
        Frames(1);
        EXPECT_EQ(adverts_.moreGamesOpened, 1);
        EXPECT_EQ(adverts_.banners, adsFree ? std::vector<bool>{} : std::vector<bool>{false});
    }
}

// Each counter's label sits in a parent object, and the mode switches that parent, so the parent's
// state is checked and not the label's. Going to PVP and back shows that the switch undoes itself.
TEST_F(MapEntryTest, EachModeShowsItsOwnObjects) {
    BootToWorldMap(25);
    WorldMapUI& hud = *WorldMapUI::instance;
    engine::GameObject* stars = hud.MyStar->gameObject().parent();
    engine::GameObject* stamina = hud.MyStemina->gameObject().parent();
    ASSERT_NE(stars, nullptr);
    ASSERT_NE(stamina, nullptr);
    EXPECT_TRUE(stars->activeSelf());
    EXPECT_FALSE(stamina->activeSelf());
    hud.SetMainStateToPVP();
    EXPECT_FALSE(stars->activeSelf());
    EXPECT_TRUE(stamina->activeSelf());
    EXPECT_FALSE(hud.freecoin->activeSelf());
    hud.SetMainStateToStage();
    EXPECT_TRUE(stars->activeSelf());
    EXPECT_FALSE(stamina->activeSelf());
}

// Two guards are checked: the button is hidden, and the handler ignores the name even when called
// directly.
TEST_F(MapEntryTest, TheAdvertDebuggerAnswersInCheatModeOnly) {
    GameManager& root = BootToWorldMap(2);
    WorldMapUI& hud = *WorldMapUI::instance;
    root.isCheatModeOn = false;
    ReenterMap(root);
    EXPECT_FALSE(hud.MaxDebugButton->activeSelf());
    hud.OnButton("OnClickMaxDebug");
    EXPECT_EQ(adverts_.debuggerOpened, 0);

    root.isCheatModeOn = true;
    ReenterMap(root);
    ASSERT_TRUE(hud.MaxDebugButton->activeSelf());
    ASSERT_TRUE(engine::InputDriver::Tap("OnClickMaxDebug"));
    Frames(1);
    EXPECT_EQ(adverts_.debuggerOpened, 1);
}

// A scroll position asked for and the resting position expected for it.
struct SnapCase {
    float position;
    float snapped;
};

// The ends agree with the sizes: 460 - 100 - 16 = 344 at the top and 74 x 200 - 100 - 460 + 16 =
// 14256 at the bottom. Between them 1000, 1130 and 1199 lie in the same row of 200 and all rest at
// 1130, so snapping goes by the row a position falls in, not by the nearest stop.
TEST_F(MapEntryTest, SnapPositionsSitOnRowsWithinTheListsEnds) {
    BootToWorldMap(2);
    StageItemManager& stages = Stages();
    // A 920-unit clip with a softness of 16 over rows of 200, 73 rows of stages and one more.
    EXPECT_FLOAT_EQ(stages.m_ScrollPanelHeight, 920);
    EXPECT_FLOAT_EQ(stages.m_ScrollMinPosition, 344);
    EXPECT_FLOAT_EQ(stages.m_ScrollMaxPosition, 14256);
    const SnapCase cases[] = {
        {-500, 344},  {0, 344},       {1000, 1130},  {1130, 1130},
        {1199, 1130}, {14300, 14256}, {1e6f, 14256},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_FLOAT_EQ(stages.GetSnapPosition(c.position), c.snapped);
    }
}

TEST_F(MapEntryTest, AViewLeftBetweenRowsComesToRestOnARow) {
    BootToWorldMap(40);
    engine::UIScrollView& scroll = *Stages().m_Scroll;
    // Lets any movement left from the entry finish before the list is shifted.
    Frames(30);
    // Moved without momentum, as a drag let go while the pointer stood still.
    scroll.MoveRelative({0, 77, 0});
    const float moved = ListY();
    // The shift has no momentum to run out, so the test makes the stop call itself, after checking
    // that a handler is set.
    ASSERT_TRUE(scroll.onStoppedMoving);
    scroll.onStoppedMoving();
    Frames(90);
    EXPECT_NE(ListY(), moved);
    EXPECT_NEAR(ListY(), Stages().GetSnapPosition(ListY()), 0.2f);
}

TEST_F(MapEntryTest, TheListScrollsByWheelAndByDragAndSnapsToARow) {
    BootToWorldMap(2);
    const float start = ListY();
    // The pointer has to be over the list for the wheel to reach it, so the spot is taken from the
    // row that holds stage 2.
    const engine::Vector2 centre =
        engine::InputDriver::ScreenPointOf(*Cell(2)->gameObject().parent()).value();
    engine::InputDriver::MoveTo(centre);
    Frames(1);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // A negative wheel value scrolls on to later stages, which raises the position by more than
    // one row.
    wheel.wheel.y = -3;
    wheel.wheel.preciseY = -3;
    SDL_PushEvent(&wheel);
    Frames(90);
    const float wheeled = ListY();
    EXPECT_GT(wheeled, start + 200);
    // Momentum ends on a snap position (the spring stops within a tenth of a unit).
    EXPECT_NEAR(wheeled, Stages().GetSnapPosition(wheeled), 0.2f);

    // Dragging towards a larger screen y moves the list back to earlier stages.
    engine::InputDriver::Drag(centre, {centre.x, centre.y + 300});
    Frames(90);
    EXPECT_LT(ListY(), wheeled);

    // Far from the newest stage, the button back to it shows; it scrolls back.
    Stages().ScrollToStage(200, false);
    Frames(2);
    ASSERT_TRUE(WorldMapUI::instance->MyPosition->activeSelf());
    ASSERT_TRUE(engine::InputDriver::Tap("MyPosition"));
    Frames(120);
    EXPECT_FALSE(WorldMapUI::instance->MyPosition->activeSelf());
    // Index 2 makes stage 3 the newest, so its cell is there again once the view is back.
    EXPECT_NE(Cell(3), nullptr);
}

// The icon is hidden, so the handler is called by name. The switch must also clear the new-stage
// flag and hide the map's own object, not just change the state.
TEST_F(MapEntryTest, TheCarPortButtonSwitchesToTheCarPortScreen) {
    GameManager& root = BootToWorldMap(2);
    UI_WorldMap& map = *UI_WorldMap::Instance;
    ASSERT_NE(map.carporticon, nullptr);
    EXPECT_FALSE(map.carporticon->activeSelf()) << "the car port is dormant";
    root.newstageclear = true;
    WorldMapUI::instance->OnButton("openCarPort");
    EXPECT_EQ(root.GetGameState(), GAMESTATE::CarPort);
    EXPECT_FALSE(root.newstageclear);
    EXPECT_FALSE(map.gameObject().activeSelf());
    const engine::GameObject* carport = engine::GameObject::Find("UI_CarPort");
    ASSERT_NE(carport, nullptr);
    EXPECT_TRUE(carport->activeSelf());
}

}  // namespace
