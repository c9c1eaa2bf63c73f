/*
 * Answers device questions on Linux from network interfaces, locale variables and a small id file.
 * Language and country both start from the same locale setting and go through static parsers that
 * take the locale as text. The device id is read from the data folder, or made from random bytes
 * and stored before it is returned. System failures in the network check and the id code are
 * thrown to the caller.
 */
#include "services/LinuxBridge.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unicode/uloc.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "data/Debug.h"
#include "engine/core/Engine.h"
#include "engine/crypto/Crypto.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DesktopOpener.h"

namespace {

// Locale variables in the order the C library consults them for messages.
std::string_view LocaleSetting() {
    // The first variable that is set and not empty wins. The returned view points into the
    // environment, so it must be used before anything changes those variables.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

bool IsDeviceId(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast is needed because std::isxdigit is undefined for negative char values.
        // Upper-case digits are accepted too.
        if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string NewDeviceId() {
    const engine::crypto::Bytes bytes = engine::crypto::RandomBytes(16);
    if (bytes.size() != 16) throw std::runtime_error("no random bytes for a device id");
    std::string id;
    char hex[3];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes go before bytes 4, 6, 8 and 10, which puts them at characters 8, 13, 18 and 23,
        // where IsDeviceId expects them. The 32 digits and 4 dashes make its length of 36.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        id += hex;
    }
    return id;
}

}  // namespace

bool LinuxBridge::isOnline() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) throw std::system_error(errno, std::generic_category());
    bool online = false;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // One interface that is up, running and not loopback is enough. This shows a usable link,
        // not that a remote server can be reached.
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
            online = true;
            // Leaves the loop without returning, so the list is still freed below.
            break;
        }
    }
    freeifaddrs(list);
    return online;
}

std::string LinuxBridge::GetLanguage() {
    return LanguageOfLocale(LocaleSetting());
}

std::string LinuxBridge::LanguageOfLocale(std::string_view locale) {
    // Drops the encoding and modifier: "ko_KR.UTF-8" becomes "ko_KR" and ends as "ko". Chinese
    // keeps its region, because the text table separates its forms: "zh_HK" gives "zh_TW" and
    // "zh_SG" gives "zh_CN".
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") return {};
    const std::string_view language = locale.substr(0, locale.find('_'));
    if (language != "zh" || locale.size() <= 2) return std::string(language);
    // Here the language is "zh" and the text is longer, so character 2 is the underscore and the
    // region starts at 3.
    const std::string_view region = locale.substr(3);
    if (region == "HK" || region == "MO") return "zh_TW";
    if (region == "SG") return "zh_CN";
    return std::string(locale);
}

std::string LinuxBridge::GetCountry() {
    return CountryOfLocale(LocaleSetting());
}

std::string LinuxBridge::CountryOfLocale(std::string_view locale) {
    // Copied into a string because the ICU call needs a terminated name. "ko_KR.UTF-8" gives
    // "KOR"; a locale without a region, such as "C", gives empty text.
    const std::string name(locale.substr(0, locale.find_first_of(".@")));
    if (name.find('_') == std::string::npos) return {};
    return uloc_getISO3Country(name.c_str());
}

bool LinuxBridge::OpenLink(const std::string& link) {
    return engine::DesktopOpener::Open(link).has_value();
}

void LinuxBridge::Application_Quit() {
    engine::Engine::Quit(0);
}

std::string LinuxBridge::getDeviceUuid() {
    const std::filesystem::path file = engine::DataFolder::Path() / "device_id";
    std::string stored;
    if (std::ifstream in(file); in) std::getline(in, stored);
    if (IsDeviceId(stored)) return stored;
    // A missing or empty file is the normal first run, so only unusable content is logged.
    if (!stored.empty())
        Debug::LogError("device id file is broken, making a new id: " + file.string());

    const std::string id = NewDeviceId();
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << id << '\n';
        // Throws instead of returning an id that was not kept, since the next run would then make
        // a different one.
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) throw std::runtime_error("cannot keep " + file.string() + ": " + error.message());
    return id;
}
