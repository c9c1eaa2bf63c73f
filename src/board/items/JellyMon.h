#pragma once

#include "board/items/Item.h"

// Coloured monster that eats matched shapes until it is full.
class JellyMon : public Item {
public:
    static inline bool firstFullJellyMon = false;

    bool m_IsFull = false;
    int m_EatCount = 0;
    int m_EatAnimations = 0;

    void Animation_Eat() { ++m_EatAnimations; }
    void EatCount() { ++m_EatCount; }
};
