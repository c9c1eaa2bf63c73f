#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "board/Board.h"
#include "board/items/Item.h"
#include "data/stage/Stage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "match/MatchRunner.h"
#include "match/view/BoardView.h"
#include "shell/Sound.h"
#include "shell/SoundManager.h"
#include "shell/pool/ObjectPool.h"

// A headless stage scene: the runner with its board objects and camera, the sound manager
// over the null audio device, real pointer input. The stage is a full board of plain pieces
// in four colours without runs; tests paint single cells before starting it.
class BoardSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Init({.headless = true});
        engine::Tweens::Install();
        auto device = std::make_unique<engine::NullAudioDevice>();
        audio = device.get();
        engine::AudioSystem::Instance().SetBackend(std::move(device));
        engine::Engine::AddSystem(engine::FramePhase::Update, [] {
            engine::AudioSystem::Instance().Update(engine::Time::frameCount(),
                                                   engine::Time::time());
        });
        input = std::make_unique<engine::InputSystem>();

        engine::GameObject* sound = engine::GameObject::Create("SoundManager");
        sound->SetActive(false);
        auto* manager = sound->AddComponent<SoundManager>();
        for (const char* clip : {"blockchange", "popup", "play_bgm1", "play_bgm2"}) {
            Sound entry;
            entry.Clip = clip;
            manager->List_Sound.push_back(entry);
        }
        sound->SetActive(true);
        engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
        runner = engine::GameObject::Create("MatchManager")->AddComponent<MatchRunner>();

        engine::Random::InitState(7);
        stage.appearColor.fill(true);
        stage.defaultSpawnLine.fill(true);
        stage.limit_Move = 20;
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                const auto i = static_cast<std::size_t>(x + 9 * y);
                stage.items[i] = ItemType::Normal;
                stage.colors[i] = kBase[static_cast<std::size_t>((x + 2 * y) % 4)];
                stage.panels[i].listinfo.push_back({PanelType::Default_Full, 1, 0, ""});
            }
        }
    }

    void TearDown() override {
        input.reset();
        engine::Engine::Reset();
        engine::AudioSystem::Instance().SetBackend(nullptr);
    }

    void Paint(int x, int y, ColorType color, ItemType type = ItemType::Normal) {
        const auto i = static_cast<std::size_t>(x + 9 * y);
        stage.colors[i] = color;
        stage.items[i] = type;
    }

    void Start() {
        runner->StartGame(stage);
        engine::Engine::Step();
    }

    MatchManager& mgr() { return runner->Match(); }
    Board* At(int x, int y) { return mgr().GetBoard(x, y); }

    // Presses on one cell, drags onto another and releases there.
    void Swipe(int fromX, int fromY, int toX, int toY) {
        const auto from =
            engine::InputDriver::ScreenPointOf(*runner->View()->CellObject(At(fromX, fromY)));
        const auto to =
            engine::InputDriver::ScreenPointOf(*runner->View()->CellObject(At(toX, toY)));
        ASSERT_TRUE(from && to);
        engine::InputDriver::Drag(*from, *to);
    }

    // Runs frames until the board waits for the next move; false when it never does.
    bool RunUntilWaiting(int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (mgr().m_StepType == StepType::Wait && !mgr().IsSwitching()) return true;
            engine::Engine::Step();
        }
        return false;
    }

    int PlaysOf(std::string_view clip) const {
        int n = 0;
        for (const auto& play : audio->Plays()) n += play.clip == clip;
        return n;
    }

    static constexpr ColorType kBase[4] = {ColorType::YELLOW, ColorType::BLUE, ColorType::PURPLE,
                                           ColorType::ORANGE};
    Stage stage;
    MatchRunner* runner = nullptr;
    engine::NullAudioDevice* audio = nullptr;
    std::unique_ptr<engine::InputSystem> input;
};
