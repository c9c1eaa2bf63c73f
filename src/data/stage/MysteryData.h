#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/json/JsonFields.h"

// Weights of the mystery-piece outcomes: one row per MysterySettingType, one column per
// MysteryItemType outcome.
class MysteryData {
public:
    static constexpr std::size_t RowCount = 10;
    static constexpr std::size_t ColumnCount = 21;

    MysteryData();

    // total[r]: the sum of row r; totalonlyItem[r]: the sum of the outcomes that are plain or
    // special pieces (Normal, Line, Bomb, XLine, Rainbow, JellyBear, Spiral, TimeBomb,
    // Chameleon).
    void InitTotal();

    std::vector<std::vector<int>> List_Prob;
    std::vector<int> total;
    std::vector<int> totalonlyItem;

    bool operator==(const MysteryData&) const = default;
};

template <>
struct JsonFields<MysteryData> {
    static constexpr auto list = std::make_tuple(
        JsonField{"List_Prob", &MysteryData::List_Prob}, JsonField{"total", &MysteryData::total},
        JsonField{"totalonlyItem", &MysteryData::totalonlyItem});

    static std::optional<std::string> Check(const MysteryData& data);
};
