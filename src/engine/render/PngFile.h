#pragma once

#include <filesystem>

#include "engine/render/PixelBuffer.h"

namespace engine {

// Writes the picture as a 24-bit RGB PNG (alpha dropped); false, logged, on failure.
bool WritePng(const PixelBuffer& picture, const std::filesystem::path& file);

}  // namespace engine
