#include "board/items/JellyMon.h"

#include "board/BoardFeedback.h"

void JellyMon::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    m_EatCount = 0;
    m_IsFull = false;
    Item::Init(board, type, color, val, copy);
}

void JellyMon::Animation_Eat() {
    ++m_EatAnimations;
    BoardFeedback::Sound("jellymon_eat");
}

void JellyMon::EatCount() {
    CopyJellyMon(m_EatCount + 1);
}

void JellyMon::CopyJellyMon(int eatcnt) {
    m_EatCount = eatcnt;
    m_IsFull = m_EatCount >= MaxEatCnt;
}
