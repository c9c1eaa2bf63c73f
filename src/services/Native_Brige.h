#pragma once

#include <memory>
#include <string>

#include "services/BridgeBackend.h"

// The game's bridge to the device. Every call catches its back end's failures, logs them
// and answers a fall-back, so callers never see an error.
class Native_Brige {
public:
    // nullptr puts the desktop back end back.
    static void SetBackend(std::unique_ptr<BridgeBackend> backend);

    // The device language code ("ko", "en", ...); empty when it cannot be read.
    static std::string GetLanguage();
    // True when the device is online or its state cannot be read.
    static bool isOnline();
    // The device id: the stored "uuid" when there is one, else the device's own id (not
    // stored); "null" when neither can be had.
    static std::string GetUUID();
    // The status bar belongs to the window manager here.
    static void StatusBarShow(bool show);
    static void StatusBarStyle(int style);
};
