#pragma once

#include "data/enums/Directions.h"

// Turns of the eight neighbour directions, and the neighbour directions seen from a drop
// direction (the side a cell takes its pieces from). Anything else gives NONE.
namespace SqrDirections {

SQR_DIR GetReverseSQR(SQR_DIR dir);
SQR_DIR GetRightSQR(SQR_DIR dir);
SQR_DIR GetLeftSQR(SQR_DIR dir);
SQR_DIR GetTopRightSQR(SQR_DIR dir);
SQR_DIR GetTopLeftSQR(SQR_DIR dir);

SQR_DIR GetDROPtoSQR(DROP_DIR dir);
SQR_DIR GetDropToReverseSQR(DROP_DIR dir);
SQR_DIR GetDropToRightSQR(DROP_DIR dir);
SQR_DIR GetDropToLeftSQR(DROP_DIR dir);
// The two diagonals downstream of the cell, to the right and to the left of the flow.
SQR_DIR GetDropToBottomRightSQR(DROP_DIR dir);
SQR_DIR GetDropToBottomLeftSQR(DROP_DIR dir);

}  // namespace SqrDirections
