/*
 * Both public routines wait on Capture, which copies the renderer's pixels once the next frame is
 * drawn, fits them to width x height and stores them in captureTexture. screenCapture2 then writes
 * that picture as a PNG under a name from getCaptureName. The work spans frames, so the new
 * picture is there only once the routine has ended.
 */
#include "shell/share/ScreenCapture.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "data/Debug.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/io/DataFolder.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/view/RenderSystem.h"
#include "engine/view/Screen.h"
#include "shell/share/FrameCapture.h"

ScreenCapture::ScreenCapture() {
    if (const engine::RenderSystem* system = engine::RenderSystem::Current()) {
        const SDL_Point size = system->renderer().OutputSize();
        width = size.x;
        height = size.y;
    } else {
        width = engine::Screen::width();
        height = engine::Screen::height();
    }
}

engine::Routine ScreenCapture::Capture() {
    // Shared with the callback, so the slot it writes to stays valid even if this routine is
    // destroyed first.
    auto frame = std::make_shared<std::optional<engine::PixelBuffer>>();
    // Made before the co_await: a temporary with a destructor inside a co_await expression
    // is destroyed twice by this compiler.
    engine::Routine capture =
        AfterNextFrame([frame](engine::Renderer& renderer) { *frame = renderer.ReadPixels(); });
    co_await std::move(capture);
    // Empty when there was no render system to draw a frame; captureTexture then keeps what it
    // held.
    if (!frame->has_value()) co_return;
    const engine::PixelBuffer& read = **frame;

    // The rectangle (0, 0, width, height); what lies outside the frame stays black.
    engine::PixelBuffer picture;
    // At least 1 x 1, so a zero or negative size still gives a valid picture.
    picture.width = std::max(width, 1);
    picture.height = std::max(height, 1);
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height,
                          engine::Rgba{0, 0, 0, 255});
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (x < read.width && y < read.height)
                picture.pixels[static_cast<std::size_t>(y) * picture.width + x] = read.At(x, y);
        }
    }
    captureTexture = std::move(picture);
}

engine::Routine ScreenCapture::screenCapture() {
    co_await Capture();
}

engine::Routine ScreenCapture::screenCapture2() {
    // Dropped first, so that an earlier picture is not written again when Capture ends without
    // one.
    captureTexture.reset();
    co_await Capture();
    if (!captureTexture) co_return;
    const std::string file = getCaptureName();
    if (engine::WritePng(*captureTexture, file)) Debug::Log("Capture Success: " + getCaptureName());
}

std::string ScreenCapture::getCaptureName() const {
    const std::filesystem::path folder = engine::DataFolder::Path() / saveDir;
    // The error_code overload reports a failure instead of throwing; the name is returned either
    // way.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Debug::LogError("[ScreenCapture] cannot make " + folder.string() + ": " + error.message());
    const std::string stamp =
        engine::DateTime::FromTicks(engine::Clock::Now()).Format("yyyy-MM-dd_HH-mm-ss");
    return folder.string() + "/capture_" + stamp + ".png";
}
