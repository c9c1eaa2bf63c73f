/*
 * Declares the ordinary piece, with its own scoring and bursting and a rainbow flag that lasts for
 * one burst effect.
 */
#pragma once

#include "board/items/IRainbowBurst.h"
#include "board/items/Item.h"

// The ordinary coloured piece.
class NormalItem : public Item, public IRainbowBurst {
public:
    int GetDestoryScore(bool combo) override;
    void Brust(ItemAction Complete) override;
    void CombineBrust(ItemType combinetype, ItemAction Complete) override;

    bool isRainbowBurst() const override { return m_isRainbowBurst; }
    void setRainbowBurst(bool value) override { m_isRainbowBurst = value; }
    void RainbowBurstEffect() override;

private:
    void ShowBrustEffect(float scale) const;

    // Brust clears it only when m_BrustEffect is on; otherwise it stays set.
    bool m_isRainbowBurst = false;
};
