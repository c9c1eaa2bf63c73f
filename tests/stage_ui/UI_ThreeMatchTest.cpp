#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "TestPorts.h"
#include "data/stage/Stage.h"
#include "engine/base/Port.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/view/Camera.h"
#include "match/MatchManager.h"
#include "match/MatchRunner.h"
#include "match/MatchShell.h"
#include "match/mission/MissionManager.h"
#include "match/ports/IStageHud.h"
#include "match/view/BoardView.h"
#include "stage_ui/GoalItem.h"
#include "stage_ui/UI_ThreeMatch.h"

namespace {

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Init({.headless = true});
        engine::GameObject* root = engine::UITools::CreateRoot();
        hud = engine::UITools::AddChild(*root, "UI_ThreeMatch")->AddComponent<UI_ThreeMatch>();
        hud->m_HudPort = engine::Port<IStageHud>::Register(*hud);
        hud->StartUI();
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Step();
    }
    std::string Text(const std::string& path) const {
        engine::GameObject* object = hud->gameObject().FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? object->GetComponent<engine::UILabel>()->text() : "";
    }
    GoalItem& Goal(int i) const { return *hud->m_ListGoalItem.at(static_cast<std::size_t>(i)); }

    test_support::IdleMatchNeighbours neighbours;
    UI_ThreeMatch* hud = nullptr;
};

TEST_F(HudTest, LabelsShowTitleMovesAndScore) {
    hud->UI_Init(12);
    EXPECT_EQ(Text("ThreeMatch_Obj/Stage"), "LEVEL 12");
    hud->UI_Init(10003);
    EXPECT_EQ(Text("ThreeMatch_Obj/Stage"), "LEVEL S3");
    hud->MoveLimitSetting(17);
    EXPECT_EQ(Text("ThreeMatch_Obj/MoveLabel"), "17");
    hud->ScoreUIInit(100, 200, 400);
    EXPECT_EQ(Text("ThreeMatch_Obj/ScoreLabel"), "0");
    hud->ScoreUpdate(1234);
    Frames(10);
    EXPECT_EQ(Text("ThreeMatch_Obj/ScoreLabel"), "1234");
    EXPECT_FLOAT_EQ(hud->MoveLabel->transform().localScale().x, 1.0f) << "pulse ends at scale 1";
}

TEST_F(HudTest, GoalsShowIconsCountsAndACheckWhenDone) {
    const std::vector<MissionInfo> goals = {{MissionType::OrderN, MissionKind::Red, 12},
                                            {MissionType::OrderS, MissionKind::TimeBomb, 3},
                                            {MissionType::Food, MissionKind::Parfait, 4}};
    hud->MissionInit(goals);
    const std::vector<std::string> sprites = {"item_01", "Mission_TimeBomb", "Food_04"};
    const float xs[] = {-60, 0, 60};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Goal(i).gameObject().activeSelf());
        EXPECT_EQ(Goal(i).Icon->spriteName(), sprites[static_cast<std::size_t>(i)]);
        EXPECT_FLOAT_EQ(Goal(i).transform().localPosition().x, xs[i]);
    }
    EXPECT_FALSE(Goal(3).gameObject().activeSelf());
    EXPECT_EQ(Text("ThreeMatch_Obj/GoalRoot/Goal0/Count"), "12");

    hud->MissionUpdate(1, {MissionType::OrderS, MissionKind::TimeBomb, 0});
    EXPECT_FALSE(Goal(1).CountLabel->gameObject().activeSelf());
    EXPECT_TRUE(Goal(1).Check->gameObject().activeSelf());

    hud->MissionInit({goals[0]});
    EXPECT_FLOAT_EQ(Goal(0).transform().localPosition().x, 0);
    EXPECT_FALSE(Goal(1).gameObject().activeSelf());
}

TEST_F(HudTest, GoalSpriteNamesCoverEveryKind) {
    EXPECT_EQ(GoalItem::GetMissionSpriteName(0), "");
    EXPECT_EQ(GoalItem::GetMissionSpriteName(6), "item_06");
    EXPECT_EQ(GoalItem::GetMissionSpriteName(21), "Mission_LB");
    EXPECT_EQ(GoalItem::GetMissionSpriteName(40), "");
    EXPECT_EQ(GoalItem::GetMissionSpriteName(41), "panel_Stele");
    EXPECT_EQ(GoalItem::GetMissionSpriteName(42), "");
    EXPECT_EQ(GoalItem::GetNormalSpriteName(3), "item_03");
    EXPECT_EQ(GoalItem::GetNormalSpriteName(7), "");
}

TEST_F(HudTest, StarsLightAndTheGaugeFillsByTheStarScores) {
    hud->ScoreUIInit(100, 200, 400);
    // Gauge length from the first to the third mark: (103 - 3) + 103.
    const float length = 203;
    EXPECT_FLOAT_EQ(hud->Score_trm[0]->transform().localPosition().x, length * 0.25f - 100);
    EXPECT_FLOAT_EQ(hud->Score_trm[1]->transform().localPosition().x, length * 0.5f - 100);
    struct Case {
        int score;
        bool star1, star2, star3;
    };
    const Case table[] = {{50, false, false, false},
                          {100, true, false, false},
                          {399, true, true, false},
                          {400, true, true, true},
                          {900, true, true, true}};
    for (const Case& c : table) {
        hud->ScoreUIInit(100, 200, 400);
        hud->ScoreUpdate(c.score);
        EXPECT_EQ(hud->Stars[0]->activeSelf(), c.star1) << c.score;
        EXPECT_EQ(hud->Stars[1]->activeSelf(), c.star2) << c.score;
        EXPECT_EQ(hud->Stars[2]->activeSelf(), c.star3) << c.score;
        const float fill = std::min(1.0f, c.score / 400.0f * length / 206.0f);
        EXPECT_NEAR(hud->ScoreGauge->fillAmount(), fill, 1e-5f) << c.score;
    }
    hud->ScoreUIInit(0, 0, 0);
    hud->ScoreUpdate(500);
    EXPECT_FALSE(hud->Stars[0]->activeSelf());
    EXPECT_FLOAT_EQ(hud->ScoreGauge->fillAmount(), 0);
}

TEST_F(HudTest, AdvertMovesCountUpOneByOneThenCallBack) {
    hud->MoveLimitSetting(4);
    int called = 0;
    hud->CO_ADMoveLimitSetting(4, 3, [&] { ++called; });
    EXPECT_EQ(Text("ThreeMatch_Obj/MoveLabel"), "4");
    Frames(35);
    EXPECT_EQ(Text("ThreeMatch_Obj/MoveLabel"), "5");
    EXPECT_EQ(called, 0);
    Frames(70);
    EXPECT_EQ(Text("ThreeMatch_Obj/MoveLabel"), "7");
    EXPECT_EQ(called, 1);
}

TEST_F(HudTest, FlightLandsOnItsGoalAndACancelledOneNever) {
    hud->MissionInit({{MissionType::OrderN, MissionKind::Blue, 5}});
    int landed = 0;
    hud->GetMissionItemAnim({0, 8}, 0, MissionKind::Blue, 0, false, [&] { ++landed; });
    engine::GameObject* flights = hud->gameObject().FindChild("GoalFlights");
    ASSERT_NE(flights, nullptr);
    EXPECT_EQ(flights->childCount(), 1u);
    Frames(5);
    EXPECT_EQ(landed, 0);
    Frames(120);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(flights->childCount(), 0u);

    hud->GetMissionItemAnim({0, 8}, 0, MissionKind::Blue, 0, true, [&] { ++landed; });
    hud->GetMissionItemAnim_Stele({3, 3}, 0, MissionKind::Stele, 1, true, 3, [&] { ++landed; });
    Frames(3);
    hud->CancelMissionItemAnims();
    Frames(200);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(flights->childCount(), 0u);
}

TEST_F(HudTest, FlightsStartOverTheirCellOnTheScreen) {
    engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    MatchRunner* runner = CreateMatchObject();
    Stage stage;
    stage.appearColor.fill(true);
    for (auto& cell : stage.panels) cell.listinfo.push_back({PanelType::Default_Full, 1, 0, ""});
    runner->StartGame(stage);
    engine::GameObject* flights = hud->gameObject().FindChild("GoalFlights");
    ASSERT_NE(flights, nullptr);
    const engine::Camera* ui = engine::UITools::CameraOf(*hud->gameObject().parent());
    for (GoalFlightSource cell :
         {GoalFlightSource{0, 0}, GoalFlightSource{8, 8}, GoalFlightSource{6, 2}}) {
        SCOPED_TRACE(std::to_string(cell.x) + "," + std::to_string(cell.y));
        const engine::Vector2 at = hud->CellToHud(cell);
        const engine::Vector3 start =
            ui->WorldToScreenPoint(flights->transform().TransformPoint({at.x, at.y, 0}));
        const auto board = engine::InputDriver::ScreenPointOf(
            *runner->View()->CellObject(runner->Match().GetBoard(cell.x, cell.y)));
        ASSERT_TRUE(board);
        EXPECT_NEAR(start.x, board->x, 1.0f);
        EXPECT_NEAR(start.y, board->y, 1.0f);
    }
}

// The goal keeper drives the HUD through the match engine's port.
TEST_F(HudTest, GoalCountsFollowTheKeeperAndARestartDropsOldFlights) {
    MissionManager keeper;
    Stage stage;
    stage.limit_Move = 6;
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 2}};
    Stage played = stage;
    keeper.MissionSetting(played);
    EXPECT_EQ(Text("ThreeMatch_Obj/MoveLabel"), "6");
    EXPECT_EQ(Text("ThreeMatch_Obj/GoalRoot/Goal0/Count"), "2");

    keeper.MoveLimitApply();
    EXPECT_EQ(Text("ThreeMatch_Obj/MoveLabel"), "5");
    EXPECT_TRUE(hud->MoveWarningObj->activeSelf());

    keeper.MissionApply({4, 4}, MissionType::OrderN, MissionKind::Red);
    EXPECT_EQ(Text("ThreeMatch_Obj/GoalRoot/Goal0/Count"), "2") << "until the piece arrives";
    Frames(150);
    EXPECT_EQ(Text("ThreeMatch_Obj/GoalRoot/Goal0/Count"), "1");

    keeper.MissionApply({4, 4}, MissionType::OrderN, MissionKind::Red);
    keeper.RestartSession();
    played = stage;
    keeper.MissionSetting(played);
    Frames(150);
    EXPECT_EQ(Text("ThreeMatch_Obj/GoalRoot/Goal0/Count"), "2");
    EXPECT_EQ(keeper.List_MsInfo_UI[0].count, 2);
}

// The ways a stage's generation ends while one of its goal pieces is in the air.
struct StageEnd {
    const char* name;
    std::function<void(MatchRunner&, const Stage&)> end;
};

void PrintTo(const StageEnd& end, std::ostream* os) {
    *os << end.name;
}

class FlightAtStageEndTest : public HudTest, public ::testing::WithParamInterface<StageEnd> {};

TEST_P(FlightAtStageEndTest, TheFlightIsDroppedWithoutLanding) {
    engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    MatchRunner* runner = CreateMatchObject();
    Stage stage;
    stage.appearColor.fill(true);
    for (auto& cell : stage.panels) cell.listinfo.push_back({PanelType::Default_Full, 1, 0, ""});
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 2}};
    runner->StartGame(stage);
    runner->Mission().MissionApply({4, 4}, MissionType::OrderN, MissionKind::Red);
    engine::GameObject* flights = hud->gameObject().FindChild("GoalFlights");
    ASSERT_EQ(flights->childCount(), 1u);
    Frames(10);

    GetParam().end(*runner, stage);
    Frames(1);
    EXPECT_EQ(flights->childCount(), 0u);
    Frames(150);
    EXPECT_EQ(runner->Mission().List_MsInfo_UI[0].count, 2);
    EXPECT_EQ(Text("ThreeMatch_Obj/GoalRoot/Goal0/Count"), "2");
}

INSTANTIATE_TEST_SUITE_P(
    EveryEnd, FlightAtStageEndTest,
    ::testing::Values(StageEnd{"Restart", [](MatchRunner& r, const Stage& s) { r.StartGame(s); }},
                      StageEnd{"Leave", [](MatchRunner& r, const Stage&) { r.Match().EndGame(); }},
                      StageEnd{"Clear",
                               [](MatchRunner& r, const Stage&) {
                                   r.Match().SetMatchState(MatchState::GameClear);
                               }}),
    [](const ::testing::TestParamInfo<StageEnd>& info) { return std::string(info.param.name); });

}  // namespace
