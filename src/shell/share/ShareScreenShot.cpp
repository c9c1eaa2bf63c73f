/*
 * ShareImg sets the share texts and starts a coroutine that waits for the next drawn frame, saves
 * it as a PNG and, only when that worked, calls back into Send to open the file. Instance points
 * to the component constructed last.
 */
#include "shell/share/ShareScreenShot.h"

#include <memory>
#include <system_error>

#include "data/Debug.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DesktopOpener.h"
#include "engine/render/Renderer.h"
#include "shell/share/FrameCapture.h"

ShareScreenShot* ShareScreenShot::Instance = nullptr;

ShareScreenShot::ShareScreenShot() {
    Instance = this;
}

ShareScreenShot::~ShareScreenShot() {
    // Only the current holder clears the pointer, so destroying an older component leaves a newer
    // one registered.
    if (Instance == this) Instance = nullptr;
}

std::filesystem::path ShareScreenShot::PicturePath() {
    return engine::DataFolder::Path() / "ShareImg.png";
}

void ShareScreenShot::ShareImg() {
    shareSubject = "Pelarin";
    shareMessage = "Anyone can enjoy easy and fun";
    shareTitle = "Pelarin Best Score!";
    const std::filesystem::path path = PicturePath();
    // The lambda holds its own copy of the path, because it runs after ShareImg has returned.
    StartCoroutine(CO_CaptureScreenshot(path, 0, [this, path] { Send(path); }));
}

void ShareScreenShot::ShareImg_IOS() {
    shareSubject = "Pelarin";
    shareMessage = "Easy and fun orvane puzzle game";
    shareTitle = "Pelarin Best Score!";
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(PicturePath(), error);
    if (error) Debug::LogError("ShareImg_IOS is err!: " + error.message());
}

engine::Routine ShareScreenShot::CO_CaptureScreenshot(std::filesystem::path path, int /*time*/,
                                                      std::function<void()> _Callback) {
    // Carries the result of SavePng out of the callback; shared, as the callback may outlive this
    // routine. It stays false when no frame could be requested.
    auto written = std::make_shared<bool>(false);
    // Made before the co_await: a temporary with a destructor inside a co_await expression
    // is destroyed twice by this compiler.
    engine::Routine capture = AfterNextFrame(
        [written, path](engine::Renderer& renderer) { *written = renderer.SavePng(path); });
    co_await std::move(capture);
    if (!*written) {
        Debug::LogError("[Share] no picture was written to " + path.string());
        co_return;
    }
    Debug::Log("Save img Path: " + path.string());
    if (_Callback) _Callback();
}

void ShareScreenShot::Send(const std::filesystem::path& path) const {
    std::error_code error;
    // With the error_code overload a failed check returns false instead of throwing, so it is
    // treated like a missing picture.
    if (!std::filesystem::exists(path, error)) {
        Debug::LogWarning("[Share] no picture at " + path.string() + "; nothing to open");
        return;
    }
    engine::DesktopOpener::Open(path);
}
