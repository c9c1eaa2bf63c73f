#pragma once

#include <optional>
#include <utility>

#include "data/enums/ColorType.h"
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

    // `color` paints the bolt and its spark in that piece colour; None keeps the template's look.
    void SetInfo(engine::GameObject& start, engine::GameObject& end, float dis, float time, float z,
                 ColorType color = ColorType::None);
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
    void Paint(ColorType color);
    engine::LineRenderer* boltRenderer_ = nullptr;
    // The template's bolt colours, start and end, kept from the first play.
    std::optional<std::pair<engine::Color, engine::Color>> templateColors_;
};
