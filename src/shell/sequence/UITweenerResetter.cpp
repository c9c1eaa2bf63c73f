/*
 * Records the object's starting transform and its tweeners in Awake, so that Play can run them
 * forward and OnDisable can rewind them and write the recorded transform back.
 */
#include "shell/sequence/UITweenerResetter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweener.h"

void UITweenerResetter::Awake() {
    if (usingDefault) {
        defaultPosition = transform().localPosition();
        defaultScale = transform().localScale();
        defaultRotation = engine::Vector3{0, 0, transform().localRotation()};
    }
    for (engine::UITweener* tweener : gameObject().GetComponents<engine::UITweener>())
        Tweeners.push_back(tweener);
}

void UITweenerResetter::Play(bool withReset) {
    for (engine::UITweener* tweener : Tweeners) {
        if (withReset) tweener->ResetToBeginning();
        tweener->PlayForward();
    }
}

void UITweenerResetter::OnDisable() {
    // Rewound before the transform is restored, so the recorded values have the last word over
    // anything a tweener writes.
    for (engine::UITweener* tweener : Tweeners) tweener->ResetToBeginning();
    if (!usingDefault) return;
    transform().SetLocalPosition(defaultPosition);
    transform().SetLocalScale(defaultScale);
    transform().SetLocalRotation(defaultRotation.z);
}
