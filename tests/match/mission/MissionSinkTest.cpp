/*
 * Feeds single pieces, single panels and one move to a mission sink and checks what comes out: the
 * flights collected in `hud` and the goals held by `keeper`. Each test fills in the stage, calls
 * Start so that its goals are taken up, and then calls the sink directly, without playing a match.
 */
#include <string>

#include "MissionFixture.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "data/enums/SteleType.h"
#include "match/mission/MissionSink.h"

namespace {

class MissionSinkTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        // The mission flags are raised for the whole fixture, so a test chooses its goals through
        // stage.missionInfo and the panels it adds.
        stage.isOrderNMission = stage.isOrderSMission = stage.isFoodMission = true;
        stage.isBearMission = stage.isWaferMission = true;
        // A time bomb goal is counted from the stage's pieces.
        stage.items[0] = ItemType::TimeBomb;
    }
    // Reports one piece and answers the kinds that flew, in order.
    std::vector<MissionKind> Flown(ItemType type, ColorType color, ItemType partner) {
        Board* bd = runner.GetBoard(2, 3);
        Item* item = bd->GenItem(type, color, 0, false, false, false);
        EXPECT_NE(item, nullptr);
        // The partner is set after generation and before the report. With it a piece can count
        // twice: a Line_X with a Bomb partner flies Line first and Bomb_Line second.
        item->m_Conbinetype = partner;
        // Flights of an earlier table row would otherwise be in the answer.
        hud->flights.clear();
        sink.MissionApply(*item);
        std::vector<MissionKind> kinds;
        for (const auto& f : hud->flights) kinds.push_back(f.kind);
        return kinds;
    }
    MissionSink sink;
};

TEST_F(MissionSinkTest, PiecesReportTheKindOfTheirGoal) {
    struct Case {
        ItemType type;
        ColorType color;
        ItemType partner;
        std::vector<MissionKind> kinds;
    };
    const Case table[] = {
        {ItemType::Normal, ColorType::RED, ItemType::None, {MissionKind::Red}},
        {ItemType::Normal, ColorType::ORANGE, ItemType::None, {MissionKind::Orange}},
        {ItemType::Donut, ColorType::None, ItemType::None, {MissionKind::Donut}},
        {ItemType::TimeBomb, ColorType::BLUE, ItemType::None, {MissionKind::TimeBomb}},
        {ItemType::Misson_Food6, ColorType::None, ItemType::None, {MissionKind::Hamburger}},
        {ItemType::JellyBear, ColorType::None, ItemType::None, {MissionKind::Bear}},
        {ItemType::Line_Y, ColorType::GREEN, ItemType::None, {MissionKind::Line}},
        {ItemType::Line_X,
         ColorType::GREEN,
         ItemType::Bomb,
         {MissionKind::Line, MissionKind::Bomb_Line}},
        {ItemType::Rainbow,
         ColorType::None,
         ItemType::Line_C,
         {MissionKind::Rainbow, MissionKind::Rainbow_Cross}},
        {ItemType::Line_C,
         ColorType::RED,
         ItemType::Line_C,
         {MissionKind::Cross, MissionKind::Cross_Cross}},
    };
    for (const Case& c : table) {
        // The goal type is not compared, so one type serves every kind.
        stage.missionInfo.clear();
        for (MissionKind kind : c.kinds)
            stage.missionInfo.push_back({MissionType::OrderS, kind, 9});
        // Start has to follow the refill, so that each row is judged against its own goals.
        Start();
        EXPECT_EQ(Flown(c.type, c.color, c.partner), c.kinds)
            << "item type " << static_cast<int>(c.type);
    }
}

TEST_F(MissionSinkTest, PanelsReportTheirGoalAndSteleItsShape) {
    stage.missionInfo = {{MissionType::Wafer, MissionKind::Wafer, 0},
                         {MissionType::OrderN, MissionKind::Bottle, 0}};
    AddPanel(0, 8, PanelType::Wafer_floor, 1);
    AddPanel(1, 8, PanelType::Bottle_Cage, 2);
    AddPanel(4, 4, PanelType::Stele, static_cast<int>(SteleType::Stele_2X2), 40);
    Start();
    // Two goals are listed but three are expected; the stele is the one panel added without a
    // listed goal.
    ASSERT_EQ(keeper.List_MsInfo_PC.size(), 3u);

    Panel wafer;
    wafer.m_PanelType = PanelType::Wafer_floor;
    Panel bottle;
    bottle.m_PanelType = PanelType::Bottle_Cage;
    Panel stele;
    stele.m_PanelType = PanelType::Stele;
    stele.Defence = static_cast<int>(SteleType::Stele_2X2);
    Panel ring;
    ring.m_PanelType = PanelType::Ring;
    // Five reports give four flights: the ring has no goal, and the bottle flies twice. That puts
    // the stele's flight at index 3.
    for (const Panel* p : {&wafer, &bottle, &bottle, &stele, &ring}) sink.MissionApply(*p);

    // One wafer, two bottle and one stele report must leave nothing to collect.
    EXPECT_EQ(Counts(keeper.List_MsInfo_PC), (std::vector<int>{0, 0, 0}));
    ASSERT_EQ(hud->flights.size(), 4u);
    EXPECT_EQ(hud->flights[3].steletype, static_cast<int>(SteleType::Stele_2X2));
}

TEST_F(MissionSinkTest, AMoveCountsDownAndPacesFood) {
    stage.limit_Move = 3;
    stage.food_MaxExist = 2;
    Start();
    // One move takes the limit from 3 to 2 and leaves the food interval at 1, still below
    // food_MaxExist.
    sink.MoveCount();
    EXPECT_EQ(Played().limit_Move, 2);
    EXPECT_EQ(keeper.food_Interval, 1);
}

}  // namespace
