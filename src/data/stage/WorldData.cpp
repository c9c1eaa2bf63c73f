/*
 * Checks that the keys of the mission table are plain stage numbers, naming the first that is not.
 */
#include "data/stage/WorldData.h"

#include <algorithm>
#include <cctype>

std::optional<std::string> JsonFields<WorldData>::Check(const WorldData& world) {
    for (const auto& [key, type] : world.m_DicMissionType) {
        // Nine digits at most keep a key's value within a 32-bit int.
        bool digits = !key.empty() && key.size() <= 9 &&
                      std::all_of(key.begin(), key.end(),
                                  [](unsigned char c) { return std::isdigit(c) != 0; });
        if (!digits || key.front() == '0') {
            return "m_DicMissionType key \"" + key + "\" is not a stage number";
        }
    }
    return std::nullopt;
}
