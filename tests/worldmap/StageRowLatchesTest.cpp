#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "WorldMapFixture.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIWrapContent.h"
#include "worldmap/ScrollStageItemContainer.h"
#include "worldmap/StageRowLatches.h"
#include "worldmap/StageRowLayout.h"

namespace {

using worldmap_test::WorldMapFixture;

constexpr int kStages = 292;
constexpr int kPerRow = StageItemManager::StageButtonCount;

struct ShownRow {
    std::string object;
    int sibling = 0;  // place in the list's rebinding order
    int realIndex = 0;
    std::vector<int> stages;  // indices of the cells shown, in row order
    bool prepare = false;
};

class StageRowLatchesTest : public WorldMapFixture {
protected:
    static std::vector<ShownRow> ShownRows() {
        std::vector<ShownRow> rows;
        const float item = static_cast<float>(Stages().m_ContentRoot->itemSize());
        for (const auto& container : Stages().StageItemContainers) {
            ShownRow row;
            row.object = container->gameObject().name();
            row.sibling = container->gameObject().GetSiblingIndex();
            row.realIndex =
                static_cast<int>(std::lround(container->transform().localPosition().y / item));
            for (ScrollStageItem* cell : container->Children())
                if (cell->gameObject().activeSelf() && cell->Data != nullptr)
                    row.stages.push_back(cell->Data->StageIndex());
            row.prepare = container->PrepareBoard->activeSelf();
            rows.push_back(row);
        }
        return rows;
    }
    // Every row on the list shows what the layout of the newest stage asks.
    static void ExpectRowsFollowTheLayout() {
        const int newest = Stages().TotalnowStage;
        for (const ShownRow& row : ShownRows()) {
            SCOPED_TRACE(row.object + " at row " + std::to_string(-row.realIndex));
            const StageRowLayout layout =
                StageRowLayout::For(row.realIndex, newest, kStages, kPerRow);
            std::vector<int> expected;
            for (int i = 0; i < layout.count; ++i) expected.push_back(layout.first + i);
            EXPECT_EQ(row.stages, expected);
            EXPECT_EQ(row.prepare, layout.prepare);
        }
    }
    static const ShownRow* RowAt(const std::vector<ShownRow>& rows, int row) {
        for (const ShownRow& r : rows)
            if (r.realIndex == -row) return &r;
        return nullptr;
    }
};

struct LatchCase {
    int newest;                     // newest open stage index at boot
    std::array<int, 4> checkIndex;  // the empty row's indices
    bool hidesARow;                 // some row object has its cells hidden
};

class StageRowLatchesCaseTest : public StageRowLatchesTest,
                                public ::testing::WithParamInterface<LatchCase> {};

TEST_P(StageRowLatchesCaseTest, TheLatchesKeepTheRowAfterTheNewestStageEmpty) {
    const LatchCase& c = GetParam();
    // Far stages: the rating request has had its turns.
    SecurityPlayerPrefs::SetInt("raterecodeIndex", 175);
    BootToWorldMap(c.newest);
    const StageRowLatches& latches = Stages().Latches;
    EXPECT_EQ(latches._checkIndex, c.checkIndex);
    EXPECT_EQ(latches._addindex, -4);
    ExpectRowsFollowTheLayout();

    const std::vector<ShownRow> rows = ShownRows();
    const ShownRow* newestRow = RowAt(rows, c.newest / kPerRow);
    ASSERT_NE(newestRow, nullptr);
    if (c.hidesARow) {
        // The hidden row is the object after the newest stage's, where its banner hangs.
        EXPECT_EQ(latches._disableObjName, StageRowLatches::NextRowName(newestRow->object));
        EXPECT_EQ(latches._ShowBannerStageItemParentObjName, latches._disableObjName);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NewestStagePositions, StageRowLatchesCaseTest,
    ::testing::Values(LatchCase{0, {4, 5, 6, 7}, true},            // fresh save
                      LatchCase{3, {4, 5, 6, 7}, true},            // last cell of a row
                      LatchCase{4, {8, 9, 10, 11}, true},          // first cell of a row
                      LatchCase{5, {8, 9, 10, 11}, true},          // inside a row
                      LatchCase{286, {288, 289, 290, 291}, true},  // before the last row
                      LatchCase{288, {292, 293, 294, 295}, false},
                      LatchCase{291, {292, 293, 294, 295}, false}));  // the last stage

TEST_F(StageRowLatchesTest, AllStagesClearedShowEveryStageInOrderThenThePrepareBoard) {
    SecurityPlayerPrefs::SetInt("raterecodeIndex", 175);
    BootToWorldMap(kStages);
    // No newest cell to bind: nothing shifts.
    EXPECT_EQ(Stages().Latches._addindex, 0);
    ExpectRowsFollowTheLayout();
}

struct LastStageCase {
    int newest;
    const char* latchedBefore;
    const char* latched;    // Maxdiablegameobj after the last stage was shown
    const char* hiddenRow;  // _disableObjName after it
};

TEST(StageRowLatchesLastStage, TheLastStagesLatchTheRowAfterTheLastStagesRowOnce) {
    const LastStageCase cases[] = {
        {287, "StageRow_4", "", "StageRow_1"},            // not yet among the last stages
        {288, "", "StageRow_3", "StageRow_2"},            // latched on the first showing
        {291, "", "StageRow_3", "StageRow_2"},            // the last stage open
        {292, "", "StageRow_3", "StageRow_2"},            // every stage cleared
        {291, "StageRow_5", "StageRow_5", "StageRow_1"},  // kept once latched
        {293, "StageRow_5", "", "StageRow_1"},
    };
    for (const LastStageCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.newest) + " " + c.latchedBefore);
        StageRowLatches latches;
        latches._disableObjName = "StageRow_1";
        latches.Maxdiablegameobj = c.latchedBefore;
        latches.OnLastStageShown(c.newest, kStages, "StageRow_2");
        EXPECT_EQ(latches.Maxdiablegameobj, c.latched);
        EXPECT_EQ(latches._disableObjName, c.hiddenRow);
    }
}

// Row objects are rebound in their list order. With the newest stage moving into the last
// row object of that order, the row after it (the first object) is rebound before the
// newest cell can latch the new empty row; it must not show the newest stage's row again.
TEST_F(StageRowLatchesTest, ARowReboundBeforeTheNewestCellAfterAClearStaysEmpty) {
    GameManager& root = BootToWorldMap(23);
    Stages().nowplaystage = 23;
    Stages().nextplaychk = true;
    Stages().rewardstar = 2;
    Stages().playExitchk = true;
    root.m_GameData.SetBestStarCount(24, 2, false);
    root.newstageclear = true;
    ReenterMap(root);
    ASSERT_EQ(Stages().TotalnowStage, 24);

    const std::vector<ShownRow> rows = ShownRows();
    const ShownRow* newestRow = RowAt(rows, 6);
    const ShownRow* emptyRow = RowAt(rows, 7);
    ASSERT_NE(newestRow, nullptr);
    ASSERT_NE(emptyRow, nullptr);
    EXPECT_LT(emptyRow->sibling, newestRow->sibling);
    EXPECT_TRUE(emptyRow->stages.empty());
    ExpectRowsFollowTheLayout();
}

TEST(StageRowLatchesNames, TheRowAfterTheSeventhObjectIsTheFirst) {
    EXPECT_EQ(StageRowLatches::NextRowName("StageRow_0"), "StageRow_1");
    EXPECT_EQ(StageRowLatches::NextRowName("StageRow_6"), "StageRow_0");
    EXPECT_EQ(StageRowLatches::NextRowName(""), "");
}

}  // namespace
