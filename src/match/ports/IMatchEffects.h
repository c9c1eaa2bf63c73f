#pragma once

#include "board/BoardEffect.h"
#include "data/enums/ColorType.h"

class Board;

// The board effects the match engine plays itself. The effect manager lives in a higher
// subsystem and implements it.
class IMatchEffects {
public:
    virtual ~IMatchEffects() = default;

    // A piece's burst over a cell, in its colour, at `scale` times its size.
    virtual void BrustEffect(const Board& at, ColorType color, float scale) = 0;
    // The bomb flash over a cell (colourless), and the big burst that follows it.
    virtual void BombEffect(const Board& at) = 0;
    virtual void BigBrustEffect(const Board& at) = 0;
    // A run merging into its special piece at the cell.
    virtual void ItemChangeEffect(const Board& at) = 0;
    // A plain piece turning into a bonus piece.
    virtual void BonusItemChangeEffect(const Board& at) = 0;
    // A gimmick's effect over a cell; `index` picks its variant, `color` tints it.
    virtual void GimmickEffect(BoardEffect effect, const Board& at, int index, ColorType color) = 0;
};
