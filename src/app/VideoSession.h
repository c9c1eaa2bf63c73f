#pragma once

#include <memory>
#include <string>

// The display the game shows its window on. Opening it is the one place that needs a
// display; headless runs never open one.
class VideoSession {
public:
    // Null, with the reason in `error`, when there is no display to open.
    static std::unique_ptr<VideoSession> Open(std::string& error);
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;

private:
    VideoSession() = default;
};
