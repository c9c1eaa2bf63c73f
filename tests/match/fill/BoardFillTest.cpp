/*
 * Checks how BoardFill colours the random pieces of a new stage and how the filled board behaves
 * afterwards. Each test seeds the random generator, hands a stage to UseStage, which copies it
 * into the fixture and builds the grid, and then runs FirstFill on the grid's cells. The results
 * are judged against the stage record rather than the pieces, because after the fill a piece no
 * longer tells whether its colour was random.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FillFixture.h"
#include "board/panels/RingPanel.h"
#include "match/fill/BoardFill.h"

namespace {

class BoardFillTest : public ::testing::Test, public FillFixture {
protected:
    // Cells whose random-coloured piece is part of a run or square.
    std::vector<Board*> ReadyRuns() {
        std::vector<Board*> runs;
        for (Board* bd : grid.Cells()) {
            const auto j = static_cast<std::size_t>(bd->Index());
            // A run made wholly of fixed colours belongs to the stage, so it must not count here;
            // a run with even one random piece is found through that piece.
            if (stage.colors[j] == ColorType::Rnd && bd->m_Item &&
                !bd->FindMatchesAround(2).empty()) {
                runs.push_back(bd);
            }
        }
        return runs;
    }

    void ExpectPiecesWhereTheStageWantsThem() {
        for (const Board* bd : grid.Cells()) {
            const auto j = static_cast<std::size_t>(bd->Index());
            // Cells the stage leaves without an item, or whose panels hold none, may stay empty.
            if (stage.items[j] == ItemType::None || !bd->IsPanelItemExist()) continue;
            EXPECT_NE(bd->m_Item, nullptr) << bd->X << "," << bd->Y;
        }
    }
};

struct FillCase {
    std::string name;
    int shipped;  // stage number; 0 for a synthetic stage
    int colours;
};

std::vector<FillCase> FillCases() {
    std::vector<FillCase> cases = {{"plain six colours", 0, 6}, {"plain three colours", 0, 3}};
    for (int n = 1; n <= 10; ++n) cases.push_back({"stage " + std::to_string(n), n, 0});
    return cases;
}

TEST_F(BoardFillTest, FirstFillLeavesNoReadyMadeRunAcrossSeeds) {
    const int seeds[] = {1, 7, 42, 2024, 99991};
    for (const FillCase& c : FillCases()) {
        // Loaded once per case; UseStage copies it, so every seed starts from the same record.
        std::optional<Stage> loaded =
            c.shipped > 0 ? DataManager::LoadStage(c.shipped, 0) : PlainStage(c.colours);
        ASSERT_TRUE(loaded.has_value()) << c.name;
        for (int seed : seeds) {
            SCOPED_TRACE(c.name + " seed " + std::to_string(seed));
            engine::Random::InitState(seed);
            UseStage(*loaded);
            // Cleared after the build, so that only messages logged by the fill itself can fail
            // the check below.
            errors.clear();
            EXPECT_TRUE(BoardFill::FirstFill(grid.Cells(), stage));
            EXPECT_TRUE(ReadyRuns().empty());
            ExpectPiecesWhereTheStageWantsThem();
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
    }
}

TEST_F(BoardFillTest, FilledShippedStagesRefillByGravityAndComeToRest) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        std::optional<Stage> loaded = DataManager::LoadStage(n, 0);
        ASSERT_TRUE(loaded.has_value());
        engine::Random::InitState(n);
        UseStage(*loaded);
        BoardFill::FirstFill(grid.Cells(), stage);
        for (int x = 0; x < 9; ++x) {
            if (At(x, 4)->IsItemExist()) At(x, 4)->ItemDestroy();
        }
        const std::vector<Board*> starts = DropPaths::DropStarts(grid.Cells());
        ASSERT_FALSE(starts.empty());
        DropOrder order;
        // SettleInOrder returns the frame on which all came to rest, or -1 at its limit, so a
        // positive result means the emptied middle row caused no endless movement.
        EXPECT_GT(SettleInOrder(order, starts), 0);
        for (const Board* bd : grid.Cells()) EXPECT_FALSE(bd->m_DropAnim);
    }
}

TEST_F(BoardFillTest, FewColoursEndWithinTheBoundAndSayWhy) {
    for (int colours : {1, 2}) {
        SCOPED_TRACE(colours);
        engine::Random::InitState(5);
        UseStage(PlainStage(colours));
        errors.clear();
        const bool clean = BoardFill::FirstFill(grid.Cells(), stage);
        // Either result is accepted here, but a false one must come with exactly one logged error,
        // and the result must agree with the board.
        if (!clean) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("BoardFill"), std::string::npos) << errors[0];
        }
        EXPECT_EQ(clean, ReadyRuns().empty());
    }
    // With a single colour all the random pieces match their neighbours, so no clean fill exists
    // and the result has to be false.
    UseStage(PlainStage(1));
    EXPECT_FALSE(BoardFill::FirstFill(grid.Cells(), stage));
}

TEST_F(BoardFillTest, FixedColoursStayAndRingSourcesAvoidTheRingColour) {
    Stage s = PlainStage(6);
    // Cells are numbered x + 9 * y, so these are cells 72 to 74 at the left of the bottom row.
    // They already form a run, and the fill must still leave them green.
    for (int x = 0; x < 3; ++x) s.colors[static_cast<std::size_t>(x + 9 * 8)] = ColorType::GREEN;
    s.panels[static_cast<std::size_t>(4 + 9 * 4)].listinfo.push_back({PanelType::Ring, 1, 0, ""});
    engine::Random::InitState(3);
    UseStage(s);
    auto* ring = At(4, 4)->GetPanel<RingPanel>();
    ASSERT_NE(ring, nullptr);
    // The panel exists only after UseStage, and its colour has to be set before the fill that must
    // take it into account.
    ring->m_Color = ColorType::BLUE;
    BoardFill::FirstFill(grid.Cells(), stage);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(At(x, 8)->m_Item->m_Color, ColorType::GREEN);
    // The cell right above the ring, from which the ring's cell takes its pieces.
    EXPECT_NE(At(4, 3)->m_Item->m_Color, ColorType::BLUE);
}

}  // namespace
