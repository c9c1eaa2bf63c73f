/*
 * Fails a running stage for different reasons and checks the offers to go on, their price and the
 * ways out. Most of the offer checks play stage 1 and then overwrite its number or failure count
 * in the match, so the rules of later stages can be tried on the same board. From the fail popup
 * the flow either continues, with the match playing again, or leaves through replay or the map,
 * which adds a failure to the stage record.
 */
#include <gtest/gtest.h>

#include <string>

#include "StageEndFixture.h"
#include "data/SSD.h"
#include "data/TableDataManager.h"
#include "engine/render/NumberFormat.h"
#include "stage_ui/GameOverPop.h"
#include "stage_ui/TextRows.h"

namespace {

std::string TextRow(int row) {
    return TableDataManager::Instance()->GetLocalizeText(row);
}

class StageFailFlowTest : public StageEndFixture {
protected:
    static constexpr int kPaidStage = 21;  // the first stage whose continue costs gold

    static bool Shown(int index, const char* child) {
        return Popup(index).FindChild(child)->activeSelf();
    }
    static int MovesLeft() { return Match().m_CSD->limit_Move; }
};

TEST_F(StageFailFlowTest, GoldContinueAsksThenPaysOnceAndAddsMoves) {
    PlayStage(1);
    // Only the number changes; the board stays that of stage 1. Stage 20 still continues for free,
    // 21 costs gold.
    Match().m_StageIndex = kPaidStage;
    const int price = BuyPrice(1);
    Progress().MyGold = price - 1;
    const int moves = MovesLeft();
    FailBy(FailType::Limit_Move);
    ASSERT_TRUE(Shown(PopupIndex::GameOver, "continueGold"));
    EXPECT_FALSE(Shown(PopupIndex::GameOver, "continueFree"));
    EXPECT_EQ(Text(PopupIndex::GameOver, "continueGold/continueGold_Price"),
              engine::NumberFormat::FormatN0(price));

    // Too little gold: the shop would open; nothing is paid and the offer stays.
    shell_test::LoggedLines log;
    ASSERT_TRUE(Tap(PopupIndex::GameOver, "continueGold"));
    Frames(2);
    EXPECT_TRUE(log.Contains("Popup 2 is not available"));
    EXPECT_TRUE(Hub().isPopupAlive(PopupIndex::GameOver));
    EXPECT_EQ(Progress().MyGold, price - 1);
    EXPECT_EQ(MovesLeft(), moves);
    EXPECT_EQ(Match().m_MatchState, MatchState::GameFail);

    // The 7 left over shows whether the price was taken: one payment leaves 7, while a refusal
    // leaves price + 7.
    Progress().MyGold = price + 7;
    // The payment is asked for first; a no pays nothing and keeps the offer.
    ASSERT_TRUE(Tap(PopupIndex::GameOver, "continueGold"));
    ASSERT_TRUE(Shown(PopupIndex::GameOver, "ConfirmGold"));
    EXPECT_EQ(Text(PopupIndex::GameOver, "ConfirmGold/ConfirmText"),
              Filled(TextRows::PayToContinue, engine::NumberFormat::FormatN0(price)));
    ASSERT_TRUE(Tap(PopupIndex::GameOver, "ConfirmGold/ConfirmNo"));
    EXPECT_FALSE(Shown(PopupIndex::GameOver, "ConfirmGold"));
    EXPECT_EQ(Progress().MyGold, price + 7);
    EXPECT_EQ(Match().m_MatchState, MatchState::GameFail);

    ASSERT_TRUE(Tap(PopupIndex::GameOver, "continueGold"));
    ASSERT_TRUE(Tap(PopupIndex::GameOver, "ConfirmGold/ConfirmYes"));
    // The popup is on its way out: its buttons no longer answer.
    Tap(PopupIndex::GameOver, "continueGold");
    EXPECT_FALSE(Shown(PopupIndex::GameOver, "ConfirmGold")) << "no second question";
    Settle();
    EXPECT_EQ(Progress().MyGold, 7);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 7);
    EXPECT_EQ(MovesLeft(), moves + 5);
    EXPECT_EQ(Match().m_MatchState, MatchState::Playing);
    EXPECT_FALSE(Hub().isPopupAlive(PopupIndex::GameOver));
    EXPECT_TRUE(Hub().popup_stack.empty());

    // A second press that still reaches the popup changes nothing.
    Progress().MyGold = price;
    // Called directly, past the input system. There is gold enough for a second payment, so
    // unchanged gold means the popup refused it, not that it was too dear.
    Popup(PopupIndex::GameOver).GetComponent<GameOverPop>()->Click_Continue();
    EXPECT_EQ(Progress().MyGold, price);
    EXPECT_EQ(MovesLeft(), moves + 5);
}

// One failure and the offer it must bring. At stage 21 the price row follows the failures already
// counted: none gives row 1, one gives row 2, three give row 3. ShufflingOver shows neither offer
// and uses its own popup.
struct OfferCase {
    const char* name;
    FailType reason;
    int earlierFailures;
    int stage;
    bool free;
    int priceRow;  // 0: no gold offer
    int reasonRow;
};

// The popup is built before the text table is read, so its captions are read when it opens,
// in the language chosen by then.
TEST_F(StageFailFlowTest, CaptionsAreReadWhenThePopupOpens) {
    PlayStage(1);
    // Switched after the popup was built, so captions fixed at build time would not match the
    // German rows.
    TableDataManager::Instance()->LocalTextSetting("de");
    FailBy(FailType::Limit_Move);
    EXPECT_EQ(Text(PopupIndex::GameOver, "GameoverExit/Label"), TextRow(TextRows::Map));
    EXPECT_EQ(Text(PopupIndex::GameOver, "ConfirmGold/ConfirmYes/Label"), TextRow(TextRows::Yes));
    EXPECT_EQ(Text(PopupIndex::GameOver, "ConfirmGold/ConfirmNo/Label"), TextRow(TextRows::No));
    // If the row were missing, both sides of the first check would read the same placeholder and
    // agree.
    EXPECT_NE(TextRow(TextRows::Map), "NULL Data");
    TableDataManager::Instance()->LocalTextSetting("en");
}

TEST_F(StageFailFlowTest, OfferFollowsStageFailureCountAndReason) {
    const OfferCase cases[] = {
        {"early stage is free", FailType::Limit_Move, 2, 20, true, 0, 44},
        {"first failure", FailType::Limit_Move, 0, kPaidStage, false, 1, 44},
        {"second failure", FailType::Limit_Move, 1, kPaidStage, false, 2, 44},
        {"fourth failure", FailType::Limit_Move, 3, kPaidStage, false, 3, 44},
        {"time bomb", FailType::TimeBombOver, 0, kPaidStage, false, 1, 47},
        {"no moves left to shuffle", FailType::ShufflingOver, 0, kPaidStage, false, 0, 46},
    };
    PlayStage(1);
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        Match().m_StageIndex = c.stage;
        Match().CountineFail = c.earlierFailures;
        Progress().MyGold = 5000;
        FailBy(c.reason);
        const int index =
            c.reason == FailType::ShufflingOver ? PopupIndex::ShuffleOver : PopupIndex::GameOver;
        EXPECT_EQ(Text(index, "FailReasonInfo"), TextRow(c.reasonRow));
        // The title keeps the 1 of the stage that was started, though m_StageIndex was
        // overwritten.
        EXPECT_EQ(Text(index, "title"), TextRow(39) + " 1");
        EXPECT_EQ(Shown(index, "continueFree"), c.free);
        EXPECT_EQ(Shown(index, "continueGold"), c.priceRow != 0);
        if (c.priceRow != 0) {
            EXPECT_EQ(Text(index, "continueGold/continueGold_Price"),
                      engine::NumberFormat::FormatN0(BuyPrice(c.priceRow)));
        }
        if (c.free) {
            ASSERT_TRUE(Tap(index, "continueFree"));
            // Play goes on once the continue's bomb and rainbow have dropped.
            Frames(30);
            Settle();
            EXPECT_EQ(Progress().MyGold, 5000);
            EXPECT_EQ(Match().m_MatchState, MatchState::Playing);
        }
        // The failure itself is counted, whether or not a continue follows: 2 becomes 3 in the
        // free case.
        EXPECT_EQ(Match().CountineFail, c.earlierFailures + 1);
        // An offer not taken leaves its popup open. It is closed and the match set back to Playing
        // so that the next failure starts from play.
        Hub().Popup_Pop(-1);
        Match().SetMatchState(MatchState::Playing);
        ASSERT_TRUE(Hub().popup_stack.empty());
    }
}

struct FailExitCase {
    const char* button;
    GAMESTATE state;
    bool nextPlay;  // the stage list still takes the stage as the newest one played
};

TEST_F(StageFailFlowTest, ReplayAndExitCountTheFailureAndLeave) {
    const FailExitCase cases[] = {
        {"replayclick", GAMESTATE::ThreeMatch, true},
        {"GameoverExit", GAMESTATE::WorldMap, false},
    };
    for (const FailExitCase& c : cases) {
        SCOPED_TRACE(c.button);
        // The replay case leaves stage 3 in play, so the stage is started from the map only when
        // no stage is running.
        if (Root().GetGameState() != GAMESTATE::ThreeMatch) PlayStage(3);
        // Read in each round, since the round before has already raised the count.
        const SSD before = Progress().SSD_GetData(3);
        FailBy(FailType::Limit_Move);
        ASSERT_TRUE(Tap(PopupIndex::GameOver, c.button));
        Settle();
        EXPECT_EQ(Root().GetGameState(), c.state);
        // A replay waits at the goals popup, which would otherwise still be on the stack.
        if (c.state == GAMESTATE::ThreeMatch) PassGoals(3);
        EXPECT_TRUE(Hub().popup_stack.empty());
        EXPECT_EQ(Progress().SSD_GetData(3).TotalFailCnt, before.TotalFailCnt + 1);
        EXPECT_EQ(Stages().nextplaychk, c.nextPlay);
        EXPECT_EQ(Stages().TotalnowStage, kFurthestIndex);
    }
}

}  // namespace
