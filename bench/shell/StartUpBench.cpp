/*
 * Times a headless start-up from engine reset until the game manager reports the world map state.
 * The log switch, preference secrets and wait scale are set once before the loop. The preference
 * store, engine, tweens, audio backend and shell scenes are set up again in each iteration before
 * the first scene loads.
 */
#include <benchmark/benchmark.h>

#include "data/PrefsSecrets.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "worldmap/WorldMapShell.h"

namespace {

// From an empty process state to the world map of a returning player, headless, with the
// start-up's own timed waits scaled to nothing.
void BM_StartUpToWorldMap(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    SecurityPlayerPrefs::Configure(PrefsSecrets::BuiltIn());
    GameManager::StartupWaitScale = 0;
    RegisterWorldMapWithShell();
    for (auto _ : state) {
        engine::PlayerPrefs::OpenInMemory();
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
        engine::Engine::Reset();
        engine::Engine::Init({.headless = true});
        engine::Tweens::Install();
        engine::AudioSystem::Instance().SetBackend(std::make_unique<engine::NullAudioDevice>());
        RegisterShellScenes();
        engine::SceneManager::LoadScene("Threematch");
        int frames = 0;
        // The instance is tested for null before its state is read, and the cap of 10000 frames
        // ends the loop if the map never appears.
        do {
            engine::Engine::Step();
            ++frames;
        } while ((GameManager::Instance == nullptr ||
                  GameManager::Instance->GetGameState() != GAMESTATE::WorldMap) &&
                 frames < 10000);
        // Overwritten by each iteration, so the last run's count is reported.
        state.counters["frames"] = frames;
    }
    engine::Engine::Reset();
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_StartUpToWorldMap)->Unit(benchmark::kMillisecond);

}  // namespace
