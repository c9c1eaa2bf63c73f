#pragma once

#include <string>
#include <vector>

#include "board/items/Item.h"
#include "board/items/PieceFrames.h"

// Coloured monster that eats matched shapes until it is full; a full one is tapped and then
// flown onto a tapped cell, where it lands with a blast.
class JellyMon : public Item {
public:
    static constexpr int MaxEatCnt = 11;
    // The stage whose first full monster ends its tutorial's wait for one.
    static constexpr int kTutorialStage = 323;
    static inline bool firstFullJellyMon = true;
    // The full monster the player selected, or none. Cleared when a stage ends.
    static inline JellyMon* m_BrustJellyMon = nullptr;
    // A monster is in the air.
    static inline bool JellyMon_Fly = false;

    // Eating and flying frames for the colours RED..ORANGE, and the full look per colour.
    std::vector<std::string> List_EatSprite_1, List_EatSprite_2, List_EatSprite_3, List_EatSprite_4,
        List_EatSprite_5, List_EatSprite_6;
    std::vector<std::string> List_FullEatSprite;
    std::vector<std::string> List_FlySprite_1, List_FlySprite_2, List_FlySprite_3, List_FlySprite_4,
        List_FlySprite_5, List_FlySprite_6;
    std::vector<std::vector<std::string>> List_EatAnim;
    std::vector<std::vector<std::string>> List_FlyAnim;
    PieceFrames SpriteAnim;

    // Full from MaxEatCnt eaten pieces on: it shows its full look and may be flown.
    bool m_IsFull = false;
    // Matched pieces eaten.
    int m_EatCnt = 0;
    int m_EatAnimations = 0;
    // An eating animation started and its end has not been handled yet.
    bool EatAnim = true;
    // The sparkle around a full monster that waits to be flown.
    bool TouchEffect = false;

    JellyMon();

    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // A tap on a full monster selects it, a second tap drops the selection.
    void OnRelease() override;
    void SetSprite(int index) override;
    // The eating or flying frame while one plays, else the full look once it shows.
    const std::string* CurrentFrame() const override;
    void Animation_Eat();
    void Animation_Fly();
    void Animation_Stop();
    void EatCount();
    // An ended eating animation shows the full look of a monster that has become full.
    void FullCheck();
    void SetFullSprite();
    // A copy carried by a belt keeps what the monster ate.
    void CopyJellyMon(int eatcnt);
    // Flies the selected monster onto bd; ignored after a drag, while one flies, or onto
    // another monster.
    static void JellyMonDrop(Board& bd);

private:
    // The list of the monster's colour in `lists`; null when it has none.
    const std::vector<std::string>* FramesOf(
        const std::vector<std::vector<std::string>>& lists) const;
    void Fly(Board& target);
    void Land(Board& target);
};
