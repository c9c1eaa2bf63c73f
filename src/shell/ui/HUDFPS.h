#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class UILabel;
}

// Developer frame-rate display: frames per second of real time on its label, refreshed
// every m_fPrecision seconds.
class HUDFPS : public engine::Behaviour {
public:
    float updateInterval = 0.5f;
    float m_fPrecision = 0.5f;
    engine::UILabel* text = nullptr;
    int m_nFrame = 0;
    float m_fLastFrameTime = 0;
    float m_fFPS = 0;

protected:
    void Start() override;
    void Update() override;
};
