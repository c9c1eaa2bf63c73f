#pragma once

#include <vector>

#include "data/enums/ColorType.h"

class Board;

// What the board needs of the stage runner: the grid and the stage's colour and combo
// state. The runner lives in a higher subsystem and implements this.
class IMatchContext {
public:
    virtual ~IMatchContext() = default;

    // The cell at column x and row y; none outside 0..8.
    virtual Board* GetBoard(int x, int y) const = 0;
    virtual const std::vector<ColorType>& AppearColor() const = 0;
    // Chance in tenths that the last appearing colour is drawn.
    virtual int CrazyColorProb() const = 0;
    virtual int ComboCount() const = 0;
};
