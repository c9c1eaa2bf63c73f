#pragma once

#include <cstdint>
#include <vector>

#include "ClipList.h"

namespace soundgen {

constexpr int kSampleRate = 22050;

// The clip's samples at kSampleRate. The clip's name seeds every choice, so each clip
// sounds different from the others of its kind and the same on every run.
std::vector<std::int16_t> Synthesize(const ClipSpec& clip);

}  // namespace soundgen
