#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "data/enums/ItemType.h"

// Partner types each special kind accepts in a swap.
namespace CombineRules {

inline constexpr std::array<ItemType, 1> Butterfly = {ItemType::Butterfly};
inline constexpr std::array<ItemType, 3> Line = {ItemType::Butterfly, ItemType::Line_X,
                                                 ItemType::Line_Y};
inline constexpr std::array<ItemType, 4> Cross = {ItemType::Butterfly, ItemType::Line_X,
                                                  ItemType::Line_Y, ItemType::Line_C};
inline constexpr std::array<ItemType, 5> Bomb = {
    ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb};
// Rainbow and ghost take every piece that carries a colour or a special power.
inline constexpr std::array<ItemType, 13> AnyPiece = {
    ItemType::Normal,   ItemType::Butterfly, ItemType::Line_X,    ItemType::Line_Y,
    ItemType::Line_C,   ItemType::Bomb,      ItemType::Rainbow,   ItemType::JellyBear,
    ItemType::TimeBomb, ItemType::Mystery,   ItemType::Chameleon, ItemType::JellyMon,
    ItemType::Key};

inline bool Accepts(std::span<const ItemType> set, ItemType type) {
    return std::find(set.begin(), set.end(), type) != set.end();
}

}  // namespace CombineRules
