/*
 * Drives the stage popups through taps and stepped frames, then checks their texts and visible
 * children, the saved progress and the match state. Tests open a popup from the map, the HUD, a
 * match ending or a direct push, wait for it, tap a child by path and call Settle before reading
 * the outcome. The fixture supplies a fake rewarded advert source and a counter of interstitials,
 * which several tests read as a running total. Advert readiness has to be set before the popup
 * under test opens, since the offer is chosen at that moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InterstitialCount.h"
#include "StageEndFixture.h"
#include "data/DataManager.h"
#include "data/TableDataManager.h"
#include "engine/ui/UISprite.h"
#include "match/mission/MissionManager.h"
#include "popups/ItemBuyPop.h"
#include "popups/TimeManager.h"
#include "shell/event/EventManager.h"
#include "shell/ports/RewardedAdPort.h"
#include "stage_ui/GoalItem.h"
#include "stage_ui/TextRows.h"
#include "stage_ui/UI_ThreeMatch.h"

namespace {

using Zunik::Event::EventManager;

// Expected texts come from the same localisation table as the game, so the tests pin which row is
// used and not its wording.
std::string TextRow(int row) {
    return TableDataManager::Instance()->GetLocalizeText(row);
}

// A rewarded advert that pays out at once when it is ready.
struct FakeAdverts : RewardedAdPort {
    bool isRewardReady() override { return ready; }
    // The location is recorded before readiness is checked, so a refused request also appears in
    // shown. The callback runs inside this call, which means the reward has been delivered before
    // the caller sees true.
    bool ShowReward(const std::string& location, std::function<void(bool)> complete) override {
        shown.push_back(location);
        if (!ready) return false;
        complete(true);
        return true;
    }
    bool ready = false;
    std::vector<std::string> shown;
};

class StageFlowPopupsTest : public StageEndFixture {
protected:
    // The base fixture is set up first and torn down last, so the advert port and the interstitial
    // counter live inside its lifetime.
    void SetUp() override {
        StageEndFixture::SetUp();
        test_support::RegisterForTest<RewardedAdPort>(ads_);
        StartCountingInterstitials();
    }
    void TearDown() override {
        StopCountingInterstitials();
        StageEndFixture::TearDown();
    }

    // A missing child fails the test as well as returning false, so a mistyped path cannot satisfy
    // an EXPECT_FALSE. Visibility is taken through the hierarchy: an active child under an
    // inactive parent counts as hidden.
    static bool Shown(int index, const std::string& child) {
        engine::GameObject* object = Popup(index).FindChild(child);
        EXPECT_NE(object, nullptr) << child;
        return object != nullptr && object->activeInHierarchy();
    }
    // The count is read with at(), so a kind outside the list throws instead of reading stray
    // memory. A negative kind becomes a huge index and throws too.
    static int Boosters(int kind) {
        return Progress().MyItemCnt.at(static_cast<std::size_t>(kind));
    }
    void OpenPause() {
        engine::Port<PopupPort>::Get()->Popup_Push(PopupIndex::Pause);
        WaitForPopup(PopupIndex::Pause);
        Frames(15);
    }
    // The kind is set before the push because the popup has to know which booster it sells when it
    // opens. Calling this with another kind after closing the popup shows that other booster.
    void OpenItemBuy(int kind) {
        engine::Port<PopupPort>::Get()->SetItemBuyKind(kind);
        engine::Port<PopupPort>::Get()->Popup_Push(PopupIndex::ItemBuy);
        WaitForPopup(PopupIndex::ItemBuy);
        Frames(10);
    }

    FakeAdverts ads_;
};

TEST_F(StageFlowPopupsTest, GoalsPopupShowsGoalsAndMovesAndItsClosingStartsPlay) {
    ASSERT_TRUE(engine::InputDriver::Tap("Stage_1"));
    WaitForPopup(PopupIndex::Mission);
    // The long wait gives play a chance to start by itself; the state must still be PrepareGame
    // afterwards.
    Frames(60);
    EXPECT_EQ(Match().m_MatchState, MatchState::PrepareGame) << "play waits for the player";
    EXPECT_EQ(Text(PopupIndex::Mission, "title"), TextRow(42));
    const Stage& stage = *Match().m_CSD;
    EXPECT_EQ(Text(PopupIndex::Mission, "missionDesc"),
              Filled(TextRows::MoveCount, std::to_string(stage.limit_Move)));
    // The popup has one layout for each number of goals from one to four, so a longer goal list is
    // cut to four here.
    const std::size_t goals = std::min<std::size_t>(stage.missionInfo.size(), 4);
    // This must stop the test when the list is empty: goals is unsigned, and goals - 1 would wrap
    // to a huge number in the names built below.
    ASSERT_GT(goals, 0u);
    for (std::size_t m = 0; m < 4; ++m) {
        // Exactly one layout is visible, numbered one less than the goal count. With three goals
        // that is missionmenu2, holding micon0 to micon2.
        EXPECT_EQ(Shown(PopupIndex::Mission, "missionmenu" + std::to_string(m)), m == goals - 1);
    }
    for (std::size_t i = 0; i < goals; ++i) {
        const std::string icon =
            "missionmenu" + std::to_string(goals - 1) + "/micon" + std::to_string(i);
        const GoalItem* goal = Popup(PopupIndex::Mission).FindChild(icon)->GetComponent<GoalItem>();
        EXPECT_EQ(goal->Icon->spriteName(),
                  GoalItem::GetMissionSpriteName(static_cast<int>(stage.missionInfo[i].kind)));
        EXPECT_EQ(Text(PopupIndex::Mission, icon + "/Count"),
                  std::to_string(stage.missionInfo[i].count));
    }
    EXPECT_FALSE(Shown(PopupIndex::Mission, "_AdObj")) << "no advert ready";
    PassGoals(1);
}

TEST_F(StageFlowPopupsTest, GoalsPopupAdvertAddsMovesAndStartsPlay) {
    ads_.ready = true;
    ASSERT_TRUE(engine::InputDriver::Tap("Stage_1"));
    WaitForPopup(PopupIndex::Mission);
    Frames(2);
    // The limit is read before the tap, because the advert completes inside the tap and may start
    // changing it.
    const int moves = Match().m_CSD->limit_Move;
    ASSERT_TRUE(Shown(PopupIndex::Mission, "_AdObj"));
    EXPECT_EQ(Text(PopupIndex::Mission, "_AdObj/Click_MoveAdd_AD/Label"),
              Filled(TextRows::MoveAdvert, "3"));
    ASSERT_TRUE(Tap(PopupIndex::Mission, "_AdObj/Click_MoveAdd_AD"));
    // The HUD counts the added moves up before they count.
    for (int n = 0; n < 120 && Match().m_CSD->limit_Move == moves; ++n) Frames(1);
    // The single entry shows that one tap asked for one advert, at this location.
    EXPECT_EQ(ads_.shown, std::vector<std::string>{"AddMoveAD"});
    EXPECT_TRUE(Playing(1));
    EXPECT_EQ(Match().m_CSD->limit_Move, moves + 3);
    EXPECT_TRUE(Hub().popup_stack.empty());
}

TEST_F(StageFlowPopupsTest, PauseReplayRestartsAndCountsALowMovesFailure) {
    // Five and six sit on either side of the limit: a replay with five moves left counts as a
    // failure, one with six does not.
    for (const int moves : {5, 6}) {
        SCOPED_TRACE(moves);
        // The first pass starts the stage from the map. The second finds it already running,
        // because PassGoals ended the first pass in play.
        if (!Playing(1)) PlayStage(1);
        Match().m_CSD->limit_Move = moves;
        const int fails = Progress().SSD_GetData(1).FailCount;
        OpenPause();
        EXPECT_EQ(Text(PopupIndex::Pause, "title"), TextRow(54));
        EXPECT_EQ(Text(PopupIndex::Pause, "moveToGameinfo/Label"), TextRow(204));
        ASSERT_TRUE(Tap(PopupIndex::Pause, "moveToGameinfo"));
        Settle();
        EXPECT_EQ(Progress().SSD_GetData(1).FailCount, fails + (moves <= 5 ? 1 : 0));
        PassGoals(1);
        // The limit was overwritten with 5 or 6 above, so matching a newly loaded stage proves
        // that the replay did not reuse the edited one.
        EXPECT_EQ(Match().m_CSD->limit_Move, DataManager::LoadStage(1, 0)->limit_Move)
            << "a fresh stage";
    }
    EXPECT_EQ(g_Interstitials, 0);
}

TEST_F(StageFlowPopupsTest, PauseQuitAsksThenLeavesForTheMap) {
    PlayStage(1);
    OpenPause();
    ASSERT_TRUE(Tap(PopupIndex::Pause, "QuitClick"));
    WaitForPopup(PopupIndex::Notice);
    Frames(15);
    EXPECT_EQ(Text(PopupIndex::Notice, "notice_txt"), TextRow(TextRows::LeaveStage));
    EXPECT_EQ(Text(PopupIndex::Notice, "ButtonClick/Label"), TextRow(TextRows::Yes));
    // Answering no closes just the notice. The pause popup stays alone on the stack, and no
    // interstitial is raised.
    ASSERT_TRUE(Tap(PopupIndex::Notice, "ExitClick"));
    Settle();
    EXPECT_EQ(Hub().popup_stack, std::vector<int>{PopupIndex::Pause}) << "no keeps the pause";
    EXPECT_EQ(g_Interstitials, 0);

    ASSERT_TRUE(Tap(PopupIndex::Pause, "QuitClick"));
    WaitForPopup(PopupIndex::Notice);
    Frames(15);
    // Answering yes removes both popups, moves the game to the world map, sets playquitchk and
    // raises one interstitial.
    ASSERT_TRUE(Tap(PopupIndex::Notice, "ButtonClick"));
    Settle();
    EXPECT_TRUE(Hub().popup_stack.empty());
    EXPECT_EQ(Root().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_TRUE(Root().playquitchk);
    EXPECT_EQ(g_Interstitials, 1);
}

TEST_F(StageFlowPopupsTest, PauseResumeGoesBackToPlayAndMarksTheResume) {
    PlayStage(1);
    // The flag is cleared first so that finding it true later can only come from the resume.
    Root().resumechk = false;
    OpenPause();
    EXPECT_FALSE(Shown(PopupIndex::Pause, "moveToGameinfo/ReplayCover")) << "a stage replays";
    ASSERT_TRUE(Tap(PopupIndex::Pause, "resumeClick"));
    Settle();
    EXPECT_TRUE(Root().resumechk);
    EXPECT_TRUE(Playing(1));
    EXPECT_TRUE(Hub().popup_stack.empty());
}

TEST_F(StageFlowPopupsTest, PauseSwitchesTurnSoundAndMusicOffAndOn) {
    PlayStage(1);
    Progress().Effect_Snd = true;
    Progress().Bg_Snd = true;
    OpenPause();
    // Both settings start on, so the first pair of taps turns them off and the second turns them
    // on again. Reversing this order would break every check in the loop.
    for (const bool on : {false, true}) {
        ASSERT_TRUE(Tap(PopupIndex::Pause, "EffectSoundSetting"));
        ASSERT_TRUE(Tap(PopupIndex::Pause, "BGSoundSetting"));
        // The fallback is the opposite of the expected value, so a key that was never saved fails
        // the check instead of matching by luck.
        EXPECT_EQ(SecurityPlayerPrefs::GetBool("isEffect", !on), on);
        EXPECT_EQ(SecurityPlayerPrefs::GetBool("isBGM", !on), on);
        EXPECT_EQ(Shown(PopupIndex::Pause, "EffectSoundSetting/EffectSoundSetting_off"), !on);
        EXPECT_EQ(Shown(PopupIndex::Pause, "BGSoundSetting/BGSoundSetting_off"), !on);
        EXPECT_EQ(Progress().Effect_Snd, on);
    }
}

// One purchase attempt. kind indexes MyItemCnt and also picks the price row, the name row, the
// effect child and the save key; bought is the expected outcome.
struct BuyCase {
    const char* name;
    int kind;
    int goldOffset;  // gold the player has beyond the price
    bool bought;
};

TEST_F(StageFlowPopupsTest, BoosterPurchasePaysForFourOrOpensTheShop) {
    // Each case uses its own kind, so the saved key of one is not touched by another. The failing
    // case relies on this when it expects its key to be absent.
    const BuyCase cases[] = {
        {"exactly the price", 0, 0, true},
        {"one gold short", 1, -1, false},
        {"plenty", 2, 500, true},
    };
    PlayStage(1);
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Booster prices start at row 4, so kinds 0, 1 and 2 read rows 4, 5 and 6.
        const int price = BuyPrice(c.kind + 4);
        Progress().MyGold = price + c.goldOffset;
        const int owned = Boosters(c.kind);
        shell_test::LoggedLines log;
        OpenItemBuy(c.kind);
        EXPECT_EQ(Text(PopupIndex::ItemBuy, "itemname"), TextRow(48 + c.kind));
        EXPECT_EQ(Text(PopupIndex::ItemBuy, "itembuy/itempricelabel"), std::to_string(price));
        EXPECT_TRUE(Shown(PopupIndex::ItemBuy, "itemeffect" + std::to_string(c.kind)));
        ASSERT_TRUE(Tap(PopupIndex::ItemBuy, "itembuy"));
        // A second tap while it closes buys nothing more.
        Tap(PopupIndex::ItemBuy, "itembuy");
        Settle();
        // A purchase leaves just the offset: with 500 beyond the price, price + 500 - price is
        // 500. The player who is one short keeps all of price - 1.
        EXPECT_EQ(Progress().MyGold, c.bought ? c.goldOffset : price - 1);
        EXPECT_EQ(Boosters(c.kind), owned + (c.bought ? 4 : 0));
        // The fallback of -1 tells a key that was never written from a stored count. A refused
        // purchase must save nothing.
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem" + std::to_string(c.kind), -1),
                  c.bought ? owned + 4 : -1);
        EXPECT_EQ(Hub().isPopupAlive(PopupIndex::ItemBuy), !c.bought);
        // The request for the shop is seen through this log line, so changing the message's
        // wording breaks the check.
        EXPECT_EQ(log.Contains("Popup 2 is not available"), !c.bought) << "the shop is asked for";
        // A refused purchase leaves the popup open, so it is removed by hand before the next case
        // opens it again.
        if (!c.bought) Hub().Popup_Pop(PopupIndex::ItemBuy);
    }
}

TEST_F(StageFlowPopupsTest, BoosterAdvertGivesOne) {
    PlayStage(1);
    ads_.ready = true;
    // Taken before the popup opens, so the check is on the gain of one and not on a fixed total.
    const int owned = Boosters(1);
    OpenItemBuy(1);
    ASSERT_TRUE(Tap(PopupIndex::ItemBuy, "OnClickAdReward"));
    Settle();
    EXPECT_EQ(ads_.shown, std::vector<std::string>{"ItemBuyAD"});
    EXPECT_EQ(Boosters(1), owned + 1);
    EXPECT_FALSE(Hub().isPopupAlive(PopupIndex::ItemBuy));
}

TEST_F(StageFlowPopupsTest, HudBoosterWithNoneLeftIsBoughtThroughItsPopupAndShowsTheNewCount) {
    struct Case {
        const char* name;
        int kind;
        const char* button;
        int bought;
    };
    const Case cases[] = {
        {"four for gold", 2, "itembuy", 4},
        {"one for an advert", 1, "OnClickAdReward", 1},
    };
    PlayStage(1);
    ads_.ready = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto k = static_cast<std::size_t>(c.kind);
        // The count has to be zero for the HUD button to open the purchase popup instead of
        // selecting the booster.
        Progress().MyItemCnt.at(k) = 0;
        Progress().MyGold = BuyPrice(c.kind + 4);
        UI_ThreeMatch& hud = *UI_ThreeMatch::Instance;
        // The count was written straight into the progress data, so the HUD is told to redraw its
        // button before the tap.
        hud.CashItemUpdate(c.kind);
        ASSERT_TRUE(engine::InputDriver::Tap(*hud.List_CashItemButton.at(k)));
        WaitForPopup(PopupIndex::ItemBuy);
        Frames(10);
        EXPECT_TRUE(Shown(PopupIndex::ItemBuy, "itemeffect" + std::to_string(c.kind)));
        EXPECT_EQ(Text(PopupIndex::ItemBuy, "itemname"), TextRow(48 + c.kind));
        // A tap with none left must not arm the booster, or the next touch on the board could be
        // taken as its use.
        EXPECT_EQ(hud.SelectCashItem, CashItem::None);
        ASSERT_TRUE(Tap(PopupIndex::ItemBuy, c.button));
        Settle();
        EXPECT_FALSE(Hub().isPopupAlive(PopupIndex::ItemBuy));
        EXPECT_EQ(Boosters(c.kind), c.bought);
        // After the purchase the count label replaces the plus sign. As the count started at zero,
        // the label shows exactly the amount bought, 4 or 1.
        EXPECT_TRUE(hud.List_CashItemLabel.at(k)->gameObject().activeSelf());
        EXPECT_EQ(hud.List_CashItemLabel.at(k)->text(), std::to_string(c.bought));
        EXPECT_FALSE(hud.List_CashItemPlus.at(k)->activeSelf());
    }
}

TEST_F(StageFlowPopupsTest, AdvertContinueIsChosenOnceWhenThePopupOpens) {
    PlayStage(1);
    // Just the index changes on the running match; the board and the move limit are still those of
    // stage 1.
    Match().m_StageIndex = 21;
    Progress().MyGold = 5000;
    // First failure with an advert ready: the advert button, and it continues for free.
    ads_.ready = true;
    const int moves = Match().m_CSD->limit_Move;
    FailBy(FailType::Limit_Move);
    EXPECT_TRUE(Shown(PopupIndex::GameOver, "continueAds"));
    EXPECT_FALSE(Shown(PopupIndex::GameOver, "continueGold"));
    ASSERT_TRUE(Tap(PopupIndex::GameOver, "continueAds"));
    Settle();
    EXPECT_EQ(ads_.shown, std::vector<std::string>{"5moveAD"});
    // The gold is untouched, which tells this continue from the paid one: both could have given
    // the five moves.
    EXPECT_EQ(Progress().MyGold, 5000);
    EXPECT_EQ(Match().m_CSD->limit_Move, moves + 5);
    EXPECT_EQ(Match().m_MatchState, MatchState::Playing);

    // Opened with no advert ready: the gold button stays the offer after one loads.
    Match().CountineFail = 0;
    // With the fail counter back at 0, what differs from the first failure is that no advert is
    // ready when the popup opens.
    ads_.ready = false;
    FailBy(FailType::Limit_Move);
    ads_.ready = true;
    ASSERT_TRUE(Shown(PopupIndex::GameOver, "continueGold"));
    ASSERT_TRUE(Tap(PopupIndex::GameOver, "continueGold"));
    EXPECT_TRUE(Shown(PopupIndex::GameOver, "ConfirmGold")) << "asks for the gold it showed";
    // Still the one advert from the first continue, so the gold button did not show another after
    // it became ready.
    EXPECT_EQ(ads_.shown.size(), 1u);
}

TEST_F(StageFlowPopupsTest, ResultInterstitialIsRaisedWhereTheResultAndGameOverSay) {
    PlayStage(1);
    // The buttons appearing after the reveal; the next button raises none.
    ClearWith(1);
    // Polling stops at the first interstitial and gives up after 300 frames, so a missing one
    // fails the check below instead of hanging the test.
    for (int n = 0; n < 300 && g_Interstitials == 0; ++n) Frames(1);
    EXPECT_EQ(g_Interstitials, 1);
    ASSERT_TRUE(Tap(PopupIndex::GameResult, "restart"));
    PassGoals(1);
    // g_Interstitials is not reset between the parts of this test, so each expected number is the
    // sum so far: 1, 2, 3, 4 and 5.
    EXPECT_EQ(g_Interstitials, 1);

    // A background skip raises it once, the buttons routine then not again; the map exit once.
    ClearWith(1);
    ASSERT_TRUE(Tap(PopupIndex::GameResult, "BgClick"));
    // These frames let the buttons routine reach its own raise point. A total of 2 and not 3 shows
    // that the skip had used it up.
    Frames(60);
    EXPECT_EQ(g_Interstitials, 2);
    ASSERT_TRUE(Tap(PopupIndex::GameResult, "PlayExit"));
    Settle();
    EXPECT_EQ(g_Interstitials, 3);

    // The game-over popup: 0.4 s after it shows, not on replay, and on its map exit.
    PlayStage(1);
    FailBy(FailType::Limit_Move);
    Frames(30);
    EXPECT_EQ(g_Interstitials, 4);
    ASSERT_TRUE(Tap(PopupIndex::GameOver, "replayclick"));
    Settle();
    EXPECT_EQ(g_Interstitials, 4);
    PassGoals(1);
    FailBy(FailType::Limit_Move);
    // The exit is tapped with no extra frames after the failure, so the delayed raise has not
    // happened and the exit supplies the fifth.
    ASSERT_TRUE(Tap(PopupIndex::GameOver, "GameoverExit"));
    Settle();
    EXPECT_EQ(g_Interstitials, 5) << "the exit before the 0.4 s raise";
}

TEST_F(StageFlowPopupsTest, ResultSkipShowsTheGoldPaid) {
    PlayStage(1);
    // Stage 1's record is replaced with a default one, so the gold paid does not depend on a
    // result stored earlier.
    Progress().SSD_Save(1, {});
    ClearWith(1);
    ASSERT_TRUE(Tap(PopupIndex::GameResult, "BgClick"));
    // Nothing steps frames between the tap and this check, so the skip has to put the final amount
    // on screen at once rather than leave it to a count-up.
    EXPECT_EQ(Text(PopupIndex::GameResult, "rewardgold"), "+" + std::to_string(BuyPrice(7)));
}

TEST_F(StageFlowPopupsTest, MissionRewardPaysOnceAndStartsTheMissionOver) {
    PlayStage(1);
    Progress().NowMissionLevel = 5;
    // Starting from zero lets the final gold be compared with the reward itself; a double payment
    // would show as twice the amount.
    Progress().MyGold = 0;
    const auto& row = TableDataManager::Instance()->m_missiongold.at(
        static_cast<std::size_t>(Progress().CurrentPart));
    // This is a copy, not a reference, because the reward changes the live list.
    const std::vector<int> before = Progress().MyItemCnt;
    // Any nonzero deadline would do here. It makes the later zero proof that claiming the reward
    // cleared it.
    TimeManager::Instance().m_missionremaintime = 1;
    engine::Port<PopupPort>::Get()->Popup_Push(PopupIndex::MissionReward);
    WaitForPopup(PopupIndex::MissionReward);
    Frames(15);
    EXPECT_EQ(Text(PopupIndex::MissionReward, "goldtxt"), std::to_string(row.rewardgold));
    ASSERT_TRUE(Tap(PopupIndex::MissionReward, "RewardClick"));
    // The result of this second tap is ignored, since the button may no longer respond. What
    // matters is that gold and boosters are paid once.
    Tap(PopupIndex::MissionReward, "RewardClick");
    Settle();
    EXPECT_EQ(Progress().MyGold, row.rewardgold);
    EXPECT_EQ(Progress().NowMissionLevel, 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("nowmissionlevel", -1), 0);
    EXPECT_EQ(TimeManager::Instance().m_missionremaintime, 0) << "the mission deadline ends";
    int boostersGiven = 0;
    for (std::size_t kind = 0; kind < 3; ++kind) {
        boostersGiven += Progress().MyItemCnt.at(kind) - before.at(kind);
        // A positive entry in the row gives one booster whatever its size. The sum checked after
        // the loop requires that two of the three kinds are given.
        EXPECT_EQ(Progress().MyItemCnt.at(kind) - before.at(kind), row.item.at(kind) > 0 ? 1 : 0);
    }
    EXPECT_EQ(boostersGiven, 2);
    EXPECT_EQ(Root().GetGameState(), GAMESTATE::WorldMap);
}

TEST_F(StageFlowPopupsTest, SpecialMissionShowsItsLevelsAndLeaves) {
    PlayStage(1);
    Progress().NowMissionLevel = 2;
    Root().m_specialmissionchk = true;
    engine::Port<PopupPort>::Get()->Popup_Push(PopupIndex::SpecialMission);
    WaitForPopup(PopupIndex::SpecialMission);
    // With level 2 reached, missionlevel0 and missionlevel1 show on opening, while 2, 3 and 4 are
    // hidden.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Shown(PopupIndex::SpecialMission, "missionlevel" + std::to_string(i)), i < 2);
    }
    // The blinking level is sampled twice, hidden after 35 frames and visible after 65. Changing
    // the blink period means choosing both waits again.
    Frames(35);
    EXPECT_FALSE(Shown(PopupIndex::SpecialMission, "missionlevel2")) << "the next level blinks";
    Frames(30);
    EXPECT_TRUE(Shown(PopupIndex::SpecialMission, "missionlevel2"));
    ASSERT_TRUE(Tap(PopupIndex::SpecialMission, "ExitButtonClick"));
    Settle();
    EXPECT_FALSE(Root().m_specialmissionchk);
    EXPECT_EQ(Root().GetGameState(), GAMESTATE::WorldMap);
}

}  // namespace
