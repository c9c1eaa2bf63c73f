#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class UISprite;
}

// A pooled banner of the stage HUD: shows one of its sprites by index and goes back to its
// pool 2 s later.
class Text_Ani : public engine::Behaviour {
public:
    static constexpr float ShowSeconds = 2.0f;

    // Hides every sprite, shows sprite `index` when there is one, and schedules the return.
    void SetTextAni(int index);

    std::vector<engine::UISprite*> text_spr;
    engine::UISprite* sel_spr = nullptr;

protected:
    void Awake() override;
};
