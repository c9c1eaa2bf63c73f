/*
 * Converts between byte vectors and readable hex text for the packet tests, and names the log
 * capture they use.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "LogCapture.h"
#include "engine/base/Log.h"

namespace pvp_schema_test {

// "18 03" -> {0x18, 0x03}.
inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    int high = -1;
    for (char c : hex) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        // Anything but a hex digit is skipped without ending a pair, so "1 8" reads like "18"; a
        // lone last digit is dropped.
        if (digit < 0) continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    return bytes;
}

inline std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    std::string hex;
    // Two digits and the terminating null need three of these.
    char digits[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", b);
        if (!hex.empty()) hex += ' ';
        hex += digits;
    }
    return hex;
}

using ErrorLog = test_support::LogCapture;

}  // namespace pvp_schema_test
