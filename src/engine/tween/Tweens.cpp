/*
 * Forwards the static tween calls to the one TweenManager instance and ties its update to the
 * frame loop. Install remembers the id of the system it registered, so a second call swaps that
 * system instead of advancing tweens twice a frame. KillWithin first gathers the addresses tweens
 * may be linked under, then hands the manager the whole list at once.
 */
#include "engine/tween/Tweens.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

int systemId = 0;

// The keys tweens are linked under for the object, its descendants and their components.
void CollectKeys(const GameObject& object, std::vector<const void*>& keys) {
    // The cast yields the address of the complete object, so a key is the same whichever base
    // class the pointer came through.
    keys.push_back(dynamic_cast<const void*>(&object));
    for (const Component* component : object.GetComponents<Component>()) {
        keys.push_back(dynamic_cast<const void*>(component));
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectKeys(*object.GetChild(i), keys);
}

}  // namespace

void Tweens::Install() {
    // System ids are never reused, so removing one dropped by Engine::Reset is harmless.
    if (systemId != 0) Engine::RemoveSystem(systemId);
    TweenManager::Instance().Clear();
    systemId = Engine::AddSystem(FramePhase::Update, [] {
        TweenManager::Instance().Update(Time::deltaTime(), Time::unscaledDeltaTime(),
                                        Time::frameCount());
    });
}

void Tweens::SetCapacity(int tweens, int sequences) {
    TweenManager::Instance().SetCapacity(tweens, sequences);
}

void Tweens::KillAll(bool complete) {
    TweenManager::Instance().KillAll(complete);
}

int Tweens::KillWithin(const GameObject& root) {
    std::vector<const void*> keys;
    CollectKeys(root, keys);
    return TweenManager::Instance().KillTargetsSilently(keys);
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    // A frame of -1 lets tweens made just before this call advance too.
    TweenManager::Instance().Update(deltaTime, unscaledDeltaTime, -1);
}

int Tweens::tweenCount() {
    return TweenManager::Instance().tweenCount();
}

int Tweens::sequenceCount() {
    return TweenManager::Instance().sequenceCount();
}

int Tweens::KillByKey(const void* key, bool complete) {
    return TweenManager::Instance().KillTarget(key, complete);
}

}  // namespace engine
