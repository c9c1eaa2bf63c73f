/*
 * Restarts the animator's current state on each enable and schedules the object's return after
 * that state's length; without an animator nothing is scheduled.
 */
#include "engine/pool/AnimatorRestore.h"

#include "engine/core/GameObject.h"

void AnimatorRestore::Awake() {
    m_Animator = gameObject().GetComponent<engine::Animator>();
}

void AnimatorRestore::OnEnable() {
    if (m_Animator == nullptr) return;
    m_AnimStateInfo = m_Animator->GetCurrentStateInfo();
    m_Animator->Play(m_AnimStateInfo.name, 0);
    SetRestoreTime(m_AnimStateInfo.length);
}
