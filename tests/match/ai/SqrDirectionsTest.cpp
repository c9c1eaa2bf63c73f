/*
 * Checks the lookups that turn a drop direction or a neighbour direction into the ones around it,
 * comparing five results per input with a table. Both tables follow one rule, a clockwise quarter
 * turn for right and the opposite one for left, and inputs without a meaningful turn give NONE.
 */
#include <gtest/gtest.h>

#include "match/ai/SqrDirections.h"

namespace {

using S = SQR_DIR;

// The sides are those seen when facing where the pieces come from. For DROP_DIR::L that means
// facing left, so the right hand points to TOP, downstream is RIGHT, and the diagonal between them
// is TOPRIGHT.
struct DropCase {
    DROP_DIR drop;
    S reverse, right, left, bottomRight, bottomLeft;
};

// Seen from each drop direction: downstream, the two sides, and the two downstream
// diagonals. The bottom-left diagonal lies between downstream and the left side.
TEST(SqrDirectionsTest, DropDirectionsTurnToTheirNeighbours) {
    const DropCase cases[] = {
        {DROP_DIR::U, S::BOTTOM, S::RIGHT, S::LEFT, S::BOTTOMRIGHT, S::BOTTOMLEFT},
        {DROP_DIR::D, S::TOP, S::LEFT, S::RIGHT, S::TOPLEFT, S::TOPRIGHT},
        {DROP_DIR::L, S::RIGHT, S::TOP, S::BOTTOM, S::TOPRIGHT, S::BOTTOMRIGHT},
        {DROP_DIR::R, S::LEFT, S::BOTTOM, S::TOP, S::BOTTOMLEFT, S::TOPLEFT},
        {DROP_DIR::List, S::NONE, S::NONE, S::NONE, S::NONE, S::NONE},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.drop));
        EXPECT_EQ(SqrDirections::GetDropToReverseSQR(c.drop), c.reverse);
        EXPECT_EQ(SqrDirections::GetDropToRightSQR(c.drop), c.right);
        EXPECT_EQ(SqrDirections::GetDropToLeftSQR(c.drop), c.left);
        EXPECT_EQ(SqrDirections::GetDropToBottomRightSQR(c.drop), c.bottomRight);
        EXPECT_EQ(SqrDirections::GetDropToBottomLeftSQR(c.drop), c.bottomLeft);
    }
}

// A diagonal result lies between the direction and its turned side: LEFT turns right to TOP, which
// makes its topRight TOPLEFT. A diagonal input such as TOPLEFT can be reversed but has no sides,
// so its other turns are NONE.
struct TurnCase {
    S dir, reverse, right, left, topRight, topLeft;
};

TEST(SqrDirectionsTest, NeighbourDirectionsTurn) {
    const TurnCase cases[] = {
        {S::TOP, S::BOTTOM, S::RIGHT, S::LEFT, S::TOPRIGHT, S::TOPLEFT},
        {S::BOTTOM, S::TOP, S::LEFT, S::RIGHT, S::BOTTOMLEFT, S::BOTTOMRIGHT},
        {S::LEFT, S::RIGHT, S::TOP, S::BOTTOM, S::TOPLEFT, S::BOTTOMLEFT},
        {S::RIGHT, S::LEFT, S::BOTTOM, S::TOP, S::BOTTOMRIGHT, S::TOPRIGHT},
        {S::TOPLEFT, S::BOTTOMRIGHT, S::NONE, S::NONE, S::NONE, S::NONE},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        EXPECT_EQ(SqrDirections::GetReverseSQR(c.dir), c.reverse);
        EXPECT_EQ(SqrDirections::GetRightSQR(c.dir), c.right);
        EXPECT_EQ(SqrDirections::GetLeftSQR(c.dir), c.left);
        EXPECT_EQ(SqrDirections::GetTopRightSQR(c.dir), c.topRight);
        EXPECT_EQ(SqrDirections::GetTopLeftSQR(c.dir), c.topLeft);
    }
}

}  // namespace
