#pragma once

#include "engine/pool/BaseRestore.h"
#include "engine/ui/Animator.h"

// Returns its object when the animator's current state has played once from its start,
// each time the object is activated.
class AnimatorRestore : public BaseRestore {
public:
    engine::Animator* m_Animator = nullptr;
    engine::Animator::StateInfo m_AnimStateInfo;

protected:
    void Awake() override;
    void OnEnable() override;
};
