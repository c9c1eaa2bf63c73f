/*
 * Checks how clearing the newest stage moves progress on. ClearNewest puts the manager and the
 * saved stars in the state a finished match leaves, then a test enters the progression by
 * re-entering the map, by StageStarSetting or by DirNextStage. The same pending clear can open the
 * next stage, open and start it, or be held back, depending on playExitchk, the rating popup and
 * whether stages remain. Results are read from the manager, the saved preferences and the starts
 * recorded by the match port.
 */
#include <gtest/gtest.h>

#include "WorldMapFixture.h"
#include "data/GameData.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/ui/UISprite.h"
#include "worldmap/BreakableStage.h"

namespace {

using worldmap_test::WorldMapFixture;

// After a clear of the newest stage the result flow has saved the stars and set the flags;
// these tests take it from there.
class StageProgressionTest : public WorldMapFixture {
protected:
    // Call it before the progression runs, as it reads TotalnowStage for the stage still being
    // cleared. Indices and numbers mix here: with TotalnowStage 2, nowplaystage is index 2 while
    // the stars are saved under stage number 3.
    void ClearNewest(GameManager& root, int stars) {
        Stages().nowplaystage = Stages().TotalnowStage;
        Stages().nextplaychk = true;
        Stages().rewardstar = stars;
        root.m_GameData.SetBestStarCount(Stages().TotalnowStage + 1, stars, false);
        root.newstageclear = true;
    }
    // Far stages: the rating request has had its turns, so no rating popup holds the
    // opening back.
    GameManager& BootPastTheRatings(int furthest) {
        SecurityPlayerPrefs::SetInt("raterecodeIndex", 175);
        return BootToWorldMap(furthest);
    }
};

TEST_F(StageProgressionTest, BackOnTheMapAClearOpensTheNextStageAndSavesIt) {
    GameManager& root = BootToWorldMap(2);
    ClearNewest(root, 2);
    // This flag separates leaving for the map from playing on: with it set, the next stage is
    // opened without a start.
    Stages().playExitchk = true;
    ReenterMap(root);
    Frames(2);

    EXPECT_EQ(Stages().TotalnowStage, 3);
    EXPECT_EQ(Stages().CurrentStage, 3);
    EXPECT_EQ(root.m_GameData.CurrentStage, 3);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 3);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenPart", -1), 0);
    EXPECT_FALSE(root.newstageclear);
    EXPECT_FALSE(Stages().nextplaychk);
    EXPECT_FALSE(Stages().playExitchk);
    // Left to the map: the next stage opens but does not start.
    EXPECT_TRUE(match_->started.empty());
    // The state and record lookups take 0-based indices: 2 is the stage just cleared and 3 the one
    // just opened, which Cell finds by its number, 4.
    EXPECT_EQ(Stages().GetStageClearState(2), StageClearState::Completed);
    EXPECT_EQ(Stages().Record(2)->AcquiredStar(), 2);
    EXPECT_EQ(Stages().GetStageClearState(3), StageClearState::Playable);

    // The lock breaks on the new cell, then the marker moves there.
    ScrollStageItem* next = Cell(4);
    ASSERT_NE(next, nullptr);
    BreakableStage* lock = Stages().BreakableStageInstance.get();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->gameObject().parent(), next->BGRoot);
    EXPECT_TRUE(lock->gameObject().activeInHierarchy());
    EXPECT_TRUE(lock->BreakBoard->activeSelf());
    // Sixty frames outlast the whole lock effect. The marker is checked after them because it
    // moves once the lock has broken.
    Frames(60);
    EXPECT_FALSE(lock->gameObject().activeSelf());
    EXPECT_FALSE(lock->BreakBoard->activeSelf());
    EXPECT_EQ(Stages().PlayableStageContainer.get(), next->BGRoot);
    EXPECT_EQ(Cell(3)->StageBG->spriteName(), "stage_1");

    // What a restart reads back.
    GameData reloaded;
    // A separate GameData filled from the preferences shows that the progress was really written,
    // not just held in memory by the running game.
    reloaded.LoadData_PlayerPrefs(false);
    EXPECT_EQ(reloaded.CurrentStage, 3);
    EXPECT_EQ(reloaded.GetBestStarCount(3), 2);
}

TEST_F(StageProgressionTest, NextGoesStraightOnToTheNextStage) {
    GameManager& root = BootToWorldMap(2);
    ClearNewest(root, 3);
    // Opens and starts the next stage in one go, without a return to the map. True tells the
    // caller that a stage follows.
    EXPECT_TRUE(Stages().DirNextStage());
    Frames(2);
    EXPECT_EQ(Stages().TotalnowStage, 3);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 3);
    EXPECT_EQ(Stages().nowplaystage, 3);
    // Set again rather than left over: the stage now being played, index 3, is itself the newest.
    EXPECT_TRUE(Stages().nextplaychk);
    EXPECT_FALSE(root.newstageclear);
    ASSERT_EQ(match_->started.size(), 1u);
    EXPECT_EQ(match_->started[0].stage, 4);
    EXPECT_EQ(Stages().Record(2)->AcquiredStar(), 3);
}

TEST_F(StageProgressionTest, ClearingWithoutLeavingStartsTheNextStage) {
    GameManager& root = BootToWorldMap(2);
    ClearNewest(root, 1);
    // playExitchk stays false here, so the same clear that only opens a stage on the way to the
    // map also starts stage 4.
    Stages().StageStarSetting(1);
    Frames(2);
    EXPECT_EQ(Stages().TotalnowStage, 3);
    ASSERT_EQ(match_->started.size(), 1u);
    EXPECT_EQ(match_->started[0].stage, 4);
}

TEST_F(StageProgressionTest, AfterTheLastStageNothingStarts) {
    GameManager& root = BootPastTheRatings(291);
    ASSERT_TRUE(Stages().CheckLastStageItem());
    shell_test::LoggedLines log;

    // The second-to-last stage's clear has already opened stage 292 (index 291).
    ClearNewest(root, 3);
    Stages().StageStarSetting(3);
    Frames(2);
    // Indices run from 0 to 291, so 292 is one past the end and means that every stage is cleared.
    // It is saved like any other progress.
    EXPECT_EQ(Stages().TotalnowStage, 292);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 292);
    EXPECT_TRUE(match_->started.empty());
    // Loading a stage that has no file logs its number, so a log without 293 shows that no such
    // load was tried.
    EXPECT_FALSE(log.Contains("stage 293"));
    EXPECT_EQ(root.GetGameState(), GAMESTATE::WorldMap);
    EXPECT_EQ(Stages().GetStageClearState(291), StageClearState::Completed);

    // Nor does the result popup's next button once every stage is open.
    Stages().nowplaystage = 291;
    EXPECT_FALSE(Stages().DirNextStage());
    Frames(2);
    EXPECT_TRUE(match_->started.empty());
}

TEST_F(StageProgressionTest, ClearingTheSecondToLastStageOpensTheLast) {
    GameManager& root = BootPastTheRatings(290);
    ClearNewest(root, 2);
    Stages().playExitchk = true;
    Stages().StageStarSetting(2);
    // Clearing index 290 moves progress to 291, the final index, and raises isLastStage while that
    // stage is still to be played.
    EXPECT_EQ(Stages().TotalnowStage, 291);
    EXPECT_TRUE(Stages().isLastStage);
    EXPECT_EQ(Stages().GetStageClearState(291), StageClearState::Playable);
    EXPECT_TRUE(match_->started.empty());
}

TEST_F(StageProgressionTest, AnOpenRatingPopupHoldsTheOpeningBack) {
    GameManager& root = BootToWorldMap(70);
    // Guards the premise: this boot leaves the rating preference unset, so the popup is up at
    // index 70. Without it the clear would go through and the test would prove nothing.
    ASSERT_TRUE(root.m_ratepopchk);
    ClearNewest(root, 2);
    Stages().StageStarSetting(2);
    // Completing and opening are separate steps: the cleared stage is marked Completed, yet
    // progress stays at 70 until the opening is let through.
    EXPECT_EQ(Stages().TotalnowStage, 70);
    EXPECT_EQ(Stages().GetStageClearState(70), StageClearState::Completed);
}

TEST_F(StageProgressionTest, AClickWhileANewClearIsPendingDoesNothing) {
    GameManager& root = BootToWorldMap(2);
    root.newstageclear = true;
    // Index 1 is stage 2, already open at this progress, so the pending clear is what stops the
    // click, not a lock.
    Stages().OnClickStageItem(*Stages().Record(1));
    Frames(2);
    EXPECT_TRUE(match_->started.empty());
    EXPECT_EQ(root.GetGameState(), GAMESTATE::WorldMap);
}

}  // namespace
