/*
 * Runs a scale tween and a coroutine side by side, timed by the same constants; both must be
 * stopped together, as Stop does.
 */
#include "stage_ui/ResultStarAni.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "stage_ui/GameResultPop.h"

void ResultStarAni::Play() {
    // Clears an earlier run, so its beats cannot reach the popup during this one.
    Stop();
    engine::Tween::Scale(transform(), 1.0f, LandTime)
        .From(StartScale)
        .SetEase(engine::Ease::OutBack, 1.2f);
    m_Beats = StartCoroutine(Beats());
}

void ResultStarAni::Stop() {
    StopCoroutine(m_Beats);
    engine::Tweens::Kill(transform());
    transform().SetLocalScale(engine::Vector3::one());
}

engine::Routine ResultStarAni::Beats() {
    co_await engine::WaitForSeconds{LandTime};
    starEffect();
    // Waits the remaining 0.15 s, which puts the cue 0.4 s after the start.
    co_await engine::WaitForSeconds{NextTime - LandTime};
    NextSartAni();
}

void ResultStarAni::starEffect() {
    if (m_gameresultpop != nullptr) m_gameresultpop->starEffect();
}

void ResultStarAni::NextSartAni() {
    if (m_gameresultpop != nullptr) m_gameresultpop->ResultStarNext();
}
