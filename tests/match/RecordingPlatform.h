/*
 * Turns analytics calls into lines of text kept in call order, so a test can compare a whole
 * sequence at once. Both `logEvent` overloads end in `Record`, so the number 15 and the text "15"
 * give the same line.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "TestPorts.h"
#include "shell/ports/ShellPorts.h"

// Platform services that write each analytics event as "EVENT param value stage".
class RecordingPlatform : public test_support::IdlePlatform {
public:
    void logEvent(FB_EVENT_NAME event, FB_EVENT_PARAM_NAME param, int value, int stage) override {
        Record(event, param, std::to_string(value), stage);
    }
    void logEvent(FB_EVENT_NAME event, FB_EVENT_PARAM_NAME param, std::string_view value,
                  int stage) override {
        // `std::string_view` does not convert to `std::string` implicitly, hence the explicit
        // copy.
        Record(event, param, std::string(value), stage);
    }
    void TrackStage15Clear() override { events.push_back("attribution stage 15"); }

    std::vector<std::string> events;

private:
    void Record(FB_EVENT_NAME event, FB_EVENT_PARAM_NAME param, const std::string& value,
                int stage) {
        events.push_back(std::string(NameOf(event)) + " " + std::string(NameOf(param)) + " " +
                         value + " " + std::to_string(stage));
    }
};
