/*
 * Converts numbers and booleans to and from text without regard to the locale. The parsers trim
 * the text, check its first character by hand, let std::from_chars read the rest and accept the
 * result only if the whole text was used. An empty optional stands for unreadable text, so callers
 * can choose their own default.
 */
#include "data/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsSpace(char c) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = NumberText::Trim(text);
    // std::from_chars takes a minus sign but no plus sign.
    bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // A minus sign is accepted only if no plus was removed, so "+5" gives 5 but "+-5" is refused.
    if (text.empty() || !((!plus && text.front() == '-') || IsDigit(text.front()))) {
        return std::nullopt;
    }
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    // Catches a lone "-", a value too large for T, and leftovers such as the "a" in "12a".
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string_view NumberText::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> NumberText::ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> NumberText::ParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // The sign is taken off here and applied at the end; a second one, as in "--1", then fails the
    // first-character test below.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // These names match in exactly this letter case, the spelling FormatFloat writes.
    if (text == "Infinity") {
        float inf = std::numeric_limits<float>::infinity();
        return negative ? -inf : inf;
    }
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    // Only plain decimal forms: std::from_chars would also take "inf", "nan" and hex digits.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) {
        return std::nullopt;
    }
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return negative ? -value : value;
}

std::optional<bool> NumberText::ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "True")) return true;
    if (EqualsIgnoreCase(text, "False")) return false;
    return std::nullopt;
}

std::string NumberText::FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // 32 characters always hold the shortest form of a float.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}
