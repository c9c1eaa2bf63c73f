#include "services/Native_Brige.h"

#include <exception>

#include "data/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "services/LinuxBridge.h"

namespace {

std::unique_ptr<BridgeBackend>& backend() {
    static std::unique_ptr<BridgeBackend> current = std::make_unique<LinuxBridge>();
    return current;
}

}  // namespace

void Native_Brige::SetBackend(std::unique_ptr<BridgeBackend> replacement) {
    backend() = replacement ? std::move(replacement) : std::make_unique<LinuxBridge>();
}

std::string Native_Brige::GetLanguage() {
    try {
        return backend()->GetLanguage();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GetLanguage Err:") + e.what());
        return {};
    }
}

bool Native_Brige::isOnline() {
    try {
        return backend()->isOnline();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("isOnline Err:") + e.what());
        return true;
    }
}

std::string Native_Brige::GetUUID() {
    const std::string stored = engine::PlayerPrefs::GetString("uuid", "null");
    if (stored != "null") return stored;
    try {
        return backend()->getDeviceUuid();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GetUUID Err:") + e.what());
        return "null";
    }
}

void Native_Brige::StatusBarShow(bool) {}

void Native_Brige::StatusBarStyle(int) {}
