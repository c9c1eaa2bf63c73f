#pragma once

#include "data/enums/ColorType.h"
#include "match/ports/IStageHud.h"

// The texts that pop up over the stage: the floating score of a burst and the banners of
// combos, shuffles and bonus time. Shown by the stage HUD, which implements it.
class IStageBanners {
public:
    virtual ~IStageBanners() = default;

    // The floating score over the cell, in the piece's colour.
    virtual void ScoreText(int score, GoalFlightSource at, ColorType color) = 0;
    // The combo banner and its voice, for combo values of 4 and more.
    virtual void ComboText(int combo) = 0;
    virtual void ShufflingText() = 0;
    virtual void BonusTime() = 0;
};
