#pragma once

// The banners that pop up over the stage: combos, shuffles and bonus time. Shown by the
// stage HUD, which implements it.
class IStageBanners {
public:
    virtual ~IStageBanners() = default;

    // The combo banner and its voice, for combo values of 4 and more.
    virtual void ComboText(int combo) = 0;
    virtual void ShufflingText() = 0;
    virtual void BonusTime() = 0;
};
