#pragma once

#include <string>
#include <string_view>

#include "services/BridgeBackend.h"

// The bridge on a desktop: language from the locale settings, online when a network
// interface other than loopback is up, and a device id made once and kept in the data
// folder.
class LinuxBridge : public BridgeBackend {
public:
    bool isOnline() override;
    std::string GetLanguage() override;
    std::string getDeviceUuid() override;

    // The language code of a locale name: "ko_KR.UTF-8" gives "ko"; Chinese keeps its
    // region ("zh_TW", "zh_CN"); "C", "POSIX" and the empty text give the empty text.
    static std::string LanguageOfLocale(std::string_view locale);
};
