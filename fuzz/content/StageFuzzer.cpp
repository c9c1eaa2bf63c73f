// Reads arbitrary text as a stage file. A stage that loads must write out and read back as
// itself, and must start on the headless board and run a few frames of play.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "StageScene.h"
#include "data/DataManager.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "shell/SoundManager.h"

namespace {

constexpr int kFrames = 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<Stage> stage =
        DataManager::FromText<Stage>(fuzz_support::Text(data, size), &error);
    if (!stage) return 0;
    const std::optional<Stage> again =
        DataManager::FromText<Stage>(DataManager::ToText(*stage), &error);
    fuzz_support::Require(again && *again == *stage);

    // A scene of its own for each stage, so that no input depends on the ones before it.
    StageScene scene;
    // No clips are loaded here; the stage music would only log their absence.
    SoundManager::Instance().isBGM = false;
    engine::Random::InitState(1);
    scene.Runner().StartGame(*stage);
    for (int frame = 0; frame < kFrames; ++frame) engine::Engine::Step();
    return 0;
}
