/*
 * Holds one stage goal as a plain comparable value, with the table that ties its JSON keys to its
 * members.
 */
#pragma once

#include <tuple>

#include "data/enums/MissionKind.h"
#include "data/enums/MissionType.h"
#include "data/json/JsonFields.h"

// One goal of a stage: collect or break `count` of `kind`.
class MissionInfo {
public:
    MissionType type = MissionType::OrderN;
    MissionKind kind = MissionKind::None;
    // StageLimits accepts 0 to kMaxGoalCount, both ends included.
    int count = 0;

    // Overwrites all three members; copying an object onto itself changes nothing.
    void Copy(const MissionInfo& other) { *this = other; }

    bool operator==(const MissionInfo&) const = default;
};

template <>
struct JsonFields<MissionInfo> {
    static constexpr auto list = std::make_tuple(JsonField{"type", &MissionInfo::type},
                                                 JsonField{"kind", &MissionInfo::kind},
                                                 JsonField{"count", &MissionInfo::count});
};
