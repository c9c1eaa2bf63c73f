#pragma once

#include <memory>

#include "../support/TestPorts.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "match/MatchRunner.h"
#include "match/MatchShell.h"
#include "shell/Sound.h"
#include "shell/SoundManager.h"

// A headless stage scene: the runner with its board objects and camera, the sound manager
// over the null audio device with the clips a stage plays, real pointer input. One at a time:
// it resets the engine when it is made and when it goes. The layers above the runner are left
// out on purpose: a test registers its own to look at them.
class StageScene {
    test_support::IdleMatchNeighbours m_Neighbours;

public:
    StageScene() {
        engine::Engine::Reset();
        engine::Engine::Init({.headless = true});
        engine::Tweens::Install();
        auto device = std::make_unique<engine::NullAudioDevice>();
        m_Audio = device.get();
        engine::AudioSystem::Instance().SetBackend(std::move(device));
        engine::Engine::AddSystem(engine::FramePhase::Update, [] {
            engine::AudioSystem::Instance().Update(engine::Time::frameCount(),
                                                   engine::Time::time());
        });
        m_Input = std::make_unique<engine::InputSystem>();

        engine::GameObject* sound = engine::GameObject::Create("SoundManager");
        sound->SetActive(false);
        auto* manager = sound->AddComponent<SoundManager>();
        for (const char* clip : {"blockchange", "popup", "play_bgm1", "play_bgm2", "4m", "xm", "5m",
                                 "timebomb_explode", "shuffle", "combo1", "combo2", "combo3",
                                 "combo4", "bonus_time", "clear_bgm", "move_make", "tm", "icecream_grows",
                                 "magicbook_color_change", "mcolor", "bear_jump"}) {
            Sound entry;
            entry.Clip = clip;
            manager->List_Sound.push_back(entry);
        }
        sound->SetActive(true);
        engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
        m_Runner = CreateMatchObject();
    }
    ~StageScene() {
        m_Input.reset();
        engine::Engine::Reset();
        engine::AudioSystem::Instance().SetBackend(nullptr);
    }
    StageScene(const StageScene&) = delete;
    StageScene& operator=(const StageScene&) = delete;

    MatchRunner& Runner() { return *m_Runner; }
    MatchManager& Mgr() { return m_Runner->Match(); }
    // The clips played so far.
    const engine::NullAudioDevice& Audio() const { return *m_Audio; }

private:
    engine::NullAudioDevice* m_Audio = nullptr;
    std::unique_ptr<engine::InputSystem> m_Input;
    MatchRunner* m_Runner = nullptr;
};
