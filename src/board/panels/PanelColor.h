#pragma once

#include "data/enums/ColorType.h"

class Board;

// The colour a coloured panel takes from its defence: 1..6 as they are, 7 (Rnd) one of the
// stage's appearing colours drawn once.
ColorType PanelColorOf(const Board* board, int def);
