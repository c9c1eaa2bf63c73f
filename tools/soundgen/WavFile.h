#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace soundgen {

// Writes mono 16-bit PCM; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples,
              int sampleRate);

}  // namespace soundgen
