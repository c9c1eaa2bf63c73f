#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

// The current UTC time from one SNTP query, with the device clock as fall-back. The query
// blocks the caller for the name lookup and at most the receive time-out.
class NetworkTime {
public:
    struct Settings {
        std::string host = "pool.ntp.org";
        std::uint16_t port = 123;
        std::chrono::milliseconds receiveTimeout{3000};
    };

    // The defaults, each replaced by its environment variable when that is set:
    // PELORIN_TIME_HOST, PELORIN_TIME_PORT (1-65535), PELORIN_TIME_TIMEOUT_MS (above 0). A
    // value that does not parse is logged and the default kept. The settings start so.
    static Settings FromEnvironment();
    static void Configure(Settings settings);
    static const Settings& settings();

    // The server's transmit time; the device's UTC time when the query fails or the server
    // answers a zero time stamp.
    static engine::DateTime Get();
    // The low 32 bits of x with their four bytes reversed.
    static std::uint32_t SwapEndianness(std::uint64_t x);
};
