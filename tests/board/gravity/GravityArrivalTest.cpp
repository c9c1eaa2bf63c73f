#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GravityFixture.h"

namespace {

struct ArrivalCase {
    std::string name;
    // Builds the stage, empties cells and answers the drop starts.
    std::function<std::vector<Board*>(GravityFixture&)> setUp;
};

std::vector<Board*> Row(const GravityFixture& f, int y) {
    std::vector<Board*> row;
    for (int x = 0; x < 9; ++x) row.push_back(f.At(x, y));
    return row;
}

std::vector<ArrivalCase> ArrivalCases() {
    return {
        {"three-cell gap at the foot of a column",
         [](GravityFixture& f) {
             f.Build();
             f.FillAll();
             for (int y = 6; y < 9; ++y) f.At(4, y)->ItemDestroy();
             return Row(f, 8);
         }},
        {"gap under a blocked cell, refilled from the diagonal",
         [](GravityFixture& f) {
             f.AddPanel(4, 3, PanelType::Fixed_Block);
             f.Build();
             f.FillAll();
             for (int y = 4; y < 9; ++y) f.At(4, y)->ItemDestroy();
             return Row(f, 8);
         }},
        {"gap under a hole",
         [](GravityFixture& f) {
             f.AddPanel(6, 4, PanelType::Default_Empty);
             f.Build();
             f.FillAll();
             for (int y = 5; y < 9; ++y) f.At(6, y)->ItemDestroy();
             return Row(f, 8);
         }},
        {"empty column fed through a warp",
         [](GravityFixture& f) {
             f.AddPanel(2, 8, PanelType::Warp_In, 5);
             f.AddPanel(6, 0, PanelType::Warp_Out, 5);
             f.Build();
             f.FillAll();
             for (int y = 0; y < 9; ++y) f.At(6, y)->ItemDestroy();
             std::vector<Board*> starts = Row(f, 8);
             starts.erase(starts.begin() + 2);
             return starts;
         }},
    };
}

class GravityArrivalTest : public ::testing::Test, public GravityFixture {
protected:
    // Frames until gravity reports the board still, -1 when it never does. Each frame runs
    // the passes and the motion in either order, then the stillness test.
    int RunUntilStill(const std::vector<Board*>& starts, bool passFirst, int limit = 2000) {
        for (int frame = 1; frame <= limit; ++frame) {
            if (!passFirst) gravity.Update(kFrame);
            for (Board* start : starts) gravity.GravityDropItemRow(*start);
            if (passFirst) gravity.Update(kFrame);
            if (!gravity.AnyMoving()) return frame;
        }
        return -1;
    }
};

// Pieces that stop on a cell they will fall on from arrive in the same frame as their
// neighbours; the board must not count as still until a pass has moved them on.
TEST_F(GravityArrivalTest, BoardIsStillOnlyWhenEveryCellIsFilledAndEveryPieceSitsOnItsCell) {
    for (const ArrivalCase& c : ArrivalCases()) {
        for (bool passFirst : {true, false}) {
            SCOPED_TRACE(c.name + (passFirst ? ", pass first" : ", motion first"));
            stage = Stage{};
            stage.CreateGravity();
            stage.defaultSpawnLine.fill(true);
            stage.items.fill(ItemType::None);
            const std::vector<Board*> starts = c.setUp(*this);
            ASSERT_GT(EmptyCells(), 0);

            ASSERT_GT(RunUntilStill(starts, passFirst), 0);

            EXPECT_EQ(EmptyCells(), 0);
            for (const Board* bd : grid.Cells()) {
                EXPECT_FALSE(bd->m_DropAnim) << bd->X << "," << bd->Y;
                if (!bd->m_Item) continue;
                EXPECT_EQ(bd->m_Item->m_Board, bd);
                EXPECT_FALSE(gravity.View(bd->m_Item.get()).has_value());
                EXPECT_EQ(bd->m_Item->m_Position, bd->GetBoardPos()) << bd->X << "," << bd->Y;
            }
            // Nothing is left for a further pass to move.
            for (Board* start : starts) gravity.GravityDropItemRow(*start);
            EXPECT_FALSE(gravity.AnyMoving());
            EXPECT_TRUE(errors.empty());
        }
    }
}

// The piece is drawn from m_Position once it rests, so each arrival puts it on its cell,
// the ones it falls on from included.
TEST_F(GravityArrivalTest, EveryArrivalPutsThePieceOnItsCell) {
    Build();
    FillAll();
    Item* top = At(4, 0)->m_Item.get();
    for (int y = 1; y < 4; ++y) At(4, y)->ItemDestroy();
    const std::vector<Board*> starts = Row(*this, 8);
    int arrivals = 0;
    for (int frame = 0; frame < 600; ++frame) {
        for (Board* start : starts) gravity.GravityDropItemRow(*start);
        if (!gravity.AnyMoving()) break;
        const Board* before = top->m_Board;
        const bool falling = gravity.View(top).has_value();
        gravity.Update(kFrame);
        if (falling && !gravity.View(top).has_value()) {
            ++arrivals;
            EXPECT_EQ(top->m_Position, before->GetBoardPos()) << before->Y;
        }
    }
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(At(4, 3)->m_Item.get(), top);
}

}  // namespace
