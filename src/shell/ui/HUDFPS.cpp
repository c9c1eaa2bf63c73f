/*
 * Counts frames until enough real time has passed, shows the average and begins a new count. Start
 * disables the component when there is no label, so Update uses it unchecked.
 */
#include "shell/ui/HUDFPS.h"

#include <cstdio>

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"

void HUDFPS::Start() {
    text = gameObject().GetComponent<engine::UILabel>();
    if (text == nullptr) {
        Debug::Log("UtilityFramesPerSecond needs a GUIText component!");
        SetEnabled(false);
        return;
    }
    m_fLastFrameTime = engine::Time::realtimeSinceStartup();
}

void HUDFPS::Update() {
    ++m_nFrame;
    const float now = engine::Time::realtimeSinceStartup();
    const float passed = now - m_fLastFrameTime;
    // The second test prevents a division by zero when m_fPrecision is 0.
    if (passed < m_fPrecision || passed <= 0) return;
    m_fFPS = static_cast<float>(m_nFrame) / passed;
    m_nFrame = 0;
    m_fLastFrameTime = now;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f FPS", m_fFPS);
    text->SetText(shown);
}
