/*
 * Uses an enumerator's number as the index into an array of names, so the arrays must follow the
 * numbering of their enums; a number outside the array gives "NONE".
 */
#include "data/enums/FB_EVENT_NAME.h"

#include <array>
#include <cstddef>

namespace {

// Position 8, counted from 0, is STAGE_15_CLEAR, whose value is 8.
constexpr std::array<std::string_view, 10> kEventNames{
    "NONE",           "AD",  "STAGE",          "STAGE_LEVEL", "PURCHASE", "PLAY_TIME",
    "STAGE_10_CLEAR", "PVP", "STAGE_15_CLEAR", "retention_d3"};

constexpr std::array<std::string_view, 13> kParamNames{
    "NONE", "location", "behavior", "move",     "score",      "star",    "useitem",
    "user", "newuser",  "sale",     "not_sale", "playnewbie", "playuser"};

template <std::size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& names, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[value] : "NONE";
}

}  // namespace

std::string_view NameOf(FB_EVENT_NAME name) {
    return Lookup(kEventNames, static_cast<int>(name));
}

std::string_view NameOf(FB_EVENT_PARAM_NAME name) {
    return Lookup(kParamNames, static_cast<int>(name));
}
