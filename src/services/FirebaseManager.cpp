/*
 * Turns game events into named analytics parameters and appends them to the log. The logEvent
 * overloads choose the event name, parameter name and stage category, then pass through a typed
 * helper to logEventWithParameters, the single exit to AnalyticsLog. Session timing keeps a start
 * tick and a flag in the shared instance, so startSessionTime must succeed online before
 * endSessionTime reports anything. A push token handler forwards tokens to Attribution.
 */
#include "services/FirebaseManager.h"

#include "data/Debug.h"
#include "services/Attribution.h"
#include "services/Native_Brige.h"
#include "services/PushMessaging.h"
#include "shell/GameManager.h"

FirebaseManager& FirebaseManager::Instance() {
    static FirebaseManager instance;
    return instance;
}

// The handler captures nothing, so it doesn't depend on this object's lifetime. The log line
// leaves the token out.
void FirebaseManager::initCloudMessaging() {
    PushMessaging::Instance().SubscribeTokenReceived([](const std::string& token) {
        Attribution::SetPushToken(token);
        Debug::Log("[Firebase] Received Registration Token");
    });
}

void FirebaseManager::destroyEventHandler() {
    PushMessaging::Instance().UnsubscribeTokenReceived();
}

void FirebaseManager::startSessionTime() {
    // When offline, the start time and flag keep their earlier values.
    if (!Native_Brige::isOnline()) return;
    is_start_session_check = true;
    start_session_time = GameManager::GetNetworkTime().ToTicks();
}

void FirebaseManager::endSessionTime() {
    if (!Native_Brige::isOnline() || !is_start_session_check) return;
    const std::int64_t now = GameManager::GetNetworkTime().ToTicks();
    // The cast to double comes before the division, so parts of a second survive: a gap of one and
    // a half times TicksPerSecond gives 1.5.
    const double seconds = static_cast<double>(now - start_session_time) /
                           static_cast<double>(engine::DateTime::TicksPerSecond);
    const bool newUser =
        GameManager::Instance != nullptr && GameManager::Instance->m_GameData.GamePlayFirst;
    // The double argument selects the overload that ignores the stage index, so -1 is only a
    // filler.
    logEvent(FB_EVENT_NAME::PLAY_TIME,
             newUser ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user, seconds, -1);
}

// Only the logEvent overloads come through here. Code calling the logEventWithParameters helpers
// directly gets its event name unchanged, without the test suffix.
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
    // This test relies on the enumeration's order. A value inserted between move and useitem would
    // also get the stage prefix, for example "stage_00015_" before its name for stage 15.
    if (kind >= static_cast<int>(FB_EVENT_PARAM_NAME::move) &&
        kind <= static_cast<int>(FB_EVENT_PARAM_NAME::useitem)) {
        paramName = Category(stageindex) + "_" + paramName;
    }
    logEventWithParametersInt(EventName(eventName), paramName, param);
}

void FirebaseManager::logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                               std::string_view param, int stageindex) {
    // For behavior the stage category is the parameter name and the text is the value. For other
    // parameters the category is joined to the text with no separator: "clear" on stage 7 becomes
    // "clearstage_00007".
    if (eventParamName == FB_EVENT_PARAM_NAME::behavior) {
        logEventWithParametersString(EventName(eventName), Category(stageindex), param);
    } else {
        logEventWithParametersString(EventName(eventName), NameOf(eventParamName),
                                     std::string(param) + Category(stageindex));
    }
}

void FirebaseManager::logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                               double param, int) {
    logEventWithParametersDouble(EventName(eventName), NameOf(eventParamName), param);
}

void FirebaseManager::logEventWithParametersString(std::string_view name,
                                                   std::string_view paramName,
                                                   std::string_view paramValue) {
    logEventWithParameters(name, {{std::string(paramName), std::string(paramValue)}});
}

void FirebaseManager::logEventWithParametersInt(std::string_view name, std::string_view paramName,
                                                int paramValue) {
    logEventWithParameters(name, {{std::string(paramName), std::int64_t{paramValue}}});
}

void FirebaseManager::logEventWithParametersFloat(std::string_view name, std::string_view paramName,
                                                  float paramValue) {
    logEventWithParametersDouble(name, paramName, static_cast<double>(paramValue));
}

void FirebaseManager::logEventWithParametersDouble(std::string_view name,
                                                   std::string_view paramName, double paramValue) {
    logEventWithParameters(name, {{std::string(paramName), paramValue}});
}

void FirebaseManager::logEventWithParameters(std::string_view name,
                                             const std::vector<AnalyticsParam>& params) {
    AnalyticsLog::AppendEvent(name, params);
}

std::string FirebaseManager::GetCategoryStage(int stage) {
    std::string digits = std::to_string(stage);
    // The size test keeps the unsigned subtraction from wrapping. Stage 15 gains three zeros and
    // becomes "stage_00015", while 123456 stays whole. A negative number is not padded; Category
    // filters those out before calling.
    if (stage >= 0 && digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return "stage_" + digits;
}
