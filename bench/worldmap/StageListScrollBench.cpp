// Scrolling the world map's stage list from the first stage to the last, half a row a
// frame, headless at 720 x 1280 on the software renderer: each frame's logic and draw is
// timed and the heaviest one reported. Target: under 8 ms. The map loads at the newest
// stage, as a player's does; the jump to the first stage is not drawn on the first pass,
// so each row of that pass is first drawn in a timed frame, paying for whatever the load
// did not make. The heaviest frame of the later passes is reported beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "data/PrefsSecrets.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIScrollView.h"
#include "engine/view/Graphics.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "worldmap/StageItemManager.h"
#include "worldmap/WorldMapArt.h"
#include "worldmap/WorldMapShell.h"

namespace {

constexpr float kStepPerFrame = 100;

void BM_ScrollWholeStageList(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    SecurityPlayerPrefs::Configure(PrefsSecrets::BuiltIn());
    engine::PlayerPrefs::OpenInMemory();
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    SecurityPlayerPrefs::SetInt("CurrentStage", 40);
    GameManager::StartupWaitScale = 0;
    engine::Engine::Reset();
    engine::Engine::Init({.headless = true});
    std::unique_ptr<engine::Graphics> graphics = engine::Graphics::Create({.headless = true});
    if (!graphics) {
        state.SkipWithError("no headless renderer");
        return;
    }
    WorldMapArt::Register(graphics->sprites().placeholderArt());
    engine::Tweens::Install();
    engine::AudioSystem::Instance().SetBackend(std::make_unique<engine::NullAudioDevice>());
    RegisterWorldMapWithShell();
    RegisterShellScenes();
    engine::SceneManager::LoadScene("Threematch");
    for (int frames = 0; (GameManager::Instance == nullptr ||
                          GameManager::Instance->GetGameState() != GAMESTATE::WorldMap) &&
                         frames < 10000;
         ++frames)
        engine::Engine::Step();

    StageItemManager& stages = StageItemManager::Instance();
    engine::UIScrollView* scroll = stages.m_Scroll.get();
    if (scroll == nullptr) {
        state.SkipWithError("no stage list");
        return;
    }
    const float top = stages.GetSnapPosition(-1e6f);
    const float bottom = stages.GetSnapPosition(1e6f);
    double heaviest = 0, heaviestWarm = 0;
    int frames = 0;
    bool firstPass = true;
    for (auto _ : state) {
        graphics->renderSystem().SetDrawing(!firstPass);
        stages.ScrollToStage(0, false);
        engine::Engine::Step();
        graphics->renderSystem().SetDrawing(true);
        for (float y = top; y <= bottom; y += kStepPerFrame) {
            engine::Vector3 at = scroll->transform().localPosition();
            at.y = y;
            scroll->MoveToLocalPosition(at);
            const auto start = std::chrono::steady_clock::now();
            engine::Engine::Step();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            heaviest = std::max(heaviest, took.count());
            if (!firstPass) heaviestWarm = std::max(heaviestWarm, took.count());
            ++frames;
        }
        firstPass = false;
    }
    state.counters["heaviest_frame_ms"] = heaviest;
    state.counters["heaviest_warm_frame_ms"] = heaviestWarm;
    state.counters["frames"] = frames;
    engine::Engine::Reset();
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_ScrollWholeStageList)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
