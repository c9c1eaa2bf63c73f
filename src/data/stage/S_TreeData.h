#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/json/JsonFields.h"

// Weights of the item-tree panel's pieces: one row per S_TreeSettingType, one column per
// S_TreeItemType.
class S_TreeData {
public:
    static constexpr std::size_t RowCount = 5;
    static constexpr std::size_t ColumnCount = 15;

    S_TreeData();

    // total[r]: the sum of row r.
    void InitTotal();

    std::vector<std::vector<int>> List_Prob;
    std::vector<int> total;

    bool operator==(const S_TreeData&) const = default;
};

template <>
struct JsonFields<S_TreeData> {
    static constexpr auto list = std::make_tuple(JsonField{"List_Prob", &S_TreeData::List_Prob},
                                                 JsonField{"total", &S_TreeData::total});

    static std::optional<std::string> Check(const S_TreeData& data);
};
