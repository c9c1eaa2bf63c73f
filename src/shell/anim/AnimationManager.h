#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class MyTweenerActor;
class WorldObjectAnimation;

// Keeps the decorations near the world camera alive: every NextActorDelayTime it starts
// one random motion that does not loop. The first manager made is the one in charge.
class AnimationManager : public engine::Behaviour {
public:
    static AnimationManager* Instance;
    // Sprite effects by object name, shared by the motions that name them.
    static std::map<std::string, engine::Ref<MyTweenerActor>, std::less<>> EffectActors;

    engine::GameObject* StageManager = nullptr;
    std::vector<engine::Ref<WorldObjectAnimation>> AnimationObjs;
    std::vector<MyTweenerActor*> EarlyEffectActors;
    float NextActorDelayTime = 0.5f;
    bool RandomLoop = false;
    int LoopPercent = 3;
    // The camera whose height picks the candidates; the application root's world camera
    // when not set.
    engine::GameObject* WorldCamera = nullptr;

    ~AnimationManager() override;

    static MyTweenerActor* FindEffectActor(std::string_view name);
    void OnPlay();

protected:
    void Awake() override;
    void OnEnable() override { OnPlay(); }

private:
    void Init();
    void PickLoops(WorldObjectAnimation& entry);
    engine::Routine RandomActor();
    engine::GameObject* Camera() const;
};
