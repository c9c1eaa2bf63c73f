#pragma once

#include <string_view>

// Developer cheats are on when $PELORIN_CHEAT is "1", "true", "on" or "yes" (any case);
// off when it is unset, empty, "0", "false", "off" or "no". Any other value is logged and
// counts as off.
bool CheatModeFromEnvironment();
// The same rule for one value.
bool CheatModeFromText(std::string_view value);
