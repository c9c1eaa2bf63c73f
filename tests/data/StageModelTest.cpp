/*
 * Pins down the values and small computations of the stage model types without an engine or files.
 * A default-constructed Stage is compared member by member with the expected starting values, and
 * CreateGravity is called twice to show that it adds to the list. The two probability tables are
 * filled by hand, and InitTotal must then produce the sums per row.
 */
#include <gtest/gtest.h>

#include "data/stage/MysteryData.h"
#include "data/stage/S_TreeData.h"
#include "data/stage/Stage.h"

namespace {

TEST(StageModelTest, NewStageDefaults) {
    Stage stage;
    // The pointers let one check run over several flag lists, which must therefore share one type.
    // The lists ending in Y start with nine flags set, the others with none.
    for (const auto* rows :
         {&stage.defaultSpawnLineY, &stage.foodSpawnLineY, &stage.SpiralSpawnLineY,
          &stage.DonutSpawnLineY, &stage.TimeBombSpawnLineY, &stage.MysterySpawnLineY,
          &stage.ChameleonSpawnLineY, &stage.KeySpawnLineY}) {
        EXPECT_EQ(std::count(rows->begin(), rows->end(), true), 9);
    }
    for (const auto* columns :
         {&stage.defaultSpawnLine, &stage.foodSpawnLine, &stage.SpiralSpawnLine,
          &stage.DonutSpawnLine, &stage.TimeBombSpawnLine, &stage.MysterySpawnLine,
          &stage.ChameleonSpawnLine, &stage.KeySpawnLine}) {
        EXPECT_EQ(std::count(columns->begin(), columns->end(), true), 0);
    }
    EXPECT_EQ(stage.TimeBomb_FirstCount, 15);
    EXPECT_EQ(stage.IceCream_Interval, 1);
    EXPECT_EQ(stage.IceCreamCreator_Interval, 1);
    EXPECT_EQ(
        std::count(stage.OrvaneTreeItem.begin(), stage.OrvaneTreeItem.end(), ItemType::Line_X), 4);
    EXPECT_EQ(std::count(stage.OrvaneTreeItemColor.begin(), stage.OrvaneTreeItemColor.end(),
                         ColorType::Rnd),
              4);
    for (const Pannels& cell : stage.panels) EXPECT_TRUE(cell.listinfo.empty());
    EXPECT_EQ(std::count(stage.items.begin(), stage.items.end(), ItemType::Normal), 81);
    EXPECT_EQ(std::count(stage.colors.begin(), stage.colors.end(), ColorType::None), 81);
    EXPECT_TRUE(stage.DropDirs.empty());
    EXPECT_TRUE(stage.focus.empty());
    EXPECT_EQ(stage.missionType, MissionType::OrderN);
    EXPECT_EQ(stage._SRKey, 0);
}

TEST(StageModelTest, CreateGravityAppends) {
    Stage stage;
    stage.CreateGravity();
    // Marks the first entry before the second call. If that call rebuilt the list, the mark would
    // be gone; instead there are 2 x 81 = 162 entries and the new ones begin at index 81 with the
    // default U.
    stage.DropDirs[0] = {DROP_DIR::L};
    stage.CreateGravity();
    ASSERT_EQ(stage.DropDirs.size(), 162u);
    EXPECT_EQ(stage.DropDirs[0], std::vector<DROP_DIR>{DROP_DIR::L});
    EXPECT_EQ(stage.DropDirs[81], std::vector<DROP_DIR>{DROP_DIR::U});
}

TEST(StageModelTest, MysteryTotalsCountOnlyPieceOutcomes) {
    MysteryData data;
    ASSERT_EQ(data.List_Prob.size(), 10u);
    ASSERT_EQ(data.List_Prob[9].size(), 21u);
    // This outcome counts towards the row's total but not towards totalonlyItem, so the two sums
    // come out as 40 and 0.
    data.List_Prob[0][static_cast<int>(MysteryItemType::Normal_Ice)] = 40;
    // Each weight equals its column number, so the sums reveal which columns were counted. All 21
    // give 210; without columns 5 to 15 and 19 the sum is 81.
    for (int column = 0; column < 21; ++column)
        data.List_Prob[1][static_cast<std::size_t>(column)] = column;
    data.InitTotal();
    ASSERT_EQ(data.total.size(), 10u);
    EXPECT_EQ(data.total[0], 40);
    EXPECT_EQ(data.totalonlyItem[0], 0);
    EXPECT_EQ(data.total[1], 210);
    EXPECT_EQ(data.totalonlyItem[1], 0 + 1 + 2 + 3 + 4 + 16 + 17 + 18 + 20);
    EXPECT_EQ(data.total[9], 0);
}

TEST(StageModelTest, TreeTotals) {
    S_TreeData data;
    ASSERT_EQ(data.List_Prob.size(), 5u);
    ASSERT_EQ(data.List_Prob[0].size(), 15u);
    // Fifteen weights of 2 give 30, and the rows left alone must stay at 0.
    data.List_Prob[3] = std::vector<int>(15, 2);
    data.InitTotal();
    EXPECT_EQ(data.total, (std::vector<int>{0, 0, 0, 30, 0}));
}

TEST(StageModelTest, MissionInfoCopy) {
    MissionInfo goal;
    goal.Copy({MissionType::Food, MissionKind::Hamburger, 3});
    EXPECT_EQ(goal, (MissionInfo{MissionType::Food, MissionKind::Hamburger, 3}));
}

}  // namespace
