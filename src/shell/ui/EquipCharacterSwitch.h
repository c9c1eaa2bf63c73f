#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

// Shows the equipped PVP character on its sprite, in the picture kind of SpriteType, and
// the additional object of that character.
class EquipCharacterSwitch : public engine::Behaviour {
public:
    enum class CharacterSpriteType {
        None = 0,
        Fail = 1,
        Icon = 2,
        InGame = 3,
        Popup = 4,
        MoveWarning = 5,
        Result = 6,
        Animation = 7,
    };

    CharacterSpriteType SpriteType = CharacterSpriteType::None;
    std::vector<engine::GameObject*> AdditionalObjects;
    float Scale = 1;
    bool isUsingPixelPerfect = true;
    engine::UISprite* m_Sprite = nullptr;

    // The sprite name of character `index` (from 0) in the picture kind; logged and empty
    // for kinds without pictures. InGame's second placeholder is left as it is.
    static std::string SpriteName(CharacterSpriteType type, int index);

protected:
    void OnEnable() override;
};
