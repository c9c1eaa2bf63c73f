#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

// The closed gold box on a stage cell. Opening plays the box's animation (animator bool
// "BOX_OPEN") with touch blocked; the animation's end swaps the box for its opened sprite.
class GoldBox : public engine::Behaviour {
public:
    // The opened box sprite shown in place of this box.
    engine::GameObject* OpenGoldBox = nullptr;

    void openAniSetting();
    void ChangeGoldBox();

protected:
    void Awake() override;
};
