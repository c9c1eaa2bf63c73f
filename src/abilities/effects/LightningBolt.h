#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

// A jagged line between two objects (each with an offset), redrawn with fresh kinks every
// few frames while it is triggered; fewer sheet columns make it calmer.
class LightningBolt : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> StartObject;
    engine::Vector3 StartPosition;
    engine::Ref<engine::GameObject> EndObject;
    engine::Vector3 EndPosition;
    int Columns = 1;
    bool RandomAnimation = true;
    float Duration = 1;

    void Trigger();
    engine::LineRenderer* Renderer() const { return renderer_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Regenerate();

    engine::LineRenderer* renderer_ = nullptr;
    float left_ = 0;
    int frame_ = 0;
};
