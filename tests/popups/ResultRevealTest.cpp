/*
 * Times the reveal on the stage result popup and checks how taps cut it short, then looks at the
 * special offer on the game-over popup. ClearOver plays stage 1 to a chosen star count over a
 * chosen earlier record, and the tests step frame by frame from there. Cases share one running
 * game: each ends by restarting stage 1 and clearing g_Interstitials, which the next case relies
 * on.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "InterstitialCount.h"
#include "StageEndFixture.h"
#include "data/SSD.h"
#include "data/TableDataManager.h"
#include "engine/core/Time.h"
#include "shell/event/EventManager.h"
#include "stage_ui/GameOverPop.h"
#include "stage_ui/ResultStarAni.h"
#include "stage_ui/ScaleAni.h"
#include "stage_ui/StarBurst.h"

namespace {

using Zunik::Event::EventManager;

// Half a frame of the fixed step either side, plus a frame for each wait a beat follows.
constexpr float kSlack = 1.5f / 60.0f;

class ResultRevealTest : public StageEndFixture {
protected:
    void SetUp() override {
        StageEndFixture::SetUp();
        StartCountingInterstitials();
    }
    void TearDown() override {
        StopCountingInterstitials();
        StageEndFixture::TearDown();
    }

    static GameResultPop& Result() {
        return *Popup(PopupIndex::GameResult).GetComponent<GameResultPop>();
    }
    // The one-star score is the highest that still misses the second star: with scoreStar2 at 2000
    // it would be 1999.
    static int ScoreFor(int stars) {
        const Stage& stage = *Match().m_CSD;
        if (stars == 3) return static_cast<int>(stage.scoreStar3);
        if (stars == 2) return static_cast<int>(stage.scoreStar2);
        return static_cast<int>(stage.scoreStar2) - 1;
    }
    // Clears stage 1 with `stars` stars over a record of `beforeStars` and `bestScore`.
    void ClearOver(int stars, int beforeStars, int bestScore) {
        // After a case has tapped restart, stage 1 is already running and must not be entered
        // again.
        if (!Playing(1)) PlayStage(1);
        // The earlier record has to be saved before the clear, because the new result is measured
        // against it.
        Progress().SSD_Save(1, {.BestScore = bestScore, .BestStartCnt = beforeStars});
        Progress().MyGold = 0;
        // Starts the reward-star count at 4, so three new stars must bring the label to 7.
        Progress().MyRewardStar = 4;
        ClearWith(ScoreFor(stars));
    }
    static std::string RewardStarLabel() {
        return Text(PopupIndex::GameResult, "RewardStarEndPosObj/RewardStarLabel");
    }
    static int ShownStars() {
        int shown = 0;
        for (engine::GameObject* star : Result().m_resultstar) shown += star->activeSelf() ? 1 : 0;
        return shown;
    }
};

// When each thing first showed, in seconds after the popup opened.
struct Timeline {
    // An empty entry means that the thing never showed.
    std::array<std::optional<float>, 3> star, effect, flight;
    std::optional<float> buttons, interstitial, bestBurst1, bestBurst2, bestMark;
};

// Keeps the first time only; later frames with the thing still showing leave it alone.
void Note(std::optional<float>& at, bool now, float t) {
    if (now && !at) at = t;
}

// An empty `expected` demands that the thing never showed. The ASSERT returns on a mismatch, so an
// empty `at` is not read below.
void ExpectAt(const std::optional<float>& at, std::optional<float> expected, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(at.has_value(), expected.has_value());
    if (expected) {
        EXPECT_NEAR(*at, *expected, kSlack);
    }
}

struct RevealCase {
    const char* name;
    int stars;
    int beforeStars;
    int bestScore;  // before this clear
};

// Star k shows 0.5 + 0.4k s after the popup opens and lands (burst, reward star, shake)
// 0.25 s later; the last landing shows the buttons, and 0.5 s later the interstitial is
// raised. A new best score bursts 0.3 and 0.5 s after the last landing and shows its mark
// 0.2 s after that. Only stars reached for the first time fly to the reward-star count.
TEST_F(ResultRevealTest, StarsLandOnTheirBeatsAndOnlyNewStarsFly) {
    // A best score of 999999 keeps the last clear from being a new best, which must suppress the
    // bursts, the mark and the pulsing.
    const RevealCase cases[] = {
        {"first clear, 3 stars", 3, 0, 0},
        {"2 stars after 1", 2, 1, 0},
        {"1 star after 3, lower score", 1, 3, 999999},
    };
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearOver(c.stars, c.beforeStars, c.bestScore);
        const float opened = engine::Time::time();
        EXPECT_EQ(RewardStarLabel(), "4");
        Timeline seen;
        // At 60 frames a second this watches for 4 seconds. The longest reveal, three stars with a
        // new best, shows its last mark at 2.25 seconds.
        for (int n = 0; n < 240; ++n) {
            Frames(1);
            const float t = engine::Time::time() - opened;
            GameResultPop& pop = Result();
            for (std::size_t k = 0; k < 3; ++k) {
                Note(seen.star[k], pop.m_resultstar[k]->activeSelf(), t);
                Note(seen.effect[k], pop.effectstar[k]->Playing(), t);
                Note(seen.flight[k], pop.m_ResultRewardStar[k]->activeSelf(), t);
            }
            Note(seen.buttons, pop.nextlevel->activeSelf(), t);
            Note(seen.interstitial, g_Interstitials > 0, t);
            Note(seen.bestBurst1, pop.m_newscoreeffect[0]->Playing(), t);
            Note(seen.bestBurst2, pop.m_newscoreeffect[1]->Playing(), t);
            Note(seen.bestMark, pop.newscore->activeSelf(), t);
        }
        // Three stars give 0.5 + 0.8 + 0.25 = 1.55 seconds, and one star gives 0.75.
        const float lastLanding = 0.5f + 0.4f * static_cast<float>(c.stars - 1) + 0.25f;
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE("star " + std::to_string(k + 1));
            const auto slot = static_cast<std::size_t>(k);
            const bool earned = k < c.stars;
            const float shown = 0.5f + 0.4f * static_cast<float>(k);
            ExpectAt(seen.star[slot], earned ? std::optional{shown} : std::nullopt, "shown");
            ExpectAt(seen.effect[slot], earned ? std::optional{shown + 0.25f} : std::nullopt,
                     "burst");
            // With 2 stars after 1, the first star lands without a flight and only the second
            // flies, at 0.9 + 0.25 = 1.15 seconds.
            ExpectAt(seen.flight[slot],
                     earned && k >= c.beforeStars ? std::optional{shown + 0.25f} : std::nullopt,
                     "flight");
        }
        ExpectAt(seen.buttons, lastLanding, "buttons");
        ExpectAt(seen.interstitial, lastLanding + 0.5f, "interstitial");
        // A score equal to the old best is not a new best.
        const bool best = c.bestScore < ScoreFor(c.stars);
        const auto ifBest = [best](float at) { return best ? std::optional{at} : std::nullopt; };
        ExpectAt(seen.bestBurst1, ifBest(lastLanding + 0.3f), "first new-best burst");
        ExpectAt(seen.bestBurst2, ifBest(lastLanding + 0.5f), "second new-best burst");
        ExpectAt(seen.bestMark, ifBest(lastLanding + 0.7f), "new-best mark");
        EXPECT_EQ(Result().m_scaleani->Pulsing(), best);
        EXPECT_EQ(g_Interstitials, 1);

        // One star after three would give -2; a poorer clear takes no reward stars away, so it
        // counts as 0.
        const int gained = std::max(c.stars - c.beforeStars, 0);
        EXPECT_EQ(RewardStarLabel(), std::to_string(4 + gained)) << "each landing counts";
        for (engine::GameObject* flyer : Result().m_ResultRewardStar) {
            EXPECT_FALSE(flyer->activeSelf()) << "landed stars hide";
        }
        EXPECT_EQ(Result().transform().localScale().x, 1.0f) << "the shake returns";
        for (engine::GameObject* star : Result().m_resultstar) {
            EXPECT_EQ(star->transform().localScale().x, 1.0f) << "stars settle at full size";
        }

        ASSERT_TRUE(Tap(PopupIndex::GameResult, "restart"));
        // Leaves stage 1 running for the next case.
        PassGoals(1);
        g_Interstitials = 0;
    }
}

struct SkipCase {
    const char* name;
    int waitFrames;  // after the popup opens, before the first tap
    std::vector<const char*> taps;
    bool buttonsRoutine;  // the interstitial comes from the buttons routine, 0.5 s later
    bool newBestMark;
    bool firstSkip;
    bool secondSkip;
};

// A second star paid over a record of one: the taps must show that star's gold only.
TEST_F(ResultRevealTest, SkipsEndTheRevealOnceAndShowThePaidGold) {
    // The first tap on the panel shows all stars and leaves the buttons routine to run; a second
    // adds the new-best mark, and a third changes nothing. A tap on the background does all of it
    // at once and raises the interstitial right away, without setting either skip flag.
    const SkipCase cases[] = {
        {"panel before the first star", 5, {"StarPanel"}, true, false, true, false},
        {"panel twice", 5, {"StarPanel", "StarPanel"}, true, true, true, true},
        {"panel three times", 5, {"StarPanel", "StarPanel", "StarPanel"}, true, true, true, true},
        {"panel mid reveal", 45, {"StarPanel"}, true, false, true, false},
        {"panel, then the background", 5, {"StarPanel", "BgClick"}, false, true, true, false},
        {"background", 5, {"BgClick"}, false, true, false, false},
        {"background twice", 45, {"BgClick", "BgClick", "StarPanel"}, false, true, false, false},
    };
    // Two stars over a record of one leave a single new star to pay for, so one price is expected.
    const int paid = BuyPrice(8);
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearOver(2, 1, 0);
        // 5 frames are about 0.08 seconds, before any star shows. 45 frames are 0.75 seconds, when
        // the first star is landing and the second, due at 0.9, is not yet out.
        Frames(c.waitFrames);
        for (const char* tap : c.taps) ASSERT_TRUE(Tap(PopupIndex::GameResult, tap)) << tap;
        GameResultPop& pop = Result();
        EXPECT_EQ(ShownStars(), 2);
        EXPECT_EQ(Text(PopupIndex::GameResult, "rewardgold"), "+" + std::to_string(paid));
        EXPECT_TRUE(pop.nextlevel->activeSelf());
        EXPECT_TRUE(pop.restart->activeSelf());
        EXPECT_EQ(pop.firstskipchk, c.firstSkip);
        EXPECT_EQ(pop.secondskipchk, c.secondSkip);
        EXPECT_EQ(pop.newscore->activeSelf(), c.newBestMark);
        EXPECT_EQ(RewardStarLabel(), "5") << "every reward star counted at once";
        for (engine::GameObject* flyer : pop.m_ResultRewardStar) EXPECT_FALSE(flyer->activeSelf());
        // After panel taps alone the routine is still in its 0.5 second wait, so nothing has been
        // raised yet.
        EXPECT_EQ(g_Interstitials, c.buttonsRoutine ? 0 : 1);
        // 40 frames are about 0.67 seconds, enough for that wait to end.
        Frames(40);
        EXPECT_EQ(g_Interstitials, 1) << "raised once";
        EXPECT_TRUE(pop.resultskipchk);
        EXPECT_EQ(Text(PopupIndex::GameResult, "rewardgold"), "+" + std::to_string(paid))
            << "no count-up past the paid gold";
        // ClearOver set the gold to 0, so the balance is exactly what this clear paid.
        EXPECT_EQ(Progress().MyGold, paid);
        // Once the buttons are up, taps on the background change nothing.
        ASSERT_TRUE(Tap(PopupIndex::GameResult, "BgClick"));
        ASSERT_TRUE(Tap(PopupIndex::GameResult, "StarPanel"));
        Frames(40);
        EXPECT_EQ(g_Interstitials, 1);

        ASSERT_TRUE(Tap(PopupIndex::GameResult, "restart"));
        PassGoals(1);
        g_Interstitials = 0;
    }
}

// The hub's close action for the food-truck reward restarts the buttons routine this way;
// it runs once however often it is asked for.
TEST_F(ResultRevealTest, PlayButtonDisplayStartsTheButtonsRoutineOnce) {
    ClearOver(1, 0, 0);
    Result().playbuttondisplay();
    Frames(10);
    Result().playbuttondisplay();
    EXPECT_FALSE(Result().resultskipchk);
    // Brings the total to 35 frames since the first call, past the 30 of the 0.5 second wait. Had
    // the second call at frame 10 started the wait afresh, the flag would not be set before frame
    // 40.
    Frames(25);
    EXPECT_TRUE(Result().resultskipchk);
    // Runs on to frame 95, by which time the star's own landing at 0.75 seconds would have raised
    // a second interstitial, due at 1.25 seconds.
    Frames(60);
    EXPECT_EQ(g_Interstitials, 1);
}

struct SpecialIconCase {
    const char* name;
    int furthestIndex;
    int packagesBought;
    bool shown;
};

TEST_F(ResultRevealTest, GameOverOffersTheSpecialPackagesFromStageThirtyUntilSoldOut) {
    // The first two cases each fail one condition alone: the stage is too low with nothing bought,
    // or the stage is high enough with everything bought. The shown case sits on both limits.
    const SpecialIconCase cases[] = {
        {"below the thirtieth stage", 29, 0, false},
        {"all four bought", 40, 4, false},
        {"thirtieth stage, three bought", 30, 3, true},
    };
    PlayStage(1);
    for (const SpecialIconCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stages().TotalnowStage = c.furthestIndex;
        GameData& progress = Progress();
        bool* bought[] = {&progress.Packageitem1buychk, &progress.Packageitem2buychk,
                          &progress.Packageitem3buychk, &progress.Packageitem4buychk};
        // Marks the first packagesBought packages as bought, so with 3 only the fourth is left.
        for (int i = 0; i < 4; ++i) *bought[i] = i < c.packagesBought;
        FailBy(FailType::Limit_Move);
        EXPECT_EQ(Popup(PopupIndex::GameOver).FindChild("Specialicon")->activeSelf(), c.shown);
        // The shown case has to stay last in the table: its popup is left open for the tap after
        // the loop.
        if (c.shown) break;
        Hub().Popup_Pop(-1);
        // FailBy ended the match; the next case needs it running to fail it again.
        Match().SetMatchState(MatchState::Playing);
        Settle();
        ASSERT_TRUE(Hub().popup_stack.empty());
    }
    // The offer is not in this build: the hub says so and the popup stays.
    shell_test::LoggedLines log;
    // The log is set up before this tap, so it catches the hub's line about the missing popup.
    ASSERT_TRUE(Tap(PopupIndex::GameOver, "Specialicon"));
    Frames(2);
    EXPECT_TRUE(log.Contains("Popup 35 is not available"));
    EXPECT_TRUE(Hub().isPopupAlive(PopupIndex::GameOver));
}

}  // namespace
