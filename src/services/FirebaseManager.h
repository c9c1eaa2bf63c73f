#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/enums/FB_EVENT_NAME.h"

// The analytics event builder: names every event from the two enumerations, files stage
// values under the stage's category and measures play sessions against network time.
class FirebaseManager {
public:
    static FirebaseManager& Instance();

    // There is no push-messaging service on this platform, so no token to pass on.
    void initCloudMessaging();
    // When online, the network time becomes the start of the play session.
    void startSessionTime();
    // When online and a session was started, sends PLAY_TIME with its length in seconds.
    void endSessionTime();

    // stageindex -1 means no stage. Ints of move, score, star and useitem go under
    // "<category>_<param>"; a behavior text goes under the category; other texts go under
    // the parameter with the category appended to the value; doubles go under the
    // parameter. Failures stay here.
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, int param,
                  int stageindex);
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                  std::string_view param, int stageindex);
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, double param,
                  int stageindex);

    // "stage_" and the stage number, zero-filled to 5 digits below 10000.
    static std::string GetCategoryStage(int stage);

    std::int64_t start_session_time = 0;
    bool is_start_session_check = false;

private:
    static std::string EventName(FB_EVENT_NAME eventName);
    static std::string Category(int stageindex);
};
