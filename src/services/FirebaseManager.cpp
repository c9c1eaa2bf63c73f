#include "services/FirebaseManager.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "data/Debug.h"
#include "services/AnalyticsLog.h"
#include "services/Native_Brige.h"
#include "shell/GameManager.h"

namespace {

// Writes one event with one parameter.
template <class T>
void Send(const std::string& name, std::string_view paramName, const T& value) {
    try {
        nlohmann::ordered_json line;
        line["event"] = name;
        line["param"] = paramName;
        line["value"] = value;
        AnalyticsLog::Append(line);
    } catch (const std::exception& e) {
        Debug::LogError("analytics event " + name + " not sent: " + e.what());
    }
}

}  // namespace

FirebaseManager& FirebaseManager::Instance() {
    static FirebaseManager instance;
    return instance;
}

void FirebaseManager::initCloudMessaging() {
    Debug::Log("[Firebase] no push-messaging service on this platform");
}

void FirebaseManager::startSessionTime() {
    if (!Native_Brige::isOnline()) return;
    is_start_session_check = true;
    start_session_time = GameManager::GetNetworkTime().ToTicks();
}

void FirebaseManager::endSessionTime() {
    if (!Native_Brige::isOnline() || !is_start_session_check) return;
    const std::int64_t now = GameManager::GetNetworkTime().ToTicks();
    const double seconds = static_cast<double>(now - start_session_time) /
                           static_cast<double>(engine::DateTime::TicksPerSecond);
    const bool newUser =
        GameManager::Instance != nullptr && GameManager::Instance->m_GameData.GamePlayFirst;
    logEvent(FB_EVENT_NAME::PLAY_TIME,
             newUser ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user, seconds, -1);
}

std::string FirebaseManager::EventName(FB_EVENT_NAME eventName) {
    std::string name(NameOf(eventName));
    if (GameManager::Instance != nullptr && GameManager::Instance->isCheatModeOn) name += "_test";
    return name;
}

std::string FirebaseManager::Category(int stageindex) {
    return stageindex < 0 ? std::string() : GetCategoryStage(stageindex);
}

void FirebaseManager::logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                               int param, int stageindex) {
    std::string paramName(NameOf(eventParamName));
    const int kind = static_cast<int>(eventParamName);
    if (kind >= static_cast<int>(FB_EVENT_PARAM_NAME::move) &&
        kind <= static_cast<int>(FB_EVENT_PARAM_NAME::useitem)) {
        paramName = Category(stageindex) + "_" + paramName;
    }
    Send(EventName(eventName), paramName, param);
}

void FirebaseManager::logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                               std::string_view param, int stageindex) {
    if (eventParamName == FB_EVENT_PARAM_NAME::behavior) {
        Send(EventName(eventName), Category(stageindex), std::string(param));
    } else {
        Send(EventName(eventName), NameOf(eventParamName),
             std::string(param) + Category(stageindex));
    }
}

void FirebaseManager::logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                               double param, int) {
    Send(EventName(eventName), NameOf(eventParamName), param);
}

std::string FirebaseManager::GetCategoryStage(int stage) {
    std::string digits = std::to_string(stage);
    if (stage >= 0 && digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return "stage_" + digits;
}
