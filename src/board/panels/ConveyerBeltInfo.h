#pragma once

#include <tuple>

#include "data/enums/ConveyerBelt.h"
#include "data/json/JsonFields.h"

// A belt cell's record, kept as JSON text in its panel's extra stage data: its place on the
// belt, the sides its pieces enter and leave by, and the belt's number (the index of its
// start cell).
struct ConveyerBeltInfo {
    ConveyerBeltType Type = ConveyerBeltType::Start;
    ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;
    ConveyerBeltDir Dir_Out = ConveyerBeltDir::Right;
    int WaropIndex = 0;
};

template <>
struct JsonFields<ConveyerBeltInfo> {
    static constexpr auto list = std::make_tuple(
        JsonField{"Type", &ConveyerBeltInfo::Type}, JsonField{"Dir_In", &ConveyerBeltInfo::Dir_In},
        JsonField{"Dir_Out", &ConveyerBeltInfo::Dir_Out},
        JsonField{"WaropIndex", &ConveyerBeltInfo::WaropIndex});
};
