#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Top of a UI hierarchy. It scales itself by 2 / screen height so that one unit of the
// widgets below it is one logical screen pixel under a UI camera of orthographic size 1,
// and keeps that scale as the screen changes size.
class UIRoot : public Behaviour {
public:
    // The size layouts are made for (the Screen's design size).
    static int manualWidth();
    static int manualHeight();
    // Logical pixels the root spans vertically now.
    static int activeHeight();

    void UpdateScale();

protected:
    void Awake() override { UpdateScale(); }
    void Update() override { UpdateScale(); }
};

}  // namespace engine
