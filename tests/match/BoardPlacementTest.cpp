/*
 * Checks where the playing field comes to rest and how it slides in. The tests cut empty lines
 * into a 9 x 9 stage, start the match, and compare the manager's empty-line counts and the field's
 * position with worked values. Stage changes come before Start(), which brings them into the
 * match.
 */
#include <gtest/gtest.h>

#include <string>

#include "BoardSceneFixture.h"
#include "engine/core/GameObject.h"

namespace {

class BoardPlacementTest : public BoardSceneFixture {
protected:
    // Cells are stored row by row, so (4, 4) is index 4 + 9 x 4 = 40. Clearing the list first
    // leaves the empty panel as the cell's only one.
    void Hole(int x, int y) {
        auto& cell = stage.panels[static_cast<std::size_t>(x + 9 * y)].listinfo;
        cell.clear();
        cell.push_back({PanelType::Default_Empty, 1, 0, ""});
        Paint(x, y, ColorType::None, ItemType::None);
    }
};

TEST_F(BoardPlacementTest, UsedRowsAndColumnsSitCentredBetweenTheHudAnchors) {
    struct Case {
        std::string name;
        int left, right, top, bottom;  // empty lines from each side
        int expectTop, expectBottom, expectX, expectY;
    };
    // The expected X is right minus left and Y is top minus bottom, so 2 top and 3 bottom rows
    // give -1. A board with every row empty reports zeros instead of nine.
    const Case cases[] = {
        {"FullBoard", 0, 0, 0, 0, 0, 0, 0, 0},      {"TwoLeftColumns", 2, 0, 0, 0, 0, 0, -2, 0},
        {"OneRightColumn", 0, 1, 0, 0, 0, 0, 1, 0}, {"TopAndBottomRows", 0, 0, 2, 3, 2, 3, 0, -1},
        {"EveryRowEmpty", 0, 0, 9, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp() has already run for the first case, so each pass tears down before setting up
        // again. The test's own TearDown() matches the last SetUp().
        TearDown();
        SetUp();
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (x < c.left || x >= 9 - c.right || y < c.top || y >= 9 - c.bottom) Hole(x, y);
            }
        }
        // A hole in the middle does not make its row or column empty.
        Hole(4, 4);
        Start();
        EXPECT_EQ(mgr().TopEmptyCnt, c.expectTop);
        EXPECT_EQ(mgr().BottomEmptyCnt, c.expectBottom);
        EXPECT_EQ(mgr().EmptyXCount, c.expectX);
        EXPECT_EQ(mgr().EmptyYCount, c.expectY);

        const engine::Vector3 field = runner->GameField()->transform().position();
        const float mid = (runner->TopPoint() + runner->BottomPoint()) / 2.0f;
        // Cells are 0.72 wide, so one empty line shifts the field by half a cell, 0.36. Two empty
        // left columns give -0.72 - 2.88 = -3.6, and the middle used column, 5, lies 5 x 0.72 =
        // 3.6 to the right of that, at 0.
        EXPECT_NEAR(field.x, c.expectX * 0.36f - 2.88f, 1e-4f);
        EXPECT_NEAR(field.y, mid + 2.88f + c.expectY * 0.36f - 0.99f, 1e-4f);
        // With all nine rows empty there are no used cells to centre.
        if (c.top < 9) {
            // The centre of the used cells lands on the middle of the screen across.
            const int used = 9 - c.left - c.right;
            EXPECT_NEAR(field.x + 0.72f * (c.left + (used - 1) / 2.0f), 0.0f, 1e-4f);
        }
    }
}

}  // namespace

namespace {

TEST_F(BoardPlacementTest, FieldSlidesInFromTheRightAndOvershootsItsRest) {
    Start();
    mgr().AnimateField();
    // This reference is still used after the second Start(), so it relies on the restart keeping
    // the same field object.
    engine::Transform& field = runner->GameField()->transform();
    EXPECT_NEAR(field.localPosition().x, 12.12f, 1e-4f);
    // Takes a time since the test began, not a duration: the caller's frame counter persists, so
    // each call steps only the difference. From 0.7 s to 1.0 s that is frames 42 to 60.
    const auto at = [&](float seconds, int& frame) {
        for (; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) engine::Engine::Step();
        return field.localPosition();
    };
    int frame = 0;
    // At 0.7 s the field is 0.2 past its rest at -2.88, before it settles back.
    EXPECT_NEAR(at(0.7f, frame).x, -3.08f, 0.05f);
    const engine::Vector3 rest = at(1.0f, frame);
    EXPECT_NEAR(rest.x, -2.88f, 1e-4f);
    EXPECT_NEAR(rest.y, 2.2727273f, 1e-4f);

    // A restart during the slide places the field and leaves it there.
    mgr().AnimateField();
    at(1.3f, frame);
    Start();
    const engine::Vector3 placed = field.position();
    // Runs 72 more frames, 1.2 s, longer than a whole slide, so one that survived the restart
    // would have moved the field.
    at(2.5f, frame);
    EXPECT_NEAR(field.position().x, placed.x, 1e-4f);
    EXPECT_NEAR(placed.x, -2.88f, 1e-4f);
}

}  // namespace
