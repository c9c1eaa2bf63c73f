#pragma once

#include "board/ActiveCount.h"
#include "board/items/Item.h"

// Coloured piece whose count (its value) fails the stage when it runs out.
class TimeBombItem : public Item, public ActiveCount<TimeBombItem> {
public:
    int m_TimeBombCnt() const { return m_Value; }
    void SetTimeBombCnt(int count) { m_Value = count; }
};
