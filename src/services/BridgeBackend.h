#pragma once

#include <string>

// The device calls behind the plugin bridge. A back end may throw; the bridge logs the
// failure and answers its fall-back.
class BridgeBackend {
public:
    virtual ~BridgeBackend() = default;
    virtual bool isOnline() = 0;
    // A language code in the text table's forms ("ko", "en", "zh_TW", ...).
    virtual std::string GetLanguage() = 0;
    // The ISO 3166-1 alpha-3 code of the device's country.
    virtual std::string GetCountry() = 0;
    // The device's own id, the same on every run of this installation.
    virtual std::string getDeviceUuid() = 0;
    virtual int GetVersionCode() = 0;
    virtual std::string GetVersionName() = 0;
    virtual std::string GetProductName() = 0;
    // Hands a web, store or mail link to the system; false when nothing could take it.
    virtual bool OpenLink(const std::string& link) = 0;
    virtual void Application_Quit() = 0;
};
