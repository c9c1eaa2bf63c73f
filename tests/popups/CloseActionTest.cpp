#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageEndFixture.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"
#include "popups/DailyRewardPop.h"
#include "popups/Parent_Pop.h"
#include "popups/TimeManager.h"
#include "worldmap/WorldMapUI.h"

namespace {

// The popups at 0, 9, 24 and the second result popup at 3 are not part of the scene; these
// tests put stand-ins at their indices to drive the hub's close actions.
class CloseActionTest : public StageEndFixture {
protected:
    void SetUp() override {
        StageEndFixture::SetUp();
        reward_ = Place(PopupIndex::DailyReward, "DailyRewardPop")->AddComponent<DailyRewardPop>();
        Place(PopupIndex::SpecialGift, "Special_Gift");
        Place(PopupIndex::RewardTruck, "RewardtruckPop");
        second_ =
            Place(PopupIndex::SecondResult, "GameResultPop_Second")->AddComponent<GameResultPop>();
    }
    // Builds the least the hub needs for a popup: a panel with a depth, a Parent_Pop holding the
    // index, and an inactive object in the list slot. The `at` call throws if the list has no such
    // slot.
    static engine::GameObject* Place(int index, const std::string& name) {
        engine::GameObject* object = engine::UITools::AddChild(Hub().gameObject(), name);
        object->AddComponent<engine::UIPanel>()->SetDepth(30);
        object->AddComponent<Parent_Pop>()->m_Index = index;
        object->SetActive(false);
        Hub().popup_list.at(static_cast<std::size_t>(index)) = object;
        return object;
    }
    // Pushes `index` with a notice over it, closes the notice, then the popup itself.
    void OpenUnderANoticeAndClose(int index) {
        PopupPort& popups = *engine::Port<PopupPort>::Get();
        popups.Popup_Push(index);
        popups.Popup_Push(PopupIndex::Notice);
        Frames(15);
        popups.Popup_Pop(-1);
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_EQ(Hub().popup_stack, std::vector<int>{index});
        EXPECT_EQ(granted(), 0) << "the notice closing grants nothing";
        popups.Popup_Pop(-1);
    }
    // Adds the growth in gold and in boosters since Remember, so 50 gold gives 50 and two boosters
    // give 2. It serves to show that nothing at all was granted.
    int granted() const { return Progress().MyGold - gold_ + Boosters() - boosters_; }
    static int Boosters() {
        int total = 0;
        for (const int n : Progress().MyItemCnt) total += n;
        return total;
    }
    void Remember() {
        gold_ = Progress().MyGold;
        boosters_ = Boosters();
    }

    DailyRewardPop* reward_ = nullptr;
    GameResultPop* second_ = nullptr;
    int gold_ = 0;
    int boosters_ = 0;
};

struct DailyCase {
    const char* name;
    int type;
    int count;
    int itemtype;
    bool advertPaid;  // an advert reward was granted by the popup already
    int gold;
    int booster;  // the kind that grows by `count`; -1 for none
};

TEST_F(CloseActionTest, ClosingTheDailyRewardGrantsItsRewardOnceAndSetsTheNextDay) {
    const DailyCase cases[] = {
        {"gold", DailyRewardPop::Gold, 50, 0, false, 50, -1},
        {"booster", DailyRewardPop::Booster, 2, 1, false, 0, 1},
        {"truck", DailyRewardPop::TruckUse, 1, 0, false, 0, -1},
        {"advert_paid", DailyRewardPop::Gold, 50, 0, true, 0, -1},
    };
    for (const DailyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing the popup in the previous case may have set the next day; without the stored
        // date DailyCheck answers true again.
        engine::PlayerPrefs::DeleteKey("dailyRewardDate");
        ASSERT_TRUE(TimeManager::Instance().DailyCheck());
        reward_->DailyRewardtype = c.type;
        reward_->DailyRewardcnt = c.count;
        reward_->itemtype = c.itemtype;
        Root().m_adsRewardchk = c.advertPaid;
        const std::vector<int> before = Progress().MyItemCnt;
        Remember();
        OpenUnderANoticeAndClose(PopupIndex::DailyReward);
        EXPECT_EQ(Progress().MyGold - gold_, c.gold);
        // Every kind is compared, not just the sum, so a booster paid into the wrong slot shows.
        // In the booster case slot 1 grows by 2 and the others by 0.
        for (std::size_t kind = 0; kind < before.size(); ++kind) {
            const int grown = static_cast<int>(kind) == c.booster ? c.count : 0;
            EXPECT_EQ(Progress().MyItemCnt.at(kind), before.at(kind) + grown) << kind;
        }
        if (c.booster >= 0) {
            // The default of -1 makes a count that was never saved differ from the one in memory.
            EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem" + std::to_string(c.booster), -1),
                      Progress().MyItemCnt.at(static_cast<std::size_t>(c.booster)));
        }
        // When an advert has already paid, closing grants nothing and leaves the day unset, so
        // DailyCheck still answers true.
        EXPECT_EQ(TimeManager::Instance().DailyCheck(), c.advertPaid) << "the next day is set";
        EXPECT_FALSE(Root().m_adsRewardchk);
        // Lets whatever the close set going run out before the next case begins.
        Frames(180);
    }
}

TEST_F(CloseActionTest, ClosingTheGoldBoxGiftShowsTheGoldPileAndCountsUp) {
    WorldMapUI& hud = *WorldMapUI::instance;
    // What the gift's own initialiser does: the gold is the player's already.
    Progress().MyGold += 300;
    hud.addmoney = 300;
    // Taken after the 300 gold is added, so granted() stays 0 while the notice closes.
    Remember();
    OpenUnderANoticeAndClose(PopupIndex::SpecialGift);
    EXPECT_FALSE(Root().m_isTouch);
    EXPECT_TRUE(hud.dailyrewardgold->activeSelf());
    // The wait ends as soon as touch returns and gives up after 300 frames, so a count-up that
    // never finishes fails the next check and does not hang the test.
    for (int n = 0; n < 300 && !Root().m_isTouch; ++n) Frames(1);
    EXPECT_TRUE(Root().m_isTouch) << "touch comes back after the count-up";
    EXPECT_FALSE(hud.dailyrewardgold->activeSelf());
    EXPECT_EQ(hud.addmoney, 0);
}

struct TruckCase {
    const char* name;
    bool underAPopup;
    bool resultLeft;  // gameresultchk
    bool restarts;
};

TEST_F(CloseActionTest, ClosingTheTruckRewardRestartsTheSecondResultButtons) {
    // The buttons restart only if another popup is still open beneath the truck and gameresultchk
    // is false; the second and third cases each break one of these conditions.
    const TruckCase cases[] = {
        {"over_the_pause", true, false, true},
        {"alone", false, false, false},
        {"result_left", true, true, false},
    };
    PopupPort& popups = *engine::Port<PopupPort>::Get();
    for (const TruckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Hub().Init();
        // Standing as the car port leaves it.
        second_->gameObject().SetActive(true);
        // Cleared first, so that a true value after the 60 frames can only come from a restarted
        // routine.
        second_->resultskipchk = false;
        Root().gameresultchk = c.resultLeft;
        if (c.underAPopup) popups.Popup_Push(PopupIndex::GameQuit);
        popups.Popup_Push(PopupIndex::RewardTruck);
        Frames(15);
        Hub().Popup_Pop(PopupIndex::RewardTruck);
        Frames(60);
        EXPECT_EQ(second_->resultskipchk, c.restarts);
    }
    // The last case leaves the flag raised.
    Root().gameresultchk = false;
}

}  // namespace
