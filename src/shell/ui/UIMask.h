#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {
class MeshRenderer;
}

// A depth-mask quad over (0, 0)..size in its object's local space, pushed `depth` toward
// the camera; optionally with a box collider of the same rectangle to catch touches. It
// draws nothing itself.
class UIMask : public engine::Behaviour {
public:
    engine::Vector2 size{1, 1};
    float depth = 0;
    bool createBoxCollider = false;

    void Build();

protected:
    void Awake() override { Build(); }
    void OnDestroy() override;

private:
    engine::MeshRenderer* renderer_ = nullptr;
};
