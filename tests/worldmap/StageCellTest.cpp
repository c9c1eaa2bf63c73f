#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WorldMapFixture.h"
#include "engine/input/InputDriver.h"
#include "engine/io/Resources.h"
#include "engine/ui/UISprite.h"
#include "worldmap/BreakableStage.h"

namespace {

using worldmap_test::WorldMapFixture;

class StageCellTest : public WorldMapFixture {};

struct ClickCase {
    const char* cell;
    int startedStage;  // 0: the tap is ignored
    bool nextPlay;
};

TEST_F(StageCellTest, TapStartsAnOpenedStageOnly) {
    const ClickCase cases[] = {
        {"Stage_4", 0, false},   // locked
        {"Stage_1", 1, false},   // older: leaves the newest-stage flag alone
        {"Stage_3", 3, true},    // newest
        {"Stage_10", 0, false},  // locked, further down
    };
    GameManager& root = BootToWorldMap(2);
    ASSERT_EQ(Stages().TotalnowStage, 2);

    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.cell);
        root.SetGameState(GAMESTATE::WorldMap);
        match_->started.clear();
        Stages().nowplaystage = -1;
        Stages().nextplaychk = false;

        ASSERT_TRUE(engine::InputDriver::Tap(c.cell));
        Frames(2);

        if (c.startedStage == 0) {
            EXPECT_EQ(root.GetGameState(), GAMESTATE::WorldMap);
            EXPECT_TRUE(match_->started.empty());
            EXPECT_EQ(Stages().nowplaystage, -1);
            continue;
        }
        EXPECT_EQ(root.GetGameState(), GAMESTATE::ThreeMatch);
        ASSERT_EQ(match_->started.size(), 1u);
        EXPECT_EQ(match_->started[0].stage, c.startedStage);
        // The stage starts a frame after the screen has switched.
        EXPECT_EQ(match_->started[0].stateAtStart, GAMESTATE::ThreeMatch);
        EXPECT_EQ(Stages().nowplaystage, c.startedStage - 1);
        EXPECT_EQ(Stages().nextplaychk, c.nextPlay);
    }
}

TEST_F(StageCellTest, AnOpenStageWithoutAStageFileLogsAndStaysOnTheMap) {
    GameManager& root = BootToWorldMap(12);
    shell_test::LoggedLines log;
    // Stage files are read from the resource root: an empty one has none.
    const auto shipped = engine::Resources::Root();
    engine::Resources::SetRoot(std::filesystem::temp_directory_path() / "pelorin-no-stages");
    ASSERT_TRUE(engine::InputDriver::Tap("Stage_11"));
    Frames(2);
    engine::Resources::SetRoot(shipped);
    EXPECT_EQ(root.GetGameState(), GAMESTATE::WorldMap);
    EXPECT_TRUE(match_->started.empty());
    EXPECT_TRUE(log.Contains("stage 11 cannot be loaded: it has no stage file"));
}

TEST_F(StageCellTest, CellsShowTheirClearStateNumberAndStars) {
    GameManager& root = BootToWorldMap(2);
    root.m_GameData.SetBestStarCount(1, 2, false);
    Stages().Init();
    Frames(1);
    ScrollStageItem* done = Cell(1);
    ScrollStageItem* newest = Cell(3);
    ScrollStageItem* locked = Cell(4);
    ASSERT_NE(done, nullptr);
    ASSERT_NE(newest, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(done->StageBG->spriteName(), "stage_1");
    EXPECT_EQ(done->acquiredStar, 2);
    EXPECT_TRUE(done->star[1]->activeSelf());
    EXPECT_FALSE(done->star[2]->activeSelf());
    EXPECT_EQ(locked->StageBG->spriteName(), "stage_5");
    // The newest cell carries the one playable marker and its banner.
    EXPECT_EQ(newest->StageBG->spriteName(), "");
    EXPECT_EQ(Stages().PlayableStageContainer.get(), newest->BGRoot);
    EXPECT_TRUE(Stages().PlayableStageInstance->activeInHierarchy());
    EXPECT_TRUE(newest->_ADBanner->activeSelf());
    EXPECT_FALSE(done->_ADBanner->activeSelf());
    // Cells are found by their record while a row shows it.
    EXPECT_EQ(Stages().FindStageItemByData(*Stages().Record(2)), newest);
    EXPECT_EQ(Stages().FindStageItemByData(*Stages().Record(200)), nullptr);
    // The row after the newest one stands empty: stage 5 is shown a row further down.
    EXPECT_EQ(engine::GameObject::Find("Stage_5")->transform().parent()->localPosition().y,
              Cell(1)->transform().parent()->localPosition().y - 2 * 200);
}

TEST_F(StageCellTest, StarAnimationCutShortByHidingGivesTouchBack) {
    GameManager& root = BootToWorldMap(2);
    ScrollStageItemData* record = Stages().Record(0);
    ASSERT_NE(record, nullptr);
    record->SetClearState(StageClearState::Completed);
    record->SetAcquiredStar(3);
    ASSERT_TRUE(record->InvokeEvent(false));
    Frames(1);
    ScrollStageItem* cell = Cell(1);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->StarAnimating());
    EXPECT_FALSE(root.m_isTouch);

    // Leaving the map hides the cell in the middle of its stars.
    root.SetGameState(GAMESTATE::ThreeMatch);
    EXPECT_TRUE(root.m_isTouch);
    EXPECT_FALSE(cell->StarAnimating());
    for (engine::GameObject* star : cell->star) EXPECT_TRUE(star->activeSelf());
}

TEST_F(StageCellTest, TheLockBreaksOncePerInitAndAnEffectCutShortStillCompletes) {
    BootToWorldMap(2);
    BreakableStage* lock = Stages().BreakableStageInstance.get();
    ASSERT_NE(lock, nullptr);
    engine::GameObject* root = Cell(3)->BGRoot;
    int completed = 0;
    lock->Init(root);
    lock->Run([&completed] { ++completed; });
    {
        shell_test::LoggedLines log;
        lock->Run([&completed] { completed += 10; });
        EXPECT_TRUE(log.Contains("BreakableStage is not clean."));
    }
    Frames(5);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(lock->BreakBoard->activeSelf());
    // Hidden before the board breaks: the waiting cell still hears of it, once.
    lock->gameObject().SetActive(false);
    EXPECT_EQ(completed, 1);
    Frames(60);
    EXPECT_EQ(completed, 1);

    // A fresh Init lets it play to the end: the board breaks, then the effect hides.
    lock->Init(root);
    lock->Run([&completed] { ++completed; });
    Frames(20);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(lock->BreakBoard->activeSelf());
    EXPECT_TRUE(lock->gameObject().activeSelf());
    Frames(30);
    EXPECT_FALSE(lock->gameObject().activeSelf());
}

TEST_F(StageCellTest, ARecordChangedWithoutACellKeepsItsBitsForTheNextRaise) {
    ScrollStageItemData record;
    record.SetAcquiredStar(2);
    record.SetAcquiredStar(2);
    EXPECT_FALSE(record.InvokeEvent(true));
    ChangeFlag got = ChangeFlag::None;
    int owner = 0;
    record.Subscribe(&owner, [&got](ChangeFlag flags, bool) { got = flags; });
    record.SetClearState(StageClearState::Playable);
    EXPECT_TRUE(record.InvokeEvent(true));
    EXPECT_EQ(static_cast<int>(got), static_cast<int>(ChangeFlag::AcquiredStarChanged) |
                                         static_cast<int>(ChangeFlag::ClearState));
    EXPECT_EQ(record.UpdateState(), ChangeFlag::None);
    // Another owner's unsubscribe leaves the handler.
    int other = 0;
    record.Unsubscribe(&other);
    record.SetAcquiredStar(3);
    EXPECT_TRUE(record.InvokeEvent(true));
}

}  // namespace
