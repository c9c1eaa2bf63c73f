/*
 * Each enabling starts a coroutine that waits Delay once and then pulls the particles at a fixed
 * interval while the object is active in the hierarchy.
 */
#include "shell/sequence/ParticleMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/view/ParticleSystem.h"
#include "shell/ui/ParticlePull.h"

void ParticleMove::Awake() {
    if (RunInterval <= 0) RunInterval = engine::Time::deltaTime();
    // Made after RunInterval has its final value; changing RunInterval later does not alter the
    // loop's pace.
    WaitInterval = engine::WaitForSeconds{RunInterval};
    MyParticleSystem = gameObject().GetComponent<engine::ParticleSystem>();
}

void ParticleMove::OnEnable() {
    StartCoroutine(Run());
}

engine::Routine ParticleMove::Run() {
    if (Delay > 0) co_await engine::WaitForSeconds{Delay};
    while (gameObject().activeInHierarchy()) {
        if (MyParticleSystem != nullptr && target != nullptr)
            PullParticles(*MyParticleSystem, *target, MoveRate, true, m_Particles);
        co_await WaitInterval;
    }
}
