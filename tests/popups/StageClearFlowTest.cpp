/*
 * Plays stages to a clear in the running game and checks what the result popup pays, shows and
 * saves, and where its buttons lead. A test starts a stage from the world map, derives a score
 * from that stage's star thresholds, ends the match with it, then waits for the reveal or taps the
 * background to skip it. The popup's labels, the progress in memory and the stored prefs have to
 * agree. A stage must be in play before a score is derived, because the thresholds come from the
 * current match.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StageEndFixture.h"
#include "data/SSD.h"
#include "data/TableDataManager.h"
#include "engine/io/Resources.h"

namespace {

class StageClearFlowTest : public StageEndFixture {
protected:
    // A score that earns `stars` stars on the stage being played.
    static int ScoreFor(int stars) {
        const Stage& stage = *Match().m_CSD;
        if (stars == 3) return static_cast<int>(stage.scoreStar3);
        if (stars == 2) return static_cast<int>(stage.scoreStar2);
        // One point below the two-star threshold, which is the highest score that still earns one
        // star.
        return static_cast<int>(stage.scoreStar2) - 1;
    }
    GameResultPop& Result() { return *Popup(PopupIndex::GameResult).GetComponent<GameResultPop>(); }
    // Waits for the reveal of the stars and the gold count-up to end.
    void WaitForReveal() {
        // The reveal sets resultskipchk when it is done; the frame limit turns a reveal that never
        // ends into a failed assertion instead of a hang.
        for (int n = 0; n < 300 && !Result().resultskipchk; ++n) Frames(1);
        ASSERT_TRUE(Result().resultskipchk);
    }
    int ShownStars() {
        int shown = 0;
        for (engine::GameObject* star : Result().m_resultstar) shown += star->activeSelf() ? 1 : 0;
        return shown;
    }
};

// One clear and what must come out of it. Star n is paid by purchase row 6 + n, and only the first
// time, so going from two stars to three pays row 9 alone.
struct RewardCase {
    const char* name;
    SSD before;  // the stage record before this clear
    int stars;
    int scoreOffset;  // added to the lowest score of that many stars
    std::vector<int> paidRows;
    int bestStars;
    bool newBestScore;
    bool watchReveal;  // else the reveal is skipped by a background tap
};

TEST_F(StageClearFlowTest, ClearPaysGoldOfNewStarsAndKeepsTheBest) {
    const RewardCase cases[] = {
        {"first clear, 2 stars", {}, 2, 0, {7, 8}, 2, true, true},
        {"replay, same stars", {.BestScore = 1, .BestStartCnt = 2}, 2, 5, {}, 2, true, false},
        {"replay, 3 stars after 2",
         {.BestScore = 10, .BestStartCnt = 2},
         3,
         0,
         {9},
         3,
         true,
         false},
        {"replay with fewer stars",
         {.BestScore = 999999, .BestStartCnt = 3},
         1,
         0,
         {},
         3,
         false,
         false},
    };
    PlayStage(1);
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        Progress().SSD_Save(1, c.before);
        // Gold is seeded in memory only, the stars in the prefs as well. The stored gold checked
        // below must therefore have been written by the game, even in the rows that pay nothing.
        Progress().MyGold = 100;
        Progress().MyStar = 10;
        Progress().MyRewardStar = 4;
        SecurityPlayerPrefs::SetInt("MyStar", 10);
        SecurityPlayerPrefs::SetInt("MyRewardStar", 4);
        const int score = ScoreFor(c.stars) + c.scoreOffset;
        ClearWith(score);
        if (c.watchReveal) {
            WaitForReveal();
        } else {
            ASSERT_TRUE(Tap(PopupIndex::GameResult, "BgClick"));
        }

        int gold = 0;
        for (int row : c.paidRows) gold += BuyPrice(row);
        // Only stars above the old best count: 3 after 2 gains 1, so MyStar goes from 10 to 11 and
        // MyRewardStar from 4 to 5. 1 after 3 would give -2 and is held at 0.
        const int gained = std::max(c.stars - c.before.BestStartCnt, 0);
        EXPECT_EQ(Result().starcnt, c.stars);
        EXPECT_EQ(ShownStars(), c.stars);
        EXPECT_EQ(Text(PopupIndex::GameResult, "rewardgold"), "+" + std::to_string(gold));
        EXPECT_EQ(Progress().MyGold, 100 + gold);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 100 + gold);
        EXPECT_EQ(Progress().MyStar, 10 + gained);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyStar", -1), 10 + gained);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyRewardStar", -1), 4 + gained);
        const SSD after = Progress().SSD_GetData(1);
        EXPECT_EQ(after.BestStartCnt, c.bestStars);
        EXPECT_EQ(after.BestScore, c.newBestScore ? score : c.before.BestScore);
        EXPECT_EQ(Progress().GetBestStarCount(1), c.bestStars);
        EXPECT_EQ(Text(PopupIndex::GameResult, "myscore"),
                  TableDataManager::Instance()->GetLocalizeText(57) + " " + std::to_string(score));

        // Back into the stage for the next case.
        ASSERT_TRUE(Tap(PopupIndex::GameResult, "restart"));
        // Restart leads back to the goals popup; without passing it the next ClearWith would end a
        // match that is not yet being played.
        PassGoals(1);
    }
}

TEST_F(StageClearFlowTest, BackgroundTapShowsTheEndAtOnce) {
    PlayStage(1);
    Progress().MyGold = 0;
    ClearWith(ScoreFor(3));
    // The button is still hidden here, so its later appearance is due to the tap.
    ASSERT_FALSE(Popup(PopupIndex::GameResult).FindChild("nextlevel")->activeSelf());
    ASSERT_TRUE(Tap(PopupIndex::GameResult, "BgClick"));

    EXPECT_EQ(ShownStars(), 3);
    const std::string gold = "+" + std::to_string(BuyPrice(7) + BuyPrice(8) + BuyPrice(9));
    EXPECT_EQ(Text(PopupIndex::GameResult, "rewardgold"), gold);
    EXPECT_TRUE(Popup(PopupIndex::GameResult).FindChild("nextlevel")->activeSelf());
    EXPECT_TRUE(Popup(PopupIndex::GameResult).FindChild("restart")->activeSelf());
    EXPECT_TRUE(Popup(PopupIndex::GameResult).FindChild("newscore")->activeSelf());
    Frames(30);
    EXPECT_EQ(Text(PopupIndex::GameResult, "rewardgold"), gold) << "no count-up after a skip";
    EXPECT_EQ(ShownStars(), 3);
    EXPECT_EQ(Progress().MyGold, BuyPrice(7) + BuyPrice(8) + BuyPrice(9)) << "paid once";
}

// One exit from the result popup. Stage numbers start at 1 and furthestIndex at 0, so moving the
// index from 2 to 3 means that stage 4 is now open.
struct ExitCase {
    const char* name;
    int stage;
    const char* button;
    GAMESTATE state;    // where the exit lands
    int playing;        // the stage then being played; 0 on the world map
    int furthestIndex;  // the furthest opened stage afterwards
};

class StageClearExitTest : public StageClearFlowTest,
                           public ::testing::WithParamInterface<ExitCase> {};

TEST_P(StageClearExitTest, ExitGoesWhereItShould) {
    const ExitCase& c = GetParam();
    PlayStage(c.stage);
    ClearWith(ScoreFor(2));
    ASSERT_TRUE(Tap(PopupIndex::GameResult, "BgClick"));
    ASSERT_TRUE(Tap(PopupIndex::GameResult, c.button));
    // The popup goes only after its closing animation, and a stage entered from here stops at its
    // own goals popup, which has to be passed before the stack can be empty.
    Settle();
    if (c.playing != 0) PassGoals(c.playing);

    EXPECT_FALSE(Hub().isPopupAlive(PopupIndex::GameResult));
    EXPECT_TRUE(Hub().popup_stack.empty());
    EXPECT_FALSE(Hub().popup_bg->activeSelf());
    EXPECT_EQ(Root().GetGameState(), c.state);
    EXPECT_EQ(Stages().TotalnowStage, c.furthestIndex);
    if (c.playing != 0) {
        EXPECT_TRUE(Playing(c.playing));
        EXPECT_EQ(Match().GameScore, 0);
        return;
    }
    EXPECT_EQ(Progress().CurrentStage, c.furthestIndex);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), c.furthestIndex);
    // The map lets the player start the furthest opened stage, and no stage past it.
    ASSERT_TRUE(engine::InputDriver::Tap("Stage_" + std::to_string(c.furthestIndex + 2)));
    Frames(2);
    EXPECT_EQ(Root().GetGameState(), GAMESTATE::WorldMap);
    PlayStage(c.furthestIndex + 1);
}

// Next goes straight into a stage only after a clear of the newest one; after an older stage it
// lands on the map, as PlayExit does. A restart leaves the index at 2, while the other exits of
// stage 3 raise it to 3.
INSTANTIATE_TEST_SUITE_P(
    Exits, StageClearExitTest,
    ::testing::Values(ExitCase{"newest_next", 3, "nextlevel", GAMESTATE::ThreeMatch, 4, 3},
                      ExitCase{"newest_replay", 3, "restart", GAMESTATE::ThreeMatch, 3, 2},
                      ExitCase{"newest_map", 3, "PlayExit", GAMESTATE::WorldMap, 0, 3},
                      ExitCase{"older_next", 1, "nextlevel", GAMESTATE::WorldMap, 0, 2},
                      ExitCase{"older_map", 1, "PlayExit", GAMESTATE::WorldMap, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageClearFlowTest, NextStageThatCannotBeLoadedLeavesToTheMap) {
    Stages().CurrentStage = Stages().TotalnowStage = 9;
    Progress().CurrentStage = 9;
    PlayStage(10);
    ClearWith(ScoreFor(1));
    shell_test::LoggedLines log;
    // Stage files are read from the resource root: an empty one has no stage after 10.
    const auto shipped = engine::Resources::Root();
    engine::Resources::SetRoot(std::filesystem::temp_directory_path() / "pelorin-no-stages");
    ASSERT_TRUE(Tap(PopupIndex::GameResult, "BgClick"));
    ASSERT_TRUE(Tap(PopupIndex::GameResult, "nextlevel"));
    Settle();
    engine::Resources::SetRoot(shipped);
    EXPECT_TRUE(log.Contains("stage 11 cannot be loaded"));
    EXPECT_EQ(Root().GetGameState(), GAMESTATE::WorldMap);
    // The clear of stage 10 still opens stage 11, index 10, although it could not be loaded.
    EXPECT_EQ(Stages().TotalnowStage, 10);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 10);
}

TEST_F(StageClearFlowTest, NextStageIsSavedAheadOnlyForTheNewestStage) {
    PlayStage(1);
    ClearWith(ScoreFor(1));
    EXPECT_FALSE(Root().newstageclear);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), kFurthestIndex);
    ASSERT_TRUE(Tap(PopupIndex::GameResult, "PlayExit"));
    Settle();

    PlayStage(3);
    ClearWith(ScoreFor(1));
    EXPECT_TRUE(Root().newstageclear);
    // Between the clear and the exit the two differ: the prefs hold 3, the map's list still 2.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), kFurthestIndex + 1);
    EXPECT_EQ(Stages().TotalnowStage, kFurthestIndex) << "opened when the popup is left";
}

// The star digits follow the world map's furthest stage, and the cloud copy covers every
// stage of the world table, as the root registers both.
TEST_F(StageClearFlowTest, StarDigitsFollowTheMapAndTheCloudCopyCoversTheWorldTable) {
    const int worldStages = static_cast<int>(Root().m_WorldData.m_DicMissionType.size());
    // At least four stages are needed, otherwise the digits after the reload could not be told
    // from the three before it.
    ASSERT_GT(worldStages, kFurthestIndex + 1);
    PlayStage(1);
    ClearWith(ScoreFor(3));
    WaitForReveal();
    // One digit per stage up to index 2: three stars for stage 1, none for stages 2 and 3.
    EXPECT_EQ(Progress().BestStartData, "300");

    // The reload pads the digits to the whole world table: a table of 10 stages would give a 3 and
    // nine zeros.
    Progress().LoadData_PlayerPrefs(true);
    EXPECT_EQ(Progress().BestStartData,
              "3" + std::string(static_cast<std::size_t>(worldStages) - 1, '0'));
}

}  // namespace
