/*
 * Checks how one move is picked from a list of candidates, without running the search. Tests write
 * candidates, cell weights and flags straight into an AutoPlayChoice, then call Choose(), which
 * passes a generator with a fixed seed so that random picks repeat from run to run. A strategy's
 * pick leaves the list, whereas a random or simple-mode pick stays in it, so the list has to be
 * filled again before another choice.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "../MatchFixture.h"
#include "board/items/JellyMon.h"
#include "match/ai/AutoPlayChoice.h"

namespace {

// Fields not given here, such as the swapped pieces and the combination, keep their defaults, so a
// choice can rest on these four values alone.
AutoMatchData Candidate(ItemType type, int mission, int burst, int priority = 0) {
    AutoMatchData d;
    d.MatchingType = type;
    d.MissionWeight = mission;
    d.BurstCount = burst;
    d.Priority = priority;
    return d;
}

class AutoPlayChoiceTest : public ::testing::Test {
protected:
    // The choice gets its cells from the fixture's board, which lets a test compare a jump target
    // with board.At().
    AutoPlayChoiceTest() { choice.m_Cells = board.mgr.m_ListBoard; }

    std::optional<AutoMatchData> Choose() { return choice.GetAutoMatchData(random); }

    MatchFixture board;
    AutoPlayChoice choice;
    std::mt19937 random{1};
};

struct PickCase {
    const char* name;
    std::vector<AutoMatchData> candidates;
    // Index of the candidate a strategy picks; -1 for none (a random one stays in the list).
    int picked;
};

TEST_F(AutoPlayChoiceTest, StrategiesPickInTheirOrder) {
    using T = ItemType;
    // Two candidates per case show which rule wins. In the priority 2 case, a plain run with
    // weight 0 beats a bomb with weight 9 and priority 1. In the next one, priority 1 does not
    // help a plain run, so the goal weight of 2 decides.
    const PickCase cases[] = {
        {"equal goal weight goes to the higher special",
         {Candidate(T::Normal, 4, 0), Candidate(T::Bomb, 4, 0)},
         1},
        {"equal goal weight and type goes to the first",
         {Candidate(T::Normal, 4, 0), Candidate(T::Normal, 4, 0)},
         0},
        {"a goal weight of 0 is never taken", {Candidate(T::Normal, 0, 0)}, -1},
        {"priority 2 beats priority 1 and any goal weight",
         {Candidate(T::Bomb, 9, 0, 1), Candidate(T::Normal, 0, 0, 2)},
         1},
        {"priority 1 of a plain run is not taken",
         {Candidate(T::Normal, 0, 0, 1), Candidate(T::Normal, 2, 0)},
         1},
        {"goal weight before bursts", {Candidate(T::Normal, 0, 12), Candidate(T::Normal, 1, 0)}, 1},
        {"bursts above three", {Candidate(T::Normal, 0, 3), Candidate(T::Normal, 0, 5)}, 1},
        {"three bursts of a plain run are not enough", {Candidate(T::Normal, 0, 3)}, -1},
        {"few goal cells and no targets: a butterfly first",
         {Candidate(T::Bomb, 0, 0), Candidate(T::Butterfly, 0, 0)},
         1},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        choice.m_AutoMatchDatas = c.candidates;
        const auto chosen = Choose();
        ASSERT_TRUE(chosen.has_value());
        // Without a strategy's pick a move is still returned, so the unchanged list size is what
        // tells the random fallback apart.
        if (c.picked < 0) {
            EXPECT_EQ(choice.m_AutoMatchDatas.size(), c.candidates.size());
            continue;
        }
        const AutoMatchData& want = c.candidates[static_cast<std::size_t>(c.picked)];
        EXPECT_EQ(chosen->MatchingType, want.MatchingType);
        EXPECT_EQ(chosen->MissionWeight, want.MissionWeight);
        EXPECT_EQ(chosen->BurstCount, want.BurstCount);
        EXPECT_EQ(chosen->Priority, want.Priority);
        EXPECT_EQ(choice.m_AutoMatchDatas.size(), c.candidates.size() - 1);
    }
}

TEST_F(AutoPlayChoiceTest, ManyGoalCellsPreferTheSpecialPieceOrderToButterflies) {
    // Six weighted cells are enough to switch the order. With none, the same two types in the
    // table above give the butterfly.
    for (int x = 0; x < 6; ++x)
        choice.m_BoardWeightDatas[static_cast<std::size_t>(x)][1].MissionWeight = 1;
    choice.m_AutoMatchDatas = {Candidate(ItemType::Butterfly, 0, 0),
                               Candidate(ItemType::Bomb, 0, 0)};
    const auto chosen = Choose();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->MatchingType, ItemType::Bomb);
}

TEST_F(AutoPlayChoiceTest, RainbowCombinationsFollowThePriorityList) {
    AutoMatchData combo = Candidate(ItemType::Bomb, 3, 0);
    combo.CombinType = CombinType::RainbowCombin;
    const std::vector<AutoMatchData> candidates = {Candidate(ItemType::Normal, 5, 0), combo};
    // With the default list the rainbow strategy looks for CondItem_Last and Rainbow.
    choice.m_AutoMatchDatas = candidates;
    EXPECT_EQ(Choose()->MissionWeight, 5);
    // With Bomb in the list, the combination is found by its matching type and wins with weight 3
    // over the plain run's 5, so this strategy runs before goal weight is compared.
    choice.MatchPriority = {ItemType::Bomb, ItemType::Rainbow};
    choice.m_AutoMatchDatas = candidates;
    EXPECT_EQ(Choose()->CombinType, CombinType::RainbowCombin);
}

TEST_F(AutoPlayChoiceTest, StuckFoodStartsWithThePlainRun) {
    const std::vector<AutoMatchData> candidates = {Candidate(ItemType::Bomb, 6, 0),
                                                   Candidate(ItemType::Normal, 1, 0)};
    // While the food exists, has a goal and cannot drop, the plain run of weight 1 is taken over
    // the bomb of weight 6. Once isFoodDropPossible is set, the heavier bomb wins again.
    choice.isFoodExistence = true;
    choice.hasFoodGoal = true;
    choice.m_AutoMatchDatas = candidates;
    EXPECT_EQ(Choose()->MatchingType, ItemType::Normal);
    choice.isFoodDropPossible = true;
    choice.m_AutoMatchDatas = candidates;
    EXPECT_EQ(Choose()->MatchingType, ItemType::Bomb);
}

TEST_F(AutoPlayChoiceTest, FullJellyMonsterJumpsToTheHeaviestCellAndASwapIsStillChosen) {
    board.Put(0, 0, ItemType::JellyMon, ColorType::RED);
    auto* jelly = dynamic_cast<JellyMon*>(board.ItemAt(0, 0));
    ASSERT_NE(jelly, nullptr);
    choice.m_FullJellyMon = jelly;
    // Weights are indexed by x, then y, so the heaviest cell is the one at (3, 4).
    choice.m_BoardWeightDatas[3][4].MissionWeight = 2;
    choice.m_BoardWeightDatas[6][1].MissionWeight = 1;
    struct Case {
        int movesLeft;
        bool jumps;
    };
    // The jump happens with 9 moves left and no longer with 10. Running 9 first also shows that a
    // target from an earlier choice is cleared, because the second case expects nullptr from the
    // same object.
    for (const Case& c : {Case{9, true}, Case{10, false}}) {
        SCOPED_TRACE(c.movesLeft);
        choice.movesLeft = c.movesLeft;
        choice.m_AutoMatchDatas = {Candidate(ItemType::Normal, 0, 0)};
        EXPECT_TRUE(Choose().has_value());
        EXPECT_EQ(choice.JellyMonTarget(), c.jumps ? board.At(3, 4) : nullptr);
    }
}

TEST_F(AutoPlayChoiceTest, SimpleModeReturnsThePlainRunAndKeepsIt) {
    choice.isStupid = true;
    // The bomb is better in weight, bursts and priority, so taking the plain run shows that simple
    // mode ignores these.
    choice.m_AutoMatchDatas = {Candidate(ItemType::Bomb, 9, 9, 2),
                               Candidate(ItemType::Normal, 0, 1)};
    const auto chosen = Choose();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->MatchingType, ItemType::Normal);
    EXPECT_EQ(choice.m_AutoMatchDatas.size(), 2u);
}

TEST_F(AutoPlayChoiceTest, NoCandidatesNoMove) {
    // The random fallback has nothing to draw from here, so both modes must return an empty
    // optional.
    EXPECT_FALSE(Choose().has_value());
    choice.isStupid = true;
    EXPECT_FALSE(Choose().has_value());
}

}  // namespace
