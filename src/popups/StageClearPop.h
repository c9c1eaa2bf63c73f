#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

class StageClearCharacter;

// The celebration of a clear: star fireworks one after another over the clear character,
// which then hands over to the result or the special mission popups.
class StageClearPop : public engine::Behaviour {
public:
    static constexpr int Effects = 4;
    static constexpr float EffectInterval = 0.32f;
    static constexpr float EffectTail = 0.4f;

    void Init();

    std::vector<engine::GameObject*> effectstar;
    engine::UISprite* stageclearcharacter = nullptr;
    int effect_index = 0;
    engine::GameObject* EffectObject = nullptr;
    StageClearCharacter* character = nullptr;

protected:
    void Awake() override;

private:
    engine::Routine EffectRoutine();
    engine::Routine SoundRoutine();
    // Bursts the stars of one effect outwards from its centre.
    static void PlayEffect(engine::GameObject& effect);
};
