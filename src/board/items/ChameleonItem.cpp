/*
 * Plays the chameleon's colour-change animation, forwards with a sound or in reverse without one.
 * Both directions go through PlayChange, which picks the frames by the piece's current colour, so
 * m_Color must hold the wanted colour before the call. CurrentFrame gives a frame only while that
 * animation runs.
 */
#include "board/items/ChameleonItem.h"

#include "board/BoardFeedback.h"
#include "engine/core/Time.h"

ChameleonItem::ChameleonItem() {
    std::vector<std::string>* lists[6] = {&List_ChangeSprite_1, &List_ChangeSprite_2,
                                          &List_ChangeSprite_3, &List_ChangeSprite_4,
                                          &List_ChangeSprite_5, &List_ChangeSprite_6};
    for (int colour = 1; colour <= 6; ++colour) {
        std::vector<std::string>& list = *lists[colour - 1];
        for (int frame = 0; frame < kChangeFrames; ++frame)
            list.push_back("item_chameleon" + std::to_string(colour) + "_change" +
                           std::to_string(frame));
        // Stores a copy, so the list has to be complete before it is added.
        List_ChangeAnim.push_back(list);
    }
}

void ChameleonItem::Brust(ItemAction Complete) {
    if (m_BrustEffect) BoardFeedback::Effect(m_Board, BoardEffect::Chameleon);
    // Completes at once, without waiting for the effect.
    if (Complete) Complete();
}

const std::string* ChameleonItem::CurrentFrame() const {
    const float now = engine::Time::time();
    return SpriteAnim.Running(now) ? SpriteAnim.Frame(now) : nullptr;
}

// Skipping 4 of the 10 frames leaves 6 / 30 = 0.2 seconds; skipping none gives about 0.33.
float ChameleonItem::GetAnimTime(int skipframe) {
    return static_cast<float>(kChangeFrames - skipframe) / kFrameRate;
}

void ChameleonItem::Animation_Change(int skipframe) {
    PlayChange(false, skipframe);
    BoardFeedback::Sound("magicbook_color_change");
}

void ChameleonItem::Animation_Change_Reverse(int skipframe) {
    PlayChange(true, skipframe);
}

void ChameleonItem::PlayChange(bool reverse, int skipframe) {
    const int index = static_cast<int>(m_Color) - 1;
    const bool known = index >= 0 && index < static_cast<int>(List_ChangeAnim.size());
    // A colour without change frames sets null here instead of indexing outside the list.
    SpriteAnim.SetFrames(known ? &List_ChangeAnim[static_cast<std::size_t>(index)] : nullptr);
    SpriteAnim.SetFrameRate(kFrameRate);
    SpriteAnim.SetLoop(false);
    SpriteAnim.SetReverse(reverse);
    SpriteAnim.Play(engine::Time::time());
    // The skip comes after Play, as it moves the animation just started.
    SpriteAnim.Skip(skipframe);
}
