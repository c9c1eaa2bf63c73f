#pragma once

#include <tuple>
#include <vector>

#include "data/json/JsonFields.h"
#include "data/stage/PanelData.h"

// A cell's panels in stack order (last = top).
class Pannels {
public:
    std::vector<PanelData> listinfo;

    bool operator==(const Pannels&) const = default;
};

template <>
struct JsonFields<Pannels> {
    static constexpr auto list = std::make_tuple(JsonField{"listinfo", &Pannels::listinfo});
};
