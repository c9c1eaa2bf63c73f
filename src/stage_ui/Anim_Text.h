#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
class UISprite;
}  // namespace engine

// A pooled animated text picture: plays its animation over the named sprite and goes back
// to its pool when the clip has played.
class Anim_Text : public engine::Behaviour {
public:
    void SetSprite(const std::string& spriteName);

    engine::UISprite* m_UISpr = nullptr;
    engine::Animation* m_Anim = nullptr;

protected:
    void Awake() override;
};
