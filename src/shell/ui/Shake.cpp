#include "shell/ui/Shake.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

// A magnitude from 1 to power with a random sign, from the effects generator so that
// gameplay draws stay reproducible.
float Offset(float power) {
    engine::RandomGenerator& random = engine::Random::Effects();
    const float magnitude = random.Range(1.0f, power);
    return random.Range(0, 2) == 0 ? -magnitude : magnitude;
}

}  // namespace

void Shake::Awake() {
    obj_pos = transform().localPosition();
}

void Shake::OnEnable() {
    transform().SetLocalPosition(obj_pos);
    StartCoroutine(Shaking(kPower));
}

engine::Routine Shake::Shaking(float power) {
    const float start = engine::Time::time();
    while (engine::Time::time() - start <= kLength) {
        delta = engine::Vector3{Offset(power), Offset(power), 0};
        transform().SetLocalPosition(obj_pos + delta);
        co_await engine::NextFrame{};
    }
    delta = engine::Vector3{};
    transform().SetLocalPosition(obj_pos);
}
