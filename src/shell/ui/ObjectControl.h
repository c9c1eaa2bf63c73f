#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// Shows its listed objects one after another, 0.1 s apart, each time it is activated, and
// hides them all again when it is deactivated.
class ObjectControl : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> m_ListObj;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowInTurn();
    void HideAll();
};
