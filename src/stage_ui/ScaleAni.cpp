/*
 * Swings the scale between 1 and 1.15 without end, 0.7 s per full breath.
 */
#include "stage_ui/ScaleAni.h"

#include "engine/core/GameObject.h"

void ScaleAni::ScaleAnichk() {
    // A repeated call leaves the running pulse undisturbed.
    if (m_Pulse.IsActive()) return;
    m_Pulse = engine::Tween::Scale(transform(), PeakScale, HalfBeat)
                  .From(1.0f)
                  .SetEase(engine::Ease::InOutSine)
                  .SetLoops(-1, engine::LoopType::Yoyo);
}

void ScaleAni::Scaleidlechk() {
    m_Pulse.Kill();
    transform().SetLocalScale(engine::Vector3::one());
}
