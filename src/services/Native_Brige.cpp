/*
 * Carries the game's device calls to one replaceable back end and turns failures into fall-back
 * answers. A call goes through Guarded, which takes the back end from backend(), logs the outcome
 * and returns the given fallback when a std::exception is thrown. Links and mails share Open, and
 * GetUUID puts the stored id ahead of the device's own.
 */
#include "services/Native_Brige.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/crypto/Crypto.h"
#include "services/FirebaseManager.h"
#include "services/LinuxBridge.h"

namespace {

constexpr const char* kMoreGamesLink = "https://example.org/pelorin/games";

// The one current back end, a LinuxBridge until SetBackend replaces it. It must not be null,
// because Guarded dereferences it unchecked; SetBackend keeps to that by turning nullptr into a
// new LinuxBridge.
std::unique_ptr<BridgeBackend>& backend() {
    static std::unique_ptr<BridgeBackend> current = std::make_unique<LinuxBridge>();
    return current;
}

// Runs one device call; a failure is logged and answers `fallback`.
template <class T, class Call>
T Guarded(std::string_view name, T fallback, Call call) {
    try {
        T result = call(*backend());
        // Means that nothing was thrown; a call that answered false or an empty text is logged as
        // complete too.
        Debug::Log("Complete_" + std::string(name));
        return result;
    } catch (const std::exception& e) {
        Debug::LogError(std::string(name) + " Err:" + e.what());
        return fallback;
    }
}

// "null" is what GetUUID reads when nothing is stored, so it counts as no id, as the empty text
// does.
bool IsId(std::string_view id) {
    return !id.empty() && id != "null";
}

// Used when the device gives no id: stable for the run, different for every install.
const std::string& IdOfThisRun() {
    // Runs on the first call and keeps its result: 16 random bytes become 32 hex digits, with the
    // byte 10 written as "0a".
    static const std::string id = [] {
        std::string text;
        char hex[3];
        for (const unsigned char byte : engine::crypto::RandomBytes(16)) {
            std::snprintf(hex, sizeof hex, "%02x", byte);
            text += hex;
        }
        return text;
    }();
    return id;
}

// Keeps ASCII letters, digits and - _ . ~ and writes other bytes as a percent sign and two hex
// digits: "a b&c" gives "a%20b%26c". Left plain, an & in a subject would start a new field of the
// mail link.
std::string PercentEncoded(std::string_view text) {
    std::string out;
    char hex[4];
    for (const char c : text) {
        // A plain char may be negative above 127 and would then be widened to a negative int,
        // whose hex form is longer than two digits.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            out += c;
        } else {
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            out += hex;
        }
    }
    return out;
}

void Open(const std::string& link) {
    // false stands both for a back end that opened nothing and for one that threw, so either way
    // the link is logged.
    if (!Guarded("OpenLink", false, [&](BridgeBackend& b) { return b.OpenLink(link); }))
        Debug::LogError("Nothing opened " + link);
}

}  // namespace

void Native_Brige::SetBackend(std::unique_ptr<BridgeBackend> replacement) {
    backend() = replacement ? std::move(replacement) : std::make_unique<LinuxBridge>();
}

bool Native_Brige::isOnline() {
    return Guarded(_isOnline, true, [](BridgeBackend& b) { return b.isOnline(); });
}

std::string Native_Brige::GetLanguage() {
    return Guarded(_GetLanguage, std::string(), [](BridgeBackend& b) { return b.GetLanguage(); });
}

std::string Native_Brige::GetCountry_ISO_3166_1() {
    return Guarded(_GetCountry_ISO_3166_1_alpha_3, std::string(),
                   [](BridgeBackend& b) { return b.GetCountry(); });
}

std::string Native_Brige::GetUUID() {
    const std::string stored = SecurityPlayerPrefs::GetString("uuid", "null");
    if (IsId(stored)) return stored;
    std::string device =
        Guarded(_getDeviceUuid, std::string(), [](BridgeBackend& b) { return b.getDeviceUuid(); });
    if (IsId(device)) return device;
    Debug::LogError("No device id; this run uses an id of its own");
    return IdOfThisRun();
}

void Native_Brige::SetUUID(const std::string& uuid) {
    SecurityPlayerPrefs::SetString("uuid", uuid);
    SecurityPlayerPrefs::Save();
}

void Native_Brige::Application_Quit() {
    FirebaseManager::Instance().destroyEventHandler();
    // Guarded has to return a value, so the void call is wrapped to answer true.
    Guarded(_Application_Quit, true, [](BridgeBackend& b) {
        b.Application_Quit();
        return true;
    });
}

int Native_Brige::GetVersionCode() {
    return Guarded("GetVersionCode", 0, [](BridgeBackend& b) { return b.GetVersionCode(); });
}

std::string Native_Brige::GetVersionName() {
    return Guarded("GetVersionName", std::string(),
                   [](BridgeBackend& b) { return b.GetVersionName(); });
}

std::string Native_Brige::GetProductName() {
    return Guarded("GetProductName", std::string(),
                   [](BridgeBackend& b) { return b.GetProductName(); });
}

std::string Native_Brige::MoreGamesLink() {
    const char* link = std::getenv("PELORIN_MORE_GAMES_URL");
    // A variable set to the empty text falls back to the built-in page, as an unset one does.
    return link != nullptr && *link != '\0' ? link : kMoreGamesLink;
}

void Native_Brige::CallMoreGame() {
    Open(MoreGamesLink());
}

void Native_Brige::OpenLink(const std::string& link) {
    Open(link);
}

std::string Native_Brige::MailLink(std::string_view address, std::string_view subject,
                                   std::string_view body) {
    // The address goes in as given, so it must already be fit for a link.
    return "mailto:" + std::string(address) + "?subject=" + PercentEncoded(subject) +
           "&body=" + PercentEncoded(body);
}

void Native_Brige::SendMail(std::string_view address, std::string_view subject,
                            std::string_view body) {
    Open(MailLink(address, subject, body));
}

void Native_Brige::StatusBarShow(bool) {}

void Native_Brige::StatusBarStyle(int) {}

void Native_Brige::StatusBarAnim(int) {}
