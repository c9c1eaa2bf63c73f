#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/render/PixelBuffer.h"

// Developer captures of the screen: into captureTexture, and optionally into a
// time-stamped PNG in the "ScreenShot" folder of the data folder.
class ScreenCapture : public engine::Behaviour {
public:
    ScreenCapture();

    // The drawn size in pixels when the component was made.
    int width = 0;
    int height = 0;
    std::optional<engine::PixelBuffer> captureTexture;
    std::string saveDir = "ScreenShot";

    engine::Routine screenCapture();
    engine::Routine screenCapture2();
    // The next capture file; makes the folder when it is missing.
    std::string getCaptureName() const;

private:
    // Reads the width x height rectangle at the top-left corner of the frame drawn next.
    engine::Routine Capture();
};
