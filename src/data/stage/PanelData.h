#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "data/enums/PanelType.h"
#include "data/json/JsonFields.h"

// One panel of a cell's stack.
class PanelData {
public:
    PanelType paneltype{};
    int defence = 0;      // hits before it breaks, -1 where that does not apply
    int value = 0;        // panel-specific number, such as a warp pair's link
    std::string addData;  // extra data; a belt panel keeps its belt record's JSON here

    bool operator==(const PanelData&) const = default;
};

template <>
struct JsonFields<PanelData> {
    static constexpr auto list = std::make_tuple(
        JsonField{"paneltype", &PanelData::paneltype}, JsonField{"defence", &PanelData::defence},
        JsonField{"value", &PanelData::value}, JsonField{"addData", &PanelData::addData});
};
