#pragma once

#include <string>
#include <vector>

#include "board/ActiveCount.h"
#include "board/items/Item.h"
#include "board/items/PieceFrames.h"

// Coloured piece that changes colour after every move.
class ChameleonItem : public Item, public ActiveCount<ChameleonItem> {
public:
    // The colour-change frames and their rate.
    static constexpr int kChangeFrames = 10;
    static constexpr float kFrameRate = 30.0f;

    // The change frames of the colours RED..ORANGE: the colour fades out to the last frame.
    std::vector<std::string> List_ChangeSprite_1, List_ChangeSprite_2, List_ChangeSprite_3,
        List_ChangeSprite_4, List_ChangeSprite_5, List_ChangeSprite_6;
    std::vector<std::vector<std::string>> List_ChangeAnim;
    PieceFrames SpriteAnim;

    ChameleonItem();

    void Brust(ItemAction Complete) override;
    // The change frame while a change plays.
    const std::string* CurrentFrame() const override;
    // Seconds the change animation runs when it starts `skipframe` frames in.
    static float GetAnimTime(int skipframe);
    void Animation_Change(int skipframe);
    void Animation_Change_Reverse(int skipframe);

private:
    void PlayChange(bool reverse, int skipframe);
};
