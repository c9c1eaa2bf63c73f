#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class IAbilityHost;

namespace engine {
class SpriteRenderer;
}

// The match background: one picture for stages, another for PVP matches, chosen each time
// the object is switched on.
class Background : public engine::Behaviour {
public:
    // 0: normal stages, 1: PVP.
    std::vector<std::string> m_ListBG;
    engine::SpriteRenderer* m_Renderer = nullptr;
    // Tells whether a PVP match is being played.
    const IAbilityHost* m_Host = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
};
