#pragma once

#include <optional>

#include "data/enums/ItemType.h"
#include "data/enums/MissionKind.h"
#include "data/enums/MissionType.h"
#include "data/enums/PanelType.h"

// The goal a piece or panel kind counts towards when it is cleared, one row per kind. The
// goal keeper reads it from kind to goal, the abilities from goal to kind when they look for
// the cells a goal still needs. Plain pieces count towards their colour (ColorType and the
// first six MissionKind values are the same numbers); special pieces towards the special
// and combination goals.
struct KindGoal {
    MissionType type;
    MissionKind kind;
};

namespace KindGoals {

std::optional<KindGoal> OfPanel(PanelType panel);
std::optional<KindGoal> OfItem(ItemType item);
// The kind whose clearing counts towards the goal; none for goals no single kind counts.
std::optional<PanelType> PanelOf(MissionKind kind);
std::optional<ItemType> ItemOf(MissionKind kind);

}  // namespace KindGoals
