/*
 * Plays up to a star gate and checks when it opens: at once with enough stars, for gold from the
 * gate popup, or later from the cell behind it. SetUp makes stage 20 the newest stage and stands
 * the gates on the map. ClearBeforeGate then clears that stage with a chosen number of stars, and
 * the tests follow the player to the map or the next stage. Whether the gate is open is read from
 * both the running progress and the save, since the two must agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "StageEndFixture.h"
#include "data/TableDataManager.h"
#include "engine/ui/UILabel.h"
#include "worldmap/ScrollStageItem.h"
#include "worldmap/ScrollStageItemData.h"

namespace {

// The first star gate of the shipped table stands in front of stage 21; these tests clear
// stage 20 as the newest stage, scoring one star.
class GateWayTest : public StageEndFixture {
protected:
    static constexpr int kBeforeGate = 20;

    void SetUp() override {
        StageEndFixture::SetUp();
        const auto& gates = TableDataManager::Instance()->m_GateWay;
        ASSERT_FALSE(gates.empty());
        // Everything below counts on this row of the table. If the first gate moves, the failed
        // ASSERT in SetUp keeps the test body from running.
        ASSERT_EQ(gates.front().stage, kBeforeGate + 1);
        need_ = gates.front().needstar;
        // The gold price of opening a gate, also shown on the popup's unlock button.
        price_ = TableDataManager::Instance()->m_buyprice.at(13).buyprice;
        // A returning player whose newest stage is stage 20.
        Progress().CurrentStage = kBeforeGate - 1;
        SecurityPlayerPrefs::SetInt("CurrentStage", kBeforeGate - 1);
        Stages().Init();
        // The game leaves its gates dormant; these tests stand them where the table says.
        Stages().GateWayStageList = gates;
        Stages().RebindRows();
        Frames(2);
    }
    // Clears stage 20 with `stars` stars held before the clear and leaves by `button`.
    void ClearBeforeGate(int stars, const std::string& button) {
        Progress().MyStar = stars;
        PlayStage(kBeforeGate);
        ClearWith(0);
        ASSERT_TRUE(Tap(PopupIndex::GameResult, "BgClick"));
        ASSERT_TRUE(Tap(PopupIndex::GameResult, button));
        Settle();
    }
    // Stage 20 cleared with one star too few: the map shows the gate.
    void StopAtGate() {
        // The clear itself adds a star. With a gate of 10 stars the player would hold 8 before it
        // and 9 after it.
        ClearBeforeGate(need_ - 2, "PlayExit");
        WaitForPopup(PopupIndex::GateWay);
        Frames(15);
    }
    // Progress stays at index 19. The state asked for at index 20 is that of stage 21, the one
    // behind the gate.
    void ExpectClosedGate() {
        EXPECT_EQ(Stages().TotalnowStage, kBeforeGate - 1);
        EXPECT_EQ(Stages().GetStageClearState(kBeforeGate), StageClearState::Inaccessible);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), kBeforeGate - 1)
            << "a restart keeps the gate";
    }
    // Opening moves progress on by one, in memory and in the save alike.
    void ExpectOpenedGate() {
        EXPECT_EQ(Stages().TotalnowStage, kBeforeGate);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), kBeforeGate);
    }
    // The gate sign on the cell of `stage`; nullptr when no cell shows that stage.
    static const engine::GameObject* GateSign(int stage) {
        engine::GameObject* cell = engine::GameObject::Find("Stage_" + std::to_string(stage));
        // A cell may be missing or carry no ScrollStageItem; both cases end in nullptr.
        const auto* item = cell != nullptr ? cell->GetComponent<ScrollStageItem>() : nullptr;
        return item != nullptr ? item->gateway : nullptr;
    }
    static bool TapCell(int stage) {
        return engine::InputDriver::Tap("Stage_" + std::to_string(stage));
    }

    int need_ = 0;
    int price_ = 0;
};

struct GateCase {
    const char* name;
    int starsShort;  // stars still missing after the clear
    const char* button;
    bool gateShown;
    int playing;  // the stage then being played; 0 on the world map
};

// Each case pairs a star count with the button used to leave, because both ways out must respect
// the gate.
class GateWayExitTest : public GateWayTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateWayExitTest, ClearOfTheStageBeforeAGateOpensItOnlyWithItsStars) {
    const GateCase& c = GetParam();
    // The clear adds one star.
    ClearBeforeGate(need_ - 1 - c.starsShort, c.button);
    // With enough stars the next button leads straight to the goals of stage 21, so the checks for
    // the world map do not apply.
    if (c.playing != 0) {
        PassGoals(c.playing);
        ExpectOpenedGate();
        return;
    }
    Frames(20);
    EXPECT_EQ(Root().GetGameState(), GAMESTATE::WorldMap);
    // With too few stars the next button ends on the map as well, with the gate popup open.
    EXPECT_EQ(Hub().isPopupAlive(PopupIndex::GateWay), c.gateShown);
    EXPECT_FALSE(Root().newstageclear);
    if (!c.gateShown) {
        ExpectOpenedGate();
        return;
    }
    ExpectClosedGate();
    EXPECT_EQ(Stages().NeedStar, need_);
    EXPECT_EQ(Text(PopupIndex::GateWay, "title"),
              TableDataManager::Instance()->GetLocalizeText(11));
    EXPECT_EQ(Text(PopupIndex::GateWay, "NeedStar_label"), std::to_string(c.starsShort));
    EXPECT_EQ(Text(PopupIndex::GateWay, "UnlockClick/needgold"), std::to_string(price_));
}

INSTANTIATE_TEST_SUITE_P(Exits, GateWayExitTest,
                         ::testing::Values(GateCase{"enough_stars_to_map", 0, "PlayExit", false, 0},
                                           GateCase{"enough_stars_next", 0, "nextlevel", false, 21},
                                           GateCase{"short_to_map", 1, "PlayExit", true, 0},
                                           GateCase{"short_next_goes_to_map", 3, "nextlevel", true,
                                                    0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GateWayTest, GoldOpensTheGateOnlyWhenThereIsEnough) {
    StopAtGate();
    // Fetched while the gate is closed and kept, so the same sign can be checked again after the
    // gate opens.
    const engine::GameObject* sign = GateSign(kBeforeGate + 1);
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->activeSelf());
    EXPECT_EQ(sign->FindChild("NeedStar")->GetComponent<engine::UILabel>()->text(),
              std::to_string(need_));
    // The cell in front of the gate has a sign object too, but it stays hidden.
    EXPECT_FALSE(GateSign(kBeforeGate)->activeSelf());
    // One gold short is the closest amount that must be refused, with nothing deducted.
    Progress().MyGold = price_ - 1;
    ASSERT_TRUE(Tap(PopupIndex::GateWay, "UnlockClick"));
    Settle();
    EXPECT_TRUE(Hub().isPopupAlive(PopupIndex::GateWay)) << "short of gold it stays";
    EXPECT_EQ(Progress().MyGold, price_ - 1);
    ExpectClosedGate();

    Progress().MyGold = price_;
    ASSERT_TRUE(Tap(PopupIndex::GateWay, "UnlockClick"));
    // The result of this second tap is ignored, as the popup may already be closing. What counts
    // is the balance: exactly one price was held, and it has to end at 0.
    Tap(PopupIndex::GateWay, "UnlockClick");
    Settle();
    EXPECT_FALSE(Hub().isPopupAlive(PopupIndex::GateWay));
    EXPECT_EQ(Progress().MyGold, 0) << "paid once";
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 0);
    EXPECT_FALSE(Root().unLockGoldCheck);
    ExpectOpenedGate();
    EXPECT_EQ(Stages().GetStageClearState(kBeforeGate), StageClearState::Playable);
    EXPECT_EQ(Root().GetGameState(), GAMESTATE::WorldMap) << "opened on the map, not started";
    // The sign stays up while the lock breaks, so it is checked only after these frames.
    Frames(40);
    EXPECT_FALSE(sign->activeSelf()) << "the lock broke";
    // Starting stage 21 from the map shows that the cell really can be played.
    PlayStage(kBeforeGate + 1);
}

TEST_F(GateWayTest, TheCellBehindAClosedGateOpensItOnceTheStarsAreThere) {
    StopAtGate();
    ASSERT_TRUE(Tap(PopupIndex::GateWay, "BackButtonClick"));
    Settle();
    ASSERT_FALSE(Hub().isPopupAlive(PopupIndex::GateWay));
    ExpectClosedGate();

    // The cell stays tappable behind a closed gate, but it brings the gate popup back and not the
    // stage's goals.
    ASSERT_TRUE(TapCell(kBeforeGate + 1));
    WaitForPopup(PopupIndex::GateWay);
    Frames(15);
    EXPECT_EQ(Text(PopupIndex::GateWay, "NeedStar_label"), "1");
    ASSERT_TRUE(Tap(PopupIndex::GateWay, "BackButtonClick"));
    Settle();

    // Exactly the needed number is enough. The same tap now opens the gate without gold and goes
    // on to the goals of stage 21.
    Progress().MyStar = need_;
    ASSERT_TRUE(TapCell(kBeforeGate + 1));
    PassGoals(kBeforeGate + 1);
    EXPECT_FALSE(Hub().isPopupAlive(PopupIndex::GateWay));
    ExpectOpenedGate();
}

}  // namespace
