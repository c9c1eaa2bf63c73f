/*
 * Turns board directions by looking them up in four-entry tables. Each turn function passes a
 * table to Pick, which selects the answer by the incoming direction. The two Pick overloads read
 * the same table for either enum, with U, D, L, R standing where TOP, BOTTOM, LEFT, RIGHT stand.
 * GetReverseSQR is the one function that also turns diagonals.
 */
#include "match/ai/SqrDirections.h"

namespace SqrDirections {

namespace {

// Answers for TOP, BOTTOM, LEFT, RIGHT (or U, D, L, R), in that order.
struct Four {
    SQR_DIR top, bottom, left, right;
};

// Diagonals fall to the default and give NONE, so the quarter and eighth turns below work on the
// four straight directions alone.
SQR_DIR Pick(SQR_DIR dir, const Four& four) {
    switch (dir) {
        case SQR_DIR::TOP:
            return four.top;
        case SQR_DIR::BOTTOM:
            return four.bottom;
        case SQR_DIR::LEFT:
            return four.left;
        case SQR_DIR::RIGHT:
            return four.right;
        default:
            return SQR_DIR::NONE;
    }
}

SQR_DIR Pick(DROP_DIR dir, const Four& four) {
    switch (dir) {
        case DROP_DIR::U:
            return four.top;
        case DROP_DIR::D:
            return four.bottom;
        case DROP_DIR::L:
            return four.left;
        case DROP_DIR::R:
            return four.right;
        case DROP_DIR::List:
            break;
    }
    return SQR_DIR::NONE;
}

}  // namespace

// Diagonals are answered here because Four has no place for them; NONE passes on to Pick and stays
// NONE.
SQR_DIR GetReverseSQR(SQR_DIR dir) {
    switch (dir) {
        case SQR_DIR::TOPRIGHT:
            return SQR_DIR::BOTTOMLEFT;
        case SQR_DIR::TOPLEFT:
            return SQR_DIR::BOTTOMRIGHT;
        case SQR_DIR::BOTTOMLEFT:
            return SQR_DIR::TOPRIGHT;
        case SQR_DIR::BOTTOMRIGHT:
            return SQR_DIR::TOPLEFT;
        default:
            return Pick(dir, {SQR_DIR::BOTTOM, SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::LEFT});
    }
}

// A quarter turn clockwise: TOP gives RIGHT, RIGHT gives BOTTOM.
SQR_DIR GetRightSQR(SQR_DIR dir) {
    return Pick(dir, {SQR_DIR::RIGHT, SQR_DIR::LEFT, SQR_DIR::TOP, SQR_DIR::BOTTOM});
}

SQR_DIR GetLeftSQR(SQR_DIR dir) {
    return Pick(dir, {SQR_DIR::LEFT, SQR_DIR::RIGHT, SQR_DIR::BOTTOM, SQR_DIR::TOP});
}

// An eighth turn clockwise: LEFT gives TOPLEFT.
SQR_DIR GetTopRightSQR(SQR_DIR dir) {
    return Pick(dir,
                {SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT, SQR_DIR::TOPLEFT, SQR_DIR::BOTTOMRIGHT});
}

SQR_DIR GetTopLeftSQR(SQR_DIR dir) {
    return Pick(dir,
                {SQR_DIR::TOPLEFT, SQR_DIR::BOTTOMRIGHT, SQR_DIR::BOTTOMLEFT, SQR_DIR::TOPRIGHT});
}

SQR_DIR GetDROPtoSQR(DROP_DIR dir) {
    return Pick(dir, {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT});
}

SQR_DIR GetDropToReverseSQR(DROP_DIR dir) {
    return Pick(dir, {SQR_DIR::BOTTOM, SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::LEFT});
}

SQR_DIR GetDropToRightSQR(DROP_DIR dir) {
    return Pick(dir, {SQR_DIR::RIGHT, SQR_DIR::LEFT, SQR_DIR::TOP, SQR_DIR::BOTTOM});
}

SQR_DIR GetDropToLeftSQR(DROP_DIR dir) {
    return Pick(dir, {SQR_DIR::LEFT, SQR_DIR::RIGHT, SQR_DIR::BOTTOM, SQR_DIR::TOP});
}

// Three eighths clockwise from the source side: a cell fed from U gets BOTTOMRIGHT, one fed from L
// gets TOPRIGHT.
SQR_DIR GetDropToBottomRightSQR(DROP_DIR dir) {
    return Pick(dir,
                {SQR_DIR::BOTTOMRIGHT, SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT});
}

SQR_DIR GetDropToBottomLeftSQR(DROP_DIR dir) {
    return Pick(dir,
                {SQR_DIR::BOTTOMLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMRIGHT, SQR_DIR::TOPLEFT});
}

}  // namespace SqrDirections
