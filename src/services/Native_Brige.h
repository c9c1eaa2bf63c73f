#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/BridgeBackend.h"

// Tracking-authorisation status.
enum class eIDFA { none = -1, notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

// The game's bridge to the device. Every device call catches its back end's failures, logs
// them and answers a fall-back, so callers never see an error.
class Native_Brige {
public:
    // Names of the device calls, as they appear in the log.
    static constexpr std::string_view _isOnline = "isOnline";
    static constexpr std::string_view _GetLanguage = "GetLanguage";
    static constexpr std::string_view _getDeviceUuid = "getDeviceUuid";
    static constexpr std::string_view _GetCountry_ISO_3166_1_alpha_3 =
        "GetCountry_ISO_3166_1_alpha_3";
    static constexpr std::string_view _Application_Quit = "Application_Quit";

    // nullptr puts the desktop back end back.
    static void SetBackend(std::unique_ptr<BridgeBackend> backend);

    // True when the device is online or its state cannot be read.
    static bool isOnline();
    // The device language code ("ko", "en", "zh_TW", ...); empty when it cannot be read.
    static std::string GetLanguage();
    // The ISO 3166-1 alpha-3 country code; empty when it cannot be read.
    static std::string GetCountry_ISO_3166_1();
    // The device id: the stored "uuid" when there is one, else the device's own id (not
    // stored). Never "null": when the device cannot give one, an id made for this run.
    static std::string GetUUID();
    static void SetUUID(const std::string& uuid);
    // Unsubscribes the push-messaging handlers first, then quits.
    static void Application_Quit();

    static int GetVersionCode();
    static std::string GetVersionName();
    static std::string GetProductName();

    // Opens the store page of the maker's games.
    static void CallMoreGame();
    // Hands a web or store link to the desktop's opener.
    static void OpenLink(const std::string& link);
    // Opens a mail to `address` in the desktop's mail program.
    static void SendMail(std::string_view address, std::string_view subject, std::string_view body);
    // A mailto link with the subject and body percent-encoded.
    static std::string MailLink(std::string_view address, std::string_view subject,
                                std::string_view body);
    // The store page link: $PELORIN_MORE_GAMES_URL, else the built-in page.
    static std::string MoreGamesLink();

    // There is no tracking-authorisation prompt on a desktop.
    static void Request_IDFA() {}
    static eIDFA Get_IDFA() { return eIDFA::none; }

    // The status bar belongs to the window manager here.
    static void StatusBarShow(bool show);
    static void StatusBarStyle(int style);
    static void StatusBarAnim(int anim);
};
