/*
 * Plays one lock-breaking effect per Init and reports the break once. Run starts Breaking, and
 * RaiseComplete hands over the callback from there, from a hidden start or from OnDisable,
 * whichever comes first.
 */
#include "worldmap/BreakableStage.h"

#include <utility>

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISprite.h"

void BreakableStage::Init(engine::GameObject* root) {
    // Comes first so that a run still in progress reports through OnDisable before its callback is
    // dropped below.
    gameObject().SetActive(false);
    if (StageImage != nullptr) StageImage->SetSprite("stage_5_Back");
    if (BreakBoard != nullptr) BreakBoard->SetActive(true);
    if (BreakBurst != nullptr) BreakBurst->SetActive(false);
    if (root != nullptr) gameObject().SetParent(root, false);
    OnComplete = nullptr;
    isDirty = false;
}

void BreakableStage::Run(std::function<void()> onComplete) {
    // Only Init clears the flag, so a second Run without it is refused and its callback is never
    // called.
    if (isDirty) {
        Debug::LogError("BreakableStage is not clean.");
        return;
    }
    isDirty = true;
    OnComplete = std::move(onComplete);
    gameObject().SetActive(true);
    // Under a hidden cell nothing would play: the stage opens at once.
    if (!gameObject().activeInHierarchy()) {
        RaiseComplete();
        gameObject().SetActive(false);
        return;
    }
    StartCoroutine(Breaking());
}

engine::Routine BreakableStage::Breaking() {
    co_await engine::WaitForSeconds{PreDelay};
    if (BreakBoard != nullptr) BreakBoard->SetActive(false);
    if (BreakBurst != nullptr) {
        BreakBurst->SetActive(true);
        engine::Transform& burst = BreakBurst->transform();
        burst.SetLocalScale({0.6f, 0.6f, 1});
        engine::Tween::Scale(burst, 1.6f, BrokenDelay)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true);
    }
    // The cell gets its new look while the burst still covers it.
    RaiseComplete();
    co_await engine::WaitForSeconds{BrokenDelay};
    gameObject().SetActive(false);
}

void BreakableStage::RaiseComplete() {
    if (!OnComplete) return;
    // Emptied before the call, so a callback that hides or restarts this effect can't be run
    // twice.
    const std::function<void()> done = std::move(OnComplete);
    OnComplete = nullptr;
    done();
}

void BreakableStage::OnDisable() {
    if (BreakBurst != nullptr) engine::Tweens::Kill(BreakBurst->transform());
    RaiseComplete();
}
