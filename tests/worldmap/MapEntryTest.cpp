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
    static float ListY() { return Stages().m_Scroll->transform().localPosition().y; }
};

struct RateCase {
    int total;
    int index;
    bool due;
};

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

TEST_F(MapEntryTest, EnteringAtStage26OpensTheRatingOnceAndMovesItsIndex) {
    BootToWorldMap(25);
    EXPECT_EQ(popups_.pushed, std::vector<int>{UI_WorldMap::RatingPop});
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("raterecodeIndex", -1), 75);
    EXPECT_TRUE(GameManager::Instance->m_ratepopchk);
    // Once per run.
    popups_.pushed.clear();
    ReenterMap(*GameManager::Instance);
    EXPECT_TRUE(popups_.pushed.empty());
}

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
    EXPECT_FALSE(mapPopups_.adPending);
}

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

TEST_F(MapEntryTest, GoldCountsUpInTheStepsOfItsAmount) {
    GameManager& root = BootToWorldMap(2);
    WorldMapUI& hud = *WorldMapUI::instance;
    root.m_GameData.MyGold = 1000;
    hud.GoldSetting(99);
    EXPECT_FALSE(root.m_isTouch);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 1099);
    hud.AddMyGold();
    Frames(5);
    // Steps of 20 overshoot by one before the last frame settles on the total.
    EXPECT_EQ(hud.MyGold_Stage->text(), "1100");
    Frames(1);
    EXPECT_EQ(hud.MyGold_Stage->text(), "1,099");
    EXPECT_TRUE(root.m_isTouch);
    EXPECT_EQ(WorldMapUI::GoldStep(5000), 200);
    EXPECT_EQ(WorldMapUI::GoldStep(5001), 1000);
}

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

TEST_F(MapEntryTest, TheListScrollsByWheelAndByDragAndSnapsToARow) {
    BootToWorldMap(2);
    const float start = ListY();
    const engine::Vector2 centre =
        engine::InputDriver::ScreenPointOf(*Cell(2)->gameObject().parent()).value();
    engine::InputDriver::MoveTo(centre);
    Frames(1);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -3;
    wheel.wheel.preciseY = -3;
    SDL_PushEvent(&wheel);
    Frames(90);
    const float wheeled = ListY();
    EXPECT_GT(wheeled, start + 200);
    // Momentum ends on a snap position (the spring stops within a tenth of a unit).
    EXPECT_NEAR(wheeled, Stages().GetSnapPosition(wheeled), 0.2f);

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
    EXPECT_NE(Cell(3), nullptr);
}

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
