#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Strict conversions between numbers and the decimal texts of saved values and content
// tables: surrounding white space and one leading sign are allowed, anything else that is
// not part of the number (or a value out of range) makes the text unreadable.
class NumberText {
public:
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseLong(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    // "True" or "False" in any letter case.
    static std::optional<bool> ParseBool(std::string_view text);

    // The shortest text that reads back as the same float ("0.1", "1e-05", "Infinity", "NaN").
    static std::string FormatFloat(float value);
    static std::string_view FormatBool(bool value) { return value ? "True" : "False"; }

    // Drops the white space (tab, LF, VT, FF, CR, space) at both ends.
    static std::string_view Trim(std::string_view text);
};
