#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace engine {
class Renderer;
}

// Hands the renderer to `read` once the next frame is fully drawn, and ends after that.
// Without a render system nothing is drawn: it logs that and ends at once.
engine::Routine AfterNextFrame(std::function<void(engine::Renderer&)> read);
