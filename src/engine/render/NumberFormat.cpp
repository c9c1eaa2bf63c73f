/*
 * Turns integers and doubles into digit strings with thousands separators. Both formatters work on
 * the magnitude, pass the digits of the whole part to Group and add the minus sign last, so Group
 * sees digits alone. Decimals are scaled into a whole number first and then cut from the same
 * digit string.
 */
#include "engine/render/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::NumberFormat {
namespace {

std::string Group(std::string digits) {
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: in 1234567 before i = 1
        // (six left) and i = 4 (three left).
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace

std::string FormatN0(long long value) {
    // Through unsigned so that the most negative value has a magnitude too.
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    std::string grouped = Group(std::to_string(magnitude));
    if (value < 0) grouped.insert(grouped.begin(), '-');
    return grouped;
}

std::string FormatN(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    decimals = std::clamp(decimals, 0, 15);
    double rounded = std::round(std::fabs(value) * std::pow(10.0, decimals));
    if (!std::isfinite(rounded)) {
        // Too large for the decimals to matter.
        decimals = 0;
        rounded = std::round(std::fabs(value));
    }
    // The largest double has 309 digits before the point, so it fits.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    std::string digits = buffer;
    // 0.05 with 2 decimals arrives as "5" and is padded to "005", so that a digit stands before
    // the point.
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<std::size_t>(decimals + 1 - digits.size()), '0');
    const std::size_t point = digits.size() - static_cast<std::size_t>(decimals);
    std::string out = Group(digits.substr(0, point));
    if (decimals > 0) {
        out.push_back('.');
        out.append(digits, point, std::string::npos);
    }
    // Testing the rounded value keeps -0.001 with 2 decimals from showing as "-0.00".
    if (value < 0 && rounded != 0) out.insert(out.begin(), '-');
    return out;
}

}  // namespace engine::NumberFormat
