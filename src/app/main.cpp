#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "DisplayCheck.h"
#include "StageLauncher.h"
#include "abilities/AbilitiesShell.h"
#include "board/view/BoardArt.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/view/Graphics.h"
#include "match/MatchShell.h"
#include "match/ai/AutoPlayer.h"
#include "popups/PopupsShell.h"
#include "pvp/PvpShell.h"
#include "services/CheatPanel.h"
#include "services/ServicesShell.h"
#include "shell/ShellScenes.h"
#include "shell/ui/CharacterArt.h"
#include "stage_ui/HudArt.h"
#include "stage_ui/ResultPopArt.h"
#include "stage_ui/StageUiShell.h"
#include "worldmap/WorldMapArt.h"
#include "worldmap/WorldMapShell.h"

namespace {

// Headless runs are silent: the null device keeps the timing of every clip without a
// sound card. The audio device learns the game clock once per frame.
void InstallAudio(bool headless) {
    if (headless)
        engine::AudioSystem::Instance().SetBackend(std::make_unique<engine::NullAudioDevice>());
    engine::Engine::AddSystem(engine::FramePhase::EndOfFrame, [] {
        engine::AudioSystem::Instance().Update(engine::Time::frameCount(), engine::Time::time());
    });
}

void RegisterGame() {
    RegisterShellScenes();
    RegisterMatchWithShell();
    RegisterAbilitiesWithShell();
    RegisterStageUiWithShell();
    RegisterWorldMapWithShell();
    RegisterPopupsWithShell();
    RegisterPvpWithShell();
    RegisterServicesWithShell();
    RegisterCheatPanel();
}

// The board AI plays through the touch input; a developer start of one stage quits when
// the stage ends, after printing how it went.
void StartAutoplay(const AppOptions& options) {
    engine::GameObject* player = engine::GameObject::Create("AutoPlayer");
    engine::GameObject::DontDestroyOnLoad(player);
    auto* autoplay = player->AddComponent<AutoPlayer>();
    autoplay->m_Seed = options.seed.value_or(1);
    if (options.headless) autoplay->m_ThinkFrames = 0;
    if (options.stage > 0) {
        autoplay->OnStageEnd = [](const AutoPlayResult& result) {
            std::cout << result.Line() << std::endl;
            engine::Engine::Quit(0);
        };
    }
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << "\n" << AppUsage();
        return 2;
    }
    const AppOptions& options = parsed.options;
    if (options.help) {
        std::cout << AppUsage();
        return 0;
    }
    if (options.dataDir) engine::DataFolder::Set(*options.dataDir);

    std::string reason;
    if (!options.headless && !DisplayAvailable(reason)) {
        std::cerr << "No display found (" << reason << "): run with --headless\n";
        return 1;
    }
    engine::Log::OpenFile(engine::DataFolder::Path() / "log.txt");

    engine::Engine::Init({.headless = options.headless, .maxFrames = options.frames});
    // A player meets a new board each start; headless runs repeat unless given a seed.
    if (options.seed) {
        engine::Random::InitState(*options.seed);
    } else if (!options.headless) {
        engine::Random::InitState(static_cast<int>(std::random_device{}()));
    }
    engine::Tweens::Install();
    auto graphics = engine::Graphics::Create({.headless = options.headless});
    if (!graphics) {
        std::cerr << "Cannot open the " << (options.headless ? "offscreen renderer" : "window")
                  << (options.headless ? "" : ": run with --headless") << "\n";
        return 1;
    }
    BoardArt::Register(graphics->sprites().placeholderArt());
    HudArt::Register(graphics->sprites().placeholderArt());
    ResultPopArt::Register(graphics->sprites().placeholderArt());
    WorldMapArt::Register(graphics->sprites().placeholderArt());
    CharacterArt::Register(graphics->sprites().placeholderArt());
    engine::InputSystem input(&graphics->renderer());
    InstallAudio(options.headless);
    // Nobody sees a headless automatic play's frames unless it ends in a screenshot.
    if (options.headless && options.autoplay && !options.screenshot)
        graphics->renderSystem().SetDrawing(false);

    RegisterGame();
    if (options.stage > 0) {
        // Straight to the game scene; the launcher survives the scene change.
        engine::SceneManager::LoadScene("Threematch");
        engine::GameObject* launcher = engine::GameObject::Create("StageLauncher");
        engine::GameObject::DontDestroyOnLoad(launcher);
        auto* stage = launcher->AddComponent<StageLauncher>();
        stage->m_Stage = options.stage;
        stage->m_CloseGoals = options.headless;
    } else {
        engine::SceneManager::LoadScene(kFirstScene);
    }
    if (options.autoplay) StartAutoplay(options);
    const int exitCode = engine::Engine::Run();

    if (options.screenshot && !graphics->renderer().SavePng(*options.screenshot)) {
        std::cerr << "Cannot write the screenshot " << *options.screenshot << "\n";
    }
    engine::PlayerPrefs::Save();
    // The scenes go while the renderer and the static registries their objects are listed
    // in still exist.
    engine::Engine::Reset();
    return exitCode;
}
