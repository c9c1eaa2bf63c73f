#pragma once

#include <exception>
#include <string_view>

namespace engine {

void LogCallbackFailure(std::string_view what, std::string_view reason);

// Runs a callback of game code; an exception is logged instead of crossing the frame loop.
template <class F>
void Guarded(std::string_view what, F&& callback) noexcept {
    try {
        callback();
    } catch (const std::exception& e) {
        LogCallbackFailure(what, e.what());
    } catch (...) {
        LogCallbackFailure(what, "unknown exception");
    }
}

}  // namespace engine
