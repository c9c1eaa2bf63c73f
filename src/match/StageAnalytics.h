#pragma once

#include <string_view>

#include "data/enums/FB_EVENT_NAME.h"

class GameData;

// The stage events of the analytics service, and the progress data they read.
class StageAnalytics {
public:
    // The application's progress data; none without an application root.
    static GameData* Progress();

    static void Log(FB_EVENT_NAME event, FB_EVENT_PARAM_NAME param, int value, int stage);
    static void Log(FB_EVENT_NAME event, FB_EVENT_PARAM_NAME param, std::string_view value,
                    int stage);
    // STAGE_LEVEL under "newuser" on the very first play, else under "user".
    static void LogStageLevel(const GameData& progress, std::string_view value, int stage);
};
