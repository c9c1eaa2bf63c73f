#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// Keeps an object's visibility in step with a flag of the save data, read every
// UpdateInterval seconds while the component is enabled.
class SimpleAutoUpdate : public engine::Behaviour {
public:
    enum class Type { isPVPCharacterUpdated = 0 };

    Type type = Type::isPVPCharacterUpdated;
    float UpdateInterval = 1;
    engine::GameObject* target = nullptr;

protected:
    void OnEnable() override;

private:
    engine::Routine Run();
};
