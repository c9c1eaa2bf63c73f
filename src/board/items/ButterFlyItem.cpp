/*
 * Builds the sprite names of the butterfly's wing beats and switches its SpriteAnim between an
 * idle flap and a looping flight. The constructor fills the frame lists, and FramesOf later picks
 * one by the piece's colour. Init starts the idle flap, and Animation_Fly replaces it until
 * Animation_Idle is called again. Playback runs on engine time, which CurrentFrame passes in when
 * it asks for the frame to show.
 */
#include "board/items/ButterFlyItem.h"

#include "data/Debug.h"
#include "data/enums/EnumTable.h"
#include "engine/core/Time.h"

namespace {

constexpr int kFrames = 4;
constexpr float kFrameRate = 20;
// The idle flap starts over this often.
constexpr float kIdleEvery = 4;

// "item_butterfly<c>_<motion><frame>": idle beats are motion 0, flight beats motion 1.
std::vector<std::string> FrameNames(int colour, int motion) {
    // Colour 2 with motion 1 gives item_butterfly2_10 to item_butterfly2_13.
    std::vector<std::string> names;
    for (int i = 0; i < kFrames; ++i)
        names.push_back("item_butterfly" + std::to_string(colour) + "_" + std::to_string(motion) +
                        std::to_string(i));
    return names;
}

std::string Joined(const std::vector<std::vector<std::string>>& lists) {
    std::string text = "[";
    for (const auto& list : lists) text += std::to_string(list.size()) + " frames;";
    return text + "]";
}

}  // namespace

ButterFlyItem::ButterFlyItem() {
    std::vector<std::string>* idle[6] = {&List_IdleAnimSprite_1, &List_IdleAnimSprite_2,
                                         &List_IdleAnimSprite_3, &List_IdleAnimSprite_4,
                                         &List_IdleAnimSprite_5, &List_IdleAnimSprite_6};
    std::vector<std::string>* fly[6] = {&List_FlyAnimSprite_1, &List_FlyAnimSprite_2,
                                        &List_FlyAnimSprite_3, &List_FlyAnimSprite_4,
                                        &List_FlyAnimSprite_5, &List_FlyAnimSprite_6};
    for (int colour = 1; colour <= 6; ++colour) {
        *idle[colour - 1] = FrameNames(colour, 0);
        *fly[colour - 1] = FrameNames(colour, 1);
    }
    // The shared lists are filled only while empty, so later butterflies add nothing and entry
    // colour - 1 stays the right one.
    if (List_IdleFrameInfo.empty())
        for (auto* list : idle) List_IdleFrameInfo.push_back(*list);
    if (List_FlyFrameInfo.empty())
        for (auto* list : fly) List_FlyFrameInfo.push_back(*list);
}

// The copy flag is ignored and the base gets false. The idle flap comes last because it picks its
// frames by m_Color.
void ButterFlyItem::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
    Item::Init(board, type, color, val, false);
    Animation_Stop();
    Animation_Idle();
}

// Puts the idle frames in place whatever motion is playing; rate and loop setting are left as they
// were.
void ButterFlyItem::SetSprite(int index) {
    Item::SetSprite(index);
    SpriteAnim.SetFrames(FramesOf(List_IdleFrameInfo));
}

void ButterFlyItem::Animation_Stop() {
    SpriteAnim.Pause(engine::Time::time());
}

void ButterFlyItem::Animation_Idle() {
    SpriteAnim.SetFrames(FramesOf(List_IdleFrameInfo));
    SpriteAnim.SetFrameRate(kFrameRate);
    SpriteAnim.SetLoop(false);
    // Four frames at 20 per second make a flap of 0.2 seconds, started over every 4 seconds. A
    // piece of colour None is not played.
    if (m_Color != ColorType::None) SpriteAnim.Play(engine::Time::time(), kIdleEvery);
}

void ButterFlyItem::Animation_Fly() {
    Animation_Stop();
    SpriteAnim.SetFrames(FramesOf(List_FlyFrameInfo));
    SpriteAnim.SetFrameRate(kFrameRate);
    SpriteAnim.SetLoop(true);
    SpriteAnim.Play(engine::Time::time());
}

const std::string* ButterFlyItem::CurrentFrame() const {
    return SpriteAnim.Frame(engine::Time::time());
}

const std::vector<std::string>* ButterFlyItem::FramesOf(
    const std::vector<std::vector<std::string>>& lists) {
    // Colour value 1 maps to entry 0 and 6 to entry 5; a value outside the lists is logged and
    // yields null.
    const int index = static_cast<int>(m_Color) - 1;
    if (index >= 0 && index < static_cast<int>(lists.size()))
        return &lists[static_cast<std::size_t>(index)];
    Debug::LogError(
        "no butterfly frames:  m_color = " + std::string(EnumTable::NameOf(m_Color).value_or("?")) +
        " and list_idleFrame = " + Joined(lists));
    return nullptr;
}
