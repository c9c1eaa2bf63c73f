#pragma once

#include <string_view>

#include "engine/base/Log.h"
#include "shell/SoundManager.h"

// Benchmarks load no clips and want no log output: the stage music would only log the
// missing clips, and every log line would be timed with the work.
inline void QuietStage() {
    static const int id = engine::Log::AddListener([](engine::LogLevel, std::string_view) {});
    (void)id;
    SoundManager::Instance().isBGM = false;
}
