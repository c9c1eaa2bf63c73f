#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Board;

namespace engine {
class GameObject;
}

// A sparkle that hops from one piece to the next while a rainbow combination converts them;
// either end may grow and shake meanwhile.
class RainbowConvertEffect : public engine::Behaviour {
public:
    enum EffectOptions { None = 0, Vibration_Start = 1, Vibration_End = 2, Scale = 4 };

    float VibrationTime = 0.9f;
    engine::Ref<engine::GameObject> Start;
    engine::Ref<engine::GameObject> End;
    float RunTime = 0;
    engine::Vector3 StartPosition;
    engine::Vector3 EndPosition;
    Board* m_Board = nullptr;
    std::function<void()> CompleteAction;
    bool vibration = false;
    bool on = true;
    bool vibration_End = false;
    bool vibration_Start = false;

    RainbowConvertEffect();

    void SetInfo(engine::GameObject& start, engine::GameObject& end, float time, int option,
                 std::function<void()> onComplete);
    void DoMove();
    void OnVibration_Start();
    void OnVibration_End();
    void RePosition();
    void ReStore();

protected:
    void Update() override;
};

// The older travelling sparkle.
class RainbowEffect : public engine::Behaviour {
public:
    float VibrationTime = 0.9f;
    engine::Ref<engine::GameObject> m_StartItem;
    engine::Ref<engine::GameObject> m_EndItem;
    float m_Time = 0;
    engine::Vector3 m_EndPos;
    Board* m_Board = nullptr;
    bool vibration = false;
    bool on = true;

    RainbowEffect();

    void SetInfo(engine::GameObject& start, engine::GameObject& end, float time);
    void DoMove();
    void OnVibration();
    void RePosition();
    void ReStore();

protected:
    void Update() override;
};

// Keeps an effect at a moving object, until the object has flown far off the board.
class FollowEffect : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_Target;
    engine::Vector3 m_Offset;

    void Init(engine::GameObject& target, engine::Vector3 offset);

protected:
    void Update() override;
};
