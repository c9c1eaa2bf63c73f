#include <gtest/gtest.h>

#include "WorldMapFixture.h"
#include "data/TableDataManager.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Animator.h"
#include "worldmap/GoldBox.h"

namespace {

using worldmap_test::WorldMapFixture;

// Gold boxes are dormant: binding clears them, so these tests switch a box on by hand.
class GoldBoxTest : public WorldMapFixture {
protected:
    ScrollStageItem& BoxedCell(int stageNumber, int gold) {
        ScrollStageItem* cell = Cell(stageNumber);
        EXPECT_NE(cell, nullptr);
        cell->Data->SetRewardGold(gold);
        cell->GoldBoxSetting(true);
        return *cell;
    }
};

TEST_F(GoldBoxTest, BindingAStageClearsItsGoldBox) {
    BootToWorldMap(2);
    // The table gives stage 5 a box; the record has it until a cell shows it.
    ASSERT_FALSE(TableDataManager::Instance()->m_GoldBoxStage.empty());
    const ScrollStageItemData* record = Stages().Record(4);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->RewardGold(), 100);
    EXPECT_FALSE(record->HasGoldBox());
    ScrollStageItem* cell = Cell(5);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->closeGoldboxInstance, nullptr);
    // A far stage no cell has shown keeps its box on the record.
    EXPECT_TRUE(Stages().Record(44)->HasGoldBox());
}

TEST_F(GoldBoxTest, OnShowsTheClosedBoxOnlyAndOffHidesBoth) {
    BootToWorldMap(2);
    ScrollStageItem& cell = BoxedCell(6, 300);
    GoldBox* closed = cell.closeGoldboxInstance;
    ASSERT_NE(closed, nullptr);
    ASSERT_NE(cell.openGoldboxInstance, nullptr);
    EXPECT_EQ(closed->OpenGoldBox, cell.openGoldboxInstance);
    EXPECT_TRUE(closed->gameObject().activeSelf());
    EXPECT_FALSE(cell.openGoldboxInstance->activeSelf());
    EXPECT_EQ(closed->transform().localPosition(), ScrollStageItem::GoldBoxPosition);
    EXPECT_EQ(cell.openGoldboxInstance->transform().localPosition(),
              ScrollStageItem::GoldBoxPosition);

    cell.GoldBoxSetting(false);
    EXPECT_FALSE(closed->gameObject().activeSelf());
    EXPECT_FALSE(cell.openGoldboxInstance->activeSelf());
    // Shown again, the cell keeps its copies.
    cell.GoldBoxSetting(true);
    EXPECT_EQ(cell.closeGoldboxInstance, closed);
}

TEST_F(GoldBoxTest, TappingTheBoxGivesItsGoldAndOpensIt) {
    GameManager& root = BootToWorldMap(2);
    ScrollStageItem& cell = BoxedCell(6, 300);
    GoldBox* closed = cell.closeGoldboxInstance;
    ASSERT_TRUE(engine::InputDriver::Tap(closed->gameObject()));
    EXPECT_EQ(Stages().LastGettedGold, 300);
    EXPECT_TRUE(Stages().goldboxchk);
    EXPECT_FALSE(root.m_isTouch);
    auto* animator = closed->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("BOX_OPEN"));

    // The end of the opening swaps the boxes and gives touch back.
    Frames(60);
    EXPECT_FALSE(closed->gameObject().activeSelf());
    EXPECT_TRUE(cell.openGoldboxInstance->activeSelf());
    EXPECT_FALSE(animator->GetBool("BOX_OPEN"));
    EXPECT_TRUE(root.m_isTouch);
}

TEST_F(GoldBoxTest, AfterTheGoldCountUpAnOpenedBoxOpensThePendingStage) {
    GameManager& root = BootToWorldMap(2);
    Stages().goldboxchk = true;
    Stages().playExitchk = true;
    WorldMapUI::instance->NextMovechk();
    EXPECT_FALSE(Stages().goldboxchk);
    EXPECT_EQ(Stages().TotalnowStage, 3);
    EXPECT_EQ(Stages().GetStageClearState(3), StageClearState::Playable);
    EXPECT_TRUE(match_->started.empty());
    EXPECT_FALSE(root.dailyrewardchk);
}

}  // namespace
