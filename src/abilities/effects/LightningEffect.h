#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class LightningBolt;

namespace engine {
class GameObject;
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

// A bolt from a rainbow piece to a piece it is about to burst; the target grows and shakes
// until the bolt ends and then gets its place and size back.
class LightningEffect : public engine::Behaviour {
public:
    engine::Color DefaultColor = engine::Color::white();
    float VibrationTime = 0.9f;
    LightningBolt* bolt = nullptr;
    engine::SpriteRenderer* m_Point = nullptr;
    float m_Width = 0.12f;
    engine::Ref<engine::GameObject> m_Start;
    engine::Ref<engine::GameObject> m_End;
    engine::Vector3 targetPosition;
    engine::Vector3 targetScale;
    bool vibration = false;
    bool on = true;

    LightningEffect();

    void SetInfo(engine::GameObject& start, engine::GameObject& end, float dis, float time,
                 float z);
    engine::Routine WidthAnimation(float time);
    // Sheet columns of the bolt for the distance it spans.
    static int ColumnsFor(float dis);

    void OnVibration();
    void RePosition();
    void ReStore();

protected:
    void Update() override;

private:
    engine::LineRenderer* BoltRenderer();
    engine::LineRenderer* boltRenderer_ = nullptr;
};
