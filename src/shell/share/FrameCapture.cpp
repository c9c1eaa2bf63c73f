#include "shell/share/FrameCapture.h"

#include <memory>

#include "data/Debug.h"
#include "engine/view/RenderSystem.h"

engine::Routine AfterNextFrame(std::function<void(engine::Renderer&)> read) {
    engine::RenderSystem* system = engine::RenderSystem::Current();
    if (system == nullptr) {
        Debug::LogError("[Capture] nothing is drawn, so there is no picture");
        co_return;
    }
    // Shared with the request, which may outlive this routine.
    auto done = std::make_shared<bool>(false);
    system->CaptureNextFrame([done, read = std::move(read)](engine::Renderer& renderer) {
        read(renderer);
        *done = true;
    });
    // A plain pointer, as a lambda holding a shared_ptr inside a co_await expression is
    // destroyed twice by this compiler; `done` lives in this frame for the whole wait.
    const bool* finished = done.get();
    co_await engine::WaitUntil{[finished] { return *finished; }};
}
