#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "data/enums/MissionType.h"
#include "data/json/JsonFields.h"

// Orders decimal stage numbers by value ("2" before "10"), so the table reads in stage order.
struct StageNumberLess {
    bool operator()(std::string_view a, std::string_view b) const {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};

// The goal group of every stage, by stage number written in decimal ("1" to "292"). The
// number of entries is the number of stages.
class WorldData {
public:
    std::map<std::string, MissionType, StageNumberLess> m_DicMissionType;

    bool operator==(const WorldData&) const = default;
};

template <>
struct JsonFields<WorldData> {
    static constexpr auto list =
        std::make_tuple(JsonField{"m_DicMissionType", &WorldData::m_DicMissionType});

    // Every key must be a stage number: decimal, from 1, without a leading zero.
    static std::optional<std::string> Check(const WorldData& world);
};
