/*
 * On each activation OnEnable reads the equipped character's index from the saved preferences, so
 * a change made while the object was off shows the next time it appears. SpriteName turns that
 * index and the picture kind into a sprite name through a pattern table, and the same index
 * selects the additional object.
 */
#include "shell/ui/EquipCharacterSwitch.h"

#include <array>
#include <string_view>

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/view/RenderSystem.h"

namespace {

// Replaces the first "{0}" only; a pattern without one comes back unchanged.
std::string Fill(std::string pattern, int number) {
    const std::string placeholder = "{0}";
    const std::size_t at = pattern.find(placeholder);
    if (at != std::string::npos) pattern.replace(at, placeholder.size(), std::to_string(number));
    return pattern;
}

}  // namespace

std::string EquipCharacterSwitch::SpriteName(CharacterSpriteType type, int index) {
    // By CharacterSpriteType; empty for the kinds without pictures.
    static constexpr std::array<std::string_view, 8> kPatterns{"",
                                                               "popup_fail_character{0}",
                                                               "popup_character_{0}_1",
                                                               "character{0}_{1}",
                                                               "popup_character_{0}",
                                                               "popup_5move_character{0}",
                                                               "popup_result_character{0}",
                                                               ""};
    // As an unsigned value a negative kind becomes very large, so the one comparison below rejects
    // both ends.
    const auto kind = static_cast<std::size_t>(type);
    if (kind >= kPatterns.size() || kPatterns[kind].empty()) {
        Debug::LogWarning("Character Sprite Type is Not Defined.");
        return {};
    }
    // Indices count from 0 and picture names from 1: index 2 as Icon gives "popup_character_3_1".
    return Fill(std::string(kPatterns[kind]), index + 1);
}

void EquipCharacterSwitch::OnEnable() {
    // All are hidden first, so the object of a previously equipped character does not stay
    // visible.
    for (engine::GameObject* object : AdditionalObjects) {
        if (object != nullptr) object->SetActive(false);
    }
    const int index = SecurityPlayerPrefs::GetInt("EquipCharacterIndex", 0);
    if (m_Sprite == nullptr) m_Sprite = gameObject().GetComponent<engine::UISprite>();
    if (m_Sprite != nullptr) {
        m_Sprite->SetSprite(SpriteName(SpriteType, index));
        engine::RenderSystem* system = engine::RenderSystem::Current();
        if (isUsingPixelPerfect && system != nullptr && !m_Sprite->spriteName().empty()) {
            // The widget takes the picture's own size; without a positive width and height it
            // keeps its current one.
            const engine::Vector2 size = system->sprites().Get(m_Sprite->spriteName()).nativeSize;
            if (size.x > 0 && size.y > 0) m_Sprite->SetSize(size);
        }
    }
    transform().SetLocalScale(engine::Vector3{Scale, Scale, Scale});
    // The index comes from saved data and the list may be shorter or have null entries, so all of
    // these are checked before use.
    if (index >= 0 && index < static_cast<int>(AdditionalObjects.size()) &&
        AdditionalObjects[static_cast<std::size_t>(index)] != nullptr)
        AdditionalObjects[static_cast<std::size_t>(index)]->SetActive(true);
}
