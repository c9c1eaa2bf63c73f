#pragma once

#include <string_view>

// The one stopwatch that times the start-up steps.
class StopWatch {
public:
    // Resets and starts the stopwatch.
    static void Start();
    // When running: stops and logs message + " : " + the whole milliseconds + "msec".
    static void Stop(std::string_view message);
};
