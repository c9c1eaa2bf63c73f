#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "data/PrefsSecrets.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "shell/Sound.h"
#include "shell/SoundManager.h"

// A headless engine with the null audio device and a sound manager that knows `clips`, for
// board tests that listen to what the pieces play. One at a time: it resets the engine when
// it is made and when it goes.
class BoardSound {
public:
    explicit BoardSound(std::initializer_list<const char*> clips) {
        engine::PlayerPrefs::OpenInMemory();
        SecurityPlayerPrefs::Configure(PrefsSecrets::BuiltIn());
        engine::Engine::Reset();
        engine::Engine::Init({.headless = true});
        auto device = std::make_unique<engine::NullAudioDevice>();
        m_Audio = device.get();
        engine::AudioSystem::Instance().SetBackend(std::move(device));
        engine::GameObject* object = engine::GameObject::Create("SoundManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<SoundManager>();
        for (const char* clip : clips) {
            Sound sound;
            sound.Clip = clip;
            manager->List_Sound.push_back(sound);
        }
        object->SetActive(true);
    }
    ~BoardSound() {
        engine::Engine::Reset();
        engine::AudioSystem::Instance().SetBackend(nullptr);
        engine::PlayerPrefs::OpenInMemory();
    }
    BoardSound(const BoardSound&) = delete;
    BoardSound& operator=(const BoardSound&) = delete;

    int PlaysOf(std::string_view clip) const {
        int n = 0;
        for (const auto& play : m_Audio->Plays()) n += play.clip == clip ? 1 : 0;
        return n;
    }
    // A clip plays at most once a frame, so tests that count plays step the frames.
    static void NextFrame() { engine::Engine::Step(); }

private:
    engine::NullAudioDevice* m_Audio = nullptr;
};
