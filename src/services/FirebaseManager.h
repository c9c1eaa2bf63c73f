#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/FB_EVENT_NAME.h"
#include "services/AnalyticsLog.h"

// The analytics event builder: names every event from the two enumerations, files stage
// values under the stage's category, marks cheat-mode events as tests and measures play
// sessions against network time.
class FirebaseManager {
public:
    static FirebaseManager& Instance();

    // Subscribes the push token handler, which passes the token on to attribution.
    void initCloudMessaging();
    void destroyEventHandler();
    // When online, the network time becomes the start of the play session.
    void startSessionTime();
    // When online and a session was started, sends PLAY_TIME with its length in seconds.
    void endSessionTime();

    // stageindex -1 means no stage. Ints of move, score, star and useitem go under
    // "<category>_<param>"; a behavior text goes under the category; other texts go under
    // the parameter with the category appended to the value; numbers go under the
    // parameter. "_test" follows every event name in cheat mode.
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, int param,
                  int stageindex);
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                  std::string_view param, int stageindex);
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, double param,
                  int stageindex);

    // One event with one parameter, as named.
    static void logEventWithParametersString(std::string_view name, std::string_view paramName,
                                             std::string_view paramValue);
    static void logEventWithParametersInt(std::string_view name, std::string_view paramName,
                                          int paramValue);
    // Sent as a double.
    static void logEventWithParametersFloat(std::string_view name, std::string_view paramName,
                                            float paramValue);
    static void logEventWithParametersDouble(std::string_view name, std::string_view paramName,
                                             double paramValue);
    // One event with a parameter list, in its order.
    static void logEventWithParameters(std::string_view name,
                                       const std::vector<AnalyticsParam>& params);

    // "stage_" and the stage number, zero-filled to 5 digits below 10000.
    static std::string GetCategoryStage(int stage);

    std::int64_t start_session_time = 0;
    bool is_start_session_check = false;

private:
    static std::string EventName(FB_EVENT_NAME eventName);
    static std::string Category(int stageindex);
};
