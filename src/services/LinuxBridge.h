#pragma once

#include <string>
#include <string_view>

#include "services/BridgeBackend.h"

// The bridge on a desktop: language and country from the locale settings, online when a
// network interface other than loopback is up, a device id made once and kept in the data
// folder, and links handed to the desktop's opener.
class LinuxBridge : public BridgeBackend {
public:
    static constexpr std::string_view ProductName = "Pelorin";
    static constexpr std::string_view VersionName = "1.0.0";
    static constexpr int VersionCode = 1;

    bool isOnline() override;
    std::string GetLanguage() override;
    std::string GetCountry() override;
    std::string getDeviceUuid() override;
    int GetVersionCode() override { return VersionCode; }
    std::string GetVersionName() override { return std::string(VersionName); }
    std::string GetProductName() override { return std::string(ProductName); }
    bool OpenLink(const std::string& link) override;
    // Ends the frame loop; the program saves and closes as after any other last frame.
    void Application_Quit() override;

    // The language code of a locale name: "ko_KR.UTF-8" gives "ko"; Chinese keeps its
    // script's region ("zh_TW", "zh_CN"; Hong Kong and Macau write as Taiwan, Singapore
    // as the mainland); "C", "POSIX" and the empty text give the empty text.
    static std::string LanguageOfLocale(std::string_view locale);
    // The alpha-3 country of a locale name: "ko_KR.UTF-8" gives "KOR"; a locale without a
    // known territory gives the empty text.
    static std::string CountryOfLocale(std::string_view locale);
};
