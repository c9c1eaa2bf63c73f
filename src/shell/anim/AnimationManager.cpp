/*
 * Registers shared sprite effects by name, may choose some decorations to loop, and then keeps
 * starting single motions near the camera. Awake does the registration and the loop draw once, for
 * the first manager. OnEnable starts the RandomActor coroutine, which waits, gathers candidates
 * and plays one of them.
 */
#include "shell/anim/AnimationManager.h"

#include <cmath>

#include "data/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "shell/GameManager.h"
#include "shell/anim/MyTweenerActor.h"
#include "shell/anim/WorldObjectAnimation.h"

AnimationManager* AnimationManager::Instance = nullptr;
std::map<std::string, engine::Ref<MyTweenerActor>, std::less<>> AnimationManager::EffectActors;

namespace {

// Greatest vertical distance from the camera, up or down, at which a motion is still a candidate.
constexpr float kCameraReach = 1.3f;

engine::RandomGenerator& Draws() {
    return engine::Random::Effects();
}

}  // namespace

AnimationManager::~AnimationManager() {
    if (Instance == this) Instance = nullptr;
}

MyTweenerActor* AnimationManager::FindEffectActor(std::string_view name) {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto found = EffectActors.find(name);
    return found != EffectActors.end() ? found->second.get() : nullptr;
}

void AnimationManager::Awake() {
    if (Instance != nullptr) return;
    Instance = this;
    Init();
}

void AnimationManager::Init() {
    for (MyTweenerActor* actor : EarlyEffectActors) {
        // Keyed by object name, so of two effects with the same name the later one stays.
        if (actor != nullptr) EffectActors[actor->gameObject().name()] = actor;
    }
    if (!RandomLoop) return;
    for (const auto& entry : AnimationObjs) {
        // The upper bound is exclusive, so the draw is 0 to 8 and LoopPercent counts ninths: the
        // default 3 accepts 0, 1 and 2, one entry in three.
        const int draw = Draws().Range(0, 9);
        if (draw >= LoopPercent || !entry || !entry->Active()) continue;
        PickLoops(*entry);
    }
}

void AnimationManager::PickLoops(WorldObjectAnimation& entry) {
    const std::vector<WorldObjectAnimation*> all =
        entry.gameObject().GetComponents<WorldObjectAnimation>();
    if (all.size() == 1) {
        all.front()->SetLoop(true);
        return;
    }
    // At most one motion of an object is picked to loop, and the others are barred through
    // IsCantLoop. If another entry of the same object is drawn later, only the earlier pick is
    // still open, so it is chosen again.
    std::vector<WorldObjectAnimation*> open;
    for (WorldObjectAnimation* animation : all) {
        if (!animation->IsCantLoop) open.push_back(animation);
    }
    if (open.empty()) return;
    const int pick = Draws().Range(0, static_cast<int>(open.size()));
    for (int i = 0; i < static_cast<int>(open.size()); ++i) {
        if (i == pick) {
            open[static_cast<std::size_t>(i)]->SetLoop(true);
        } else {
            open[static_cast<std::size_t>(i)]->IsCantLoop = true;
        }
    }
}

void AnimationManager::OnPlay() {
    if (isActiveAndEnabled()) StartCoroutine(RandomActor());
}

engine::GameObject* AnimationManager::Camera() const {
    if (WorldCamera != nullptr) return WorldCamera;
    return GameManager::Instance != nullptr ? GameManager::Instance->WorldCamera : nullptr;
}

engine::Routine AnimationManager::RandomActor() {
    while (true) {
        co_await engine::WaitForSeconds{NextActorDelayTime};
        const engine::GameObject* camera = Camera();
        // Without a camera the candidates are measured from height 0.
        const float cameraY = camera != nullptr ? camera->transform().position().y : 0;
        std::vector<WorldObjectAnimation*> candidates;
        for (const auto& entry : AnimationObjs) {
            if (!entry) {
                Debug::LogError("Click to \"Init Animation Objects\" Butten");
                continue;
            }
            if (std::abs(entry->transform().position().y - cameraY) > kCameraReach) continue;
            const auto* actor = dynamic_cast<const MyTweenerActor*>(entry.get());
            if ((actor != nullptr && actor->IsPublicObj) || entry->IsLoop) continue;
            candidates.push_back(entry.get());
        }
        // Goes back to the wait; an empty list has no index to draw.
        if (candidates.empty()) continue;
        WorldObjectAnimation* picked = candidates[static_cast<std::size_t>(
            Draws().Range(0, static_cast<int>(candidates.size())))];
        // A motion that is busy or hidden is not replaced by another draw, so this round starts
        // nothing.
        if (!picked->IsPlay() && picked->gameObject().activeInHierarchy()) picked->Actor();
    }
}
