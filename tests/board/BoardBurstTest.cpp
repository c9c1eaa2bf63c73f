/*
 * Bursts single cells of a 9x9 board and compares what reaches the goal sink, the shown scores and
 * the cell's own fields with the expected end state. The fixture prepares the cells, SetUp
 * registers a counting sink, and a test then places pieces or panels, triggers the burst and reads
 * the results straight away. Ports have to be registered before the burst, because the reports
 * arrive while it runs. Cases in a table share one sink, so its lists are cleared between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "BoardFixture.h"
#include "CountingSink.h"
#include "TestPorts.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "board/ports/IAbilityRunner.h"
#include "board/ports/IMissionSink.h"

namespace {

// Records the combinations handed to it and answers each at once.
class CombineRecorder : public IAbilityRunner {
public:
    // Completes without recording, so the list stays empty unless a combination was handed over.
    void RunAbility(Board& /*board*/, Item& /*item*/, ItemAction complete) override { complete(); }
    void RunCombine(Board& board, Item& item, ItemType partner, ItemAction complete) override {
        // The piece's fields are copied before complete is called, since completion may end the
        // piece and leave the reference dangling.
        calls.push_back({board.X, item.m_ItemType, partner, item.m_Conbinetype});
        complete();
    }
    struct Call {
        int x;
        // partner is the argument of the call, recorded is what the piece itself held at that
        // moment. Keeping both shows whether the piece had stored its partner before the call.
        ItemType piece, partner, recorded;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
};

// Cells without a host complete their bursts at once, so each case reads the end state.
class BoardBurstTest : public ::testing::Test, public BoardFixture {
protected:
    // Runs after the fixture's constructor, which has already registered an idle sink for the same
    // port, so the counting one must be registered here to receive the reports.
    void SetUp() override { test_support::RegisterForTest<IMissionSink>(*sink); }
    std::shared_ptr<CountingSink> sink = std::make_shared<CountingSink>();
};

TEST_F(BoardBurstTest, PlainBurstReportsTheRemovedPieceOnceAndFreesTheCell) {
    Fill({"R"});
    At(0, 0)->Brust(false, 0, true, true);
    // Comparing the whole list checks kind and count together: a second report would make it
    // longer and fail.
    EXPECT_EQ(sink->items, std::vector<ItemType>{ItemType::Normal});
    EXPECT_EQ(At(0, 0)->m_Item, nullptr);
    EXPECT_FALSE(At(0, 0)->IsBusy());
}

TEST_F(BoardBurstTest, NextPieceStandsInTheBurstPiecesPlaceInItsColour) {
    Fill({"G"});
    At(0, 0)->m_NextItemType = ItemType::Line_X;
    At(0, 0)->Brust(false, 0, true, true);
    ASSERT_TRUE(At(0, 0)->m_Item);
    EXPECT_EQ(At(0, 0)->m_Item->m_ItemType, ItemType::Line_X);
    EXPECT_EQ(At(0, 0)->m_Item->m_Color, ColorType::GREEN);
    // The burst uses up the reservation; if it stayed, a later burst of this cell would make
    // another line piece.
    EXPECT_EQ(At(0, 0)->m_NextItemType, ItemType::None);
    EXPECT_TRUE(At(0, 0)->m_MatchingCheck);
    // The normal piece reported its goal once; the line piece has not burst.
    EXPECT_EQ(sink->items, std::vector<ItemType>{ItemType::Normal});
}

TEST_F(BoardBurstTest, MatchOfFourShowsTheBurstPointsThenTheMadePiecesCreationPoints) {
    Fill({"G"});
    At(0, 0)->m_NextItemType = ItemType::Line_X;
    At(0, 0)->Brust(false, 0, true, true);
    // 20 comes from the normal piece's burst and 50 from making the Line_X. They stay two entries
    // in this order, unlike the points of a piece and its panel, which are added up.
    EXPECT_EQ(shownScores, (std::vector<int>{20, 50}));
}

TEST_F(BoardBurstTest, PointsOfAPieceAndThePanelItHitsShowAsOneNumber) {
    At(0, 0)->GenPanel(PanelType::Wafer_floor, 2, 0, "");
    Fill({"R"});
    At(0, 0)->Brust(false, 0, true, true);
    EXPECT_EQ(shownScores, (std::vector<int>{20 + 100}));
    EXPECT_FALSE(At(0, 0)->ScoreShowing);
    // A hit that the panel ignores shows nothing.
    At(1, 0)->GenPanel(PanelType::Fixed_Block, 1, 0, "");
    At(1, 0)->Brust(false, 0, true, true);
    // Still the one entry from the first burst, so the ignored hit did not even show a zero.
    EXPECT_EQ(shownScores.size(), 1u);
}

TEST_F(BoardBurstTest, JamSpreadsOnlyWhereAllowedAndTheOpponentsNeverReplacesTheOwn) {
    struct Case {
        const char* name;
        PanelType before;  // Default_Full: no panel
        bool enemy;
        PanelType after;  // top panel afterwards
    };
    const Case cases[] = {
        {"own jam on a free cell", PanelType::Default_Full, false, PanelType::Jam},
        {"own jam replaces the opponent's", PanelType::EnemyJam, false, PanelType::Jam},
        {"opponent's jam on a free cell", PanelType::Default_Full, true, PanelType::EnemyJam},
        {"opponent's jam leaves the own", PanelType::Jam, true, PanelType::Jam},
        {"no jam on a fixed block", PanelType::Fixed_Block, false, PanelType::Fixed_Block},
    };
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes the next column of row 3, so a jam left by one case cannot affect the
        // next.
        Board* bd = At(x++, 3);
        if (c.before != PanelType::Default_Full) bd->GenPanel(c.before, -1, 0, "");
        // Cleared after the starting panel is placed, so the list holds just what JamPanelCreate
        // reports.
        sink->panels.clear();
        bd->JamPanelCreate(0.0f, c.enemy, false);
        // Stops the test here if no panel was made, because back() on an empty list is undefined.
        ASSERT_FALSE(bd->m_ListPanel.empty());
        EXPECT_EQ(bd->m_ListPanel.back()->m_PanelType, c.after);
        // One panel means the new jam took the old one's place instead of being stacked on it.
        EXPECT_EQ(bd->m_ListPanel.size(), 1u);
        // A new jam counts for its goal once.
        const bool made = c.after != c.before;
        // Where before and after are equal, as with the opponent's jam on an own jam, nothing was
        // made and the list must stay empty.
        EXPECT_EQ(sink->panels, made ? std::vector<PanelType>{c.after} : std::vector<PanelType>{});
    }
}

TEST_F(BoardBurstTest, PanelHitsFollowTheStackAndNeighbourRules) {
    struct Case {
        const char* name;
        std::vector<PanelType> stack;  // bottom to top, defence 2 each
        bool withPiece;
        bool fromNeighbour;
        std::optional<PanelType> hit;  // none: nothing is hit
    };
    const Case cases[] = {
        {"CagedPieceStaysAndTheCageIsHit", {PanelType::Ice_Cage}, true, false, PanelType::Ice_Cage},
        {"JamOnTopIsPassedOver",
         {PanelType::Bread_Block, PanelType::Jam},
         false,
         false,
         PanelType::Bread_Block},
        {"NeighbourReachesBread", {PanelType::Bread_Block}, false, true, PanelType::Bread_Block},
        {"NeighbourDoesNotReachACage", {PanelType::Ice_Cage}, true, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case keeps panels and pieces apart. Its constructor registers its
        // own idle sink, which is why the counting sink is registered again right after it.
        BoardFixture f;
        test_support::RegisterForTest<IMissionSink>(*sink);
        sink->panels.clear();
        Board* cell = f.At(1, 0);
        if (c.withPiece) cell->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
        for (PanelType type : c.stack) cell->GenPanel(type, 2, 0, "");
        // Taken before the burst to show that the piece survives it. In cases without a piece it
        // is null, and the later comparison checks that none appeared.
        Item* piece = cell->m_Item.get();
        if (c.fromNeighbour) {
            // The source stands directly left of the tested cell, so its burst reaches that cell
            // as a neighbour's hit.
            f.At(0, 0)->GenItem(ItemType::Normal, ColorType::BLUE, 0, false, false, false);
            f.At(0, 0)->Brust(false, 0, true, true);
        } else {
            cell->Brust(false, 0, true, true);
        }
        EXPECT_EQ(cell->m_Item.get(), piece);
        if (!c.hit) {
            EXPECT_TRUE(sink->panels.empty());
            EXPECT_EQ(cell->m_ListPanel.front()->Defence, 2);
        } else {
            // The hit is reported although the panel still has defence left, so the sink hears of
            // the hit itself and not just of the panel's removal.
            EXPECT_EQ(sink->panels, std::vector<PanelType>{*c.hit});
            // One burst takes one point of defence, 2 - 1 = 1.
            EXPECT_EQ(cell->GetPanel(*c.hit)->Defence, 1);
            EXPECT_TRUE(cell->m_MatchingCheck);
        }
        EXPECT_FALSE(cell->IsBusy());
    }
}

TEST_F(BoardBurstTest, InitClearsWhatThePreviousStageLeftOnTheCell) {
    Fill({"R"});
    Board* cell = At(0, 0);
    // These values are set by hand, without a burst under way, to imitate a stage that ended in
    // the middle of one.
    cell->m_MatchingCheck = true;
    cell->m_isMatchBrust = true;
    cell->m_NextItemType = ItemType::Bomb;
    cell->m_ItemBrusting = true;
    cell->m_PanelBrusting_Ctn = 2;
    cell->m_BrustScore = 40;
    cell->Init(0, 0, stage);
    EXPECT_FALSE(cell->m_MatchingCheck);
    EXPECT_FALSE(cell->m_isMatchBrust);
    EXPECT_EQ(cell->m_NextItemType, ItemType::None);
    EXPECT_FALSE(cell->IsBusy());
    EXPECT_EQ(cell->m_BrustScore, 0);
    EXPECT_EQ(cell->m_Item, nullptr);
}

TEST_F(BoardBurstTest, CombinationOfASpecialPieceGoesToTheAbilitiesWithItsPartner) {
    struct Case {
        ItemType piece;
        ItemType partner;
        bool toAbilities;
    };
    const Case cases[] = {
        {ItemType::Line_X, ItemType::Line_Y, true},
        {ItemType::Bomb, ItemType::Bomb, true},
        {ItemType::Butterfly, ItemType::Butterfly, true},
        // A used partner ends through the abilities too.
        {ItemType::Line_C, ItemType::None, true},
        {ItemType::Normal, ItemType::Rainbow, false},
    };
    auto runner = std::make_shared<CombineRecorder>();
    test_support::RegisterForTest<IAbilityRunner>(*runner);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.piece));
        runner->calls.clear();
        sink->items.clear();
        At(2, 0)->GenItem(c.piece, ColorType::RED, 0, false, false, false);
        At(2, 0)->CombineBrust(c.partner);
        // A combination is expected as one call from column 2, with the partner listed twice: as
        // the argument and as the value stored in the piece. For Line_C with None both are None,
        // and the call is still made.
        const std::vector<CombineRecorder::Call> expected =
            c.toAbilities ? std::vector<CombineRecorder::Call>{{2, c.piece, c.partner, c.partner}}
                          : std::vector<CombineRecorder::Call>{};
        EXPECT_EQ(runner->calls, expected);
        // Either way the cell's piece ended once and the cell is free again.
        EXPECT_EQ(sink->items.size(), 1u);
        EXPECT_EQ(At(2, 0)->m_Item, nullptr);
        EXPECT_FALSE(At(2, 0)->IsBusy());
    }
}

}  // namespace
