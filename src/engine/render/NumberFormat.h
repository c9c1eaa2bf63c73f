#pragma once

#include <string>

namespace engine {

// Numbers as the game shows them, the same on every machine whatever its locale: digits in
// groups of three with ',' and '.' before decimals.
namespace NumberFormat {

// "N0": 1234567 -> "1,234,567", -1234 -> "-1,234".
std::string FormatN0(long long value);
// "N<decimals>": rounded half away from zero, 1234.567 with 2 -> "1,234.57". Not-a-number
// and infinities give "NaN", "Infinity" and "-Infinity".
std::string FormatN(double value, int decimals);

}  // namespace NumberFormat
}  // namespace engine
