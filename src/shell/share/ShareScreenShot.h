#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// The result popup's share button: a picture of the whole screen as "ShareImg.png" in
// the data folder, handed to the desktop's opener (the share sheet of a desktop).
class ShareScreenShot : public engine::Behaviour {
public:
    static ShareScreenShot* Instance;

    std::string shareSubject;
    std::string shareMessage;
    std::string shareTitle;

    ShareScreenShot();
    ~ShareScreenShot() override;

    static std::filesystem::path PicturePath();

    void ShareImg();
    // The other mobile platform's texts and picture path; shares nothing here.
    void ShareImg_IOS();
    // Writes the screen as drawn at the end of this frame to `path`, logs it, then calls
    // _Callback. A failed capture is logged and the callback is not called. `time` is unused.
    engine::Routine CO_CaptureScreenshot(std::filesystem::path path, int time,
                                         std::function<void()> _Callback);

private:
    void Send(const std::filesystem::path& path) const;
};
