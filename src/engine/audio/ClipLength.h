#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace engine {

// Playing time in seconds of a PCM WAV or an Ogg Vorbis file, read from its headers
// (the format is told by the file's first bytes, not its name). std::nullopt when the
// bytes are neither or are cut short before the length is known.
std::optional<double> ReadClipLength(std::span<const std::uint8_t> bytes);
std::optional<double> ReadClipLengthFile(const std::filesystem::path& file);

}  // namespace engine
