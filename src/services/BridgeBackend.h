#pragma once

#include <string>

// The device calls behind the plugin bridge. A back end may throw; the bridge logs the
// failure and answers its fall-back.
class BridgeBackend {
public:
    virtual ~BridgeBackend() = default;
    virtual bool isOnline() = 0;
    virtual std::string GetLanguage() = 0;
    virtual std::string getDeviceUuid() = 0;
};
