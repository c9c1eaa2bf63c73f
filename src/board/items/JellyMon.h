#pragma once

#include "board/items/Item.h"

// Coloured monster that eats matched shapes until it is full.
class JellyMon : public Item {
public:
    static constexpr int MaxEatCnt = 11;
    static inline bool firstFullJellyMon = false;

    // Full from MaxEatCnt eaten pieces on: it shows its full look and may be flown.
    bool m_IsFull = false;
    int m_EatCount = 0;
    int m_EatAnimations = 0;

    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    void Animation_Eat();
    void EatCount();
    // A copy carried by a belt keeps what the monster ate.
    void CopyJellyMon(int eatcnt);
};
