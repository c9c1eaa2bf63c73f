#pragma once

#include <string>
#include <vector>

#include "board/items/CombineRules.h"
#include "board/items/Item.h"
#include "board/items/PieceFrames.h"

// The butterfly made by a 2x2 square; it flies to a target cell when it bursts. At rest it
// flaps its wings every few seconds; in flight it flaps without pause.
class ButterFlyItem : public Item {
public:
    // Idle and flight frames for the colours RED..ORANGE.
    std::vector<std::string> List_IdleAnimSprite_1, List_IdleAnimSprite_2, List_IdleAnimSprite_3,
        List_IdleAnimSprite_4, List_IdleAnimSprite_5, List_IdleAnimSprite_6;
    std::vector<std::string> List_FlyAnimSprite_1, List_FlyAnimSprite_2, List_FlyAnimSprite_3,
        List_FlyAnimSprite_4, List_FlyAnimSprite_5, List_FlyAnimSprite_6;
    // Shared by every butterfly; the first one made fills them.
    static inline std::vector<std::vector<std::string>> List_IdleFrameInfo;
    static inline std::vector<std::vector<std::string>> List_FlyFrameInfo;
    PieceFrames SpriteAnim;

    ButterFlyItem();

    bool CheckCombine(ItemType combinetype) override {
        return CombineRules::Accepts(CombineRules::Butterfly, combinetype);
    }
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    void SetSprite(int index) override;

    void Animation_Stop();
    void Animation_Idle();
    void Animation_Fly();

    // The frame shown now; null when the colour has no frames.
    const std::string* CurrentFrame() const override;

private:
    // The list of the piece's colour in `lists`; null, logged, when there is none.
    const std::vector<std::string>* FramesOf(const std::vector<std::vector<std::string>>& lists);
};
