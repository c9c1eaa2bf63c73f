#pragma once

#include "board/ActiveCount.h"
#include "board/items/Item.h"

// Coloured piece that changes colour after every move.
class ChameleonItem : public Item, public ActiveCount<ChameleonItem> {
public:
    // The colour-change frames and their rate.
    static constexpr int kChangeFrames = 10;
    static constexpr float kFrameRate = 30.0f;

    // The change frame shown (0 at rest) and whether it plays backwards.
    int m_ChangeFrame = 0;
    bool m_Reverse = false;

    void Brust(ItemAction Complete) override;
    // Seconds the change animation runs when it starts `skipframe` frames in.
    static float GetAnimTime(int skipframe);
    void Animation_Change(int skipframe);
    void Animation_Change_Reverse(int skipframe);
};
