#pragma once

#include "board/items/CombineRules.h"
#include "board/items/Item.h"

// Colourless; its burst turns ordinary pieces into bombs.
class GhostItem : public Item {
public:
    // Sprite 0 is the ghost at rest, 1 its burst look; the animation plays while it casts.
    bool m_Animating = false;

    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    void Brust(ItemAction Complete) override;
    bool CheckCombine(ItemType combinetype) override {
        return CombineRules::Accepts(CombineRules::AnyPiece, combinetype);
    }
    void CombineBrust(ItemType combinetype, ItemAction Complete) override;

    void InitSprite();
    void Animation_Stop() { m_Animating = false; }
    void SetBrustSprite() { SetSprite(1); }
    void Animation_play() { m_Animating = true; }
};
