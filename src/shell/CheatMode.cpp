/*
 * Turns the text of an environment variable into a yes or no by matching a lower-case copy against
 * two fixed word lists.
 */
#include "shell/CheatMode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

#include "data/Debug.h"

bool CheatModeFromText(std::string_view value) {
    std::string lower(value);
    // The cast to unsigned char matters: std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 4> on{"1", "true", "on", "yes"};
    static constexpr std::array<std::string_view, 5> off{"", "0", "false", "off", "no"};
    if (std::find(on.begin(), on.end(), lower) != on.end()) return true;
    if (std::find(off.begin(), off.end(), lower) == off.end())
        Debug::LogError("[Cheat] PELORIN_CHEAT=\"" + std::string(value) +
                        "\" is neither on nor off; cheats stay off");
    return false;
}

bool CheatModeFromEnvironment() {
    const char* value = std::getenv("PELORIN_CHEAT");
    // The null test comes first, because a string_view cannot be built from a null pointer.
    return value != nullptr && CheatModeFromText(value);
}
