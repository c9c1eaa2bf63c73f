#pragma once

#include "board/items/Item.h"
#include "engine/core/Routine.h"

// Coloured monster that eats matched shapes until it is full; a full one is tapped and then
// flown onto a tapped cell, where it lands with a blast.
class JellyMon : public Item {
public:
    static constexpr int MaxEatCnt = 11;
    static inline bool firstFullJellyMon = false;
    // The full monster the player selected, or none. Cleared when a stage ends.
    static inline JellyMon* m_BrustJellyMon = nullptr;
    // A monster is in the air.
    static inline bool JellyMon_Fly = false;

    // Full from MaxEatCnt eaten pieces on: it shows its full look and may be flown.
    bool m_IsFull = false;
    int m_EatCount = 0;
    int m_EatAnimations = 0;

    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // A tap on a full monster selects it, a second tap drops the selection.
    void OnRelease() override;
    void Animation_Eat();
    void EatCount();
    // A copy carried by a belt keeps what the monster ate.
    void CopyJellyMon(int eatcnt);
    // Flies the selected monster onto bd; ignored after a drag, while one flies, or onto
    // another monster.
    static void JellyMonDrop(Board& bd);

private:
    engine::Routine Co_Fly(Board* target, unsigned generation);
    void Land(Board& target);
};
