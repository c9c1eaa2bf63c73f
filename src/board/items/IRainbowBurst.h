#pragma once

// Pieces that show the colour-burst hit when a rainbow strikes them.
class IRainbowBurst {
public:
    virtual ~IRainbowBurst() = default;
    virtual bool isRainbowBurst() const = 0;
    virtual void setRainbowBurst(bool value) = 0;
    virtual void RainbowBurstEffect() = 0;
};
