#pragma once

#include <optional>
#include <string_view>

#include "engine/render/PlaceholderArt.h"

// Placeholder pictures of the gimmick panels, each drawn as the thing it is and, where the
// panel changes its sprite with its defence, showing fewer layers as the defence falls:
// cages, bread, wafer, crackers, ice cream and its machine, jam, rings, the rainbow tile, the
// trees, the cake's four quarters, steles and their covers, the bottle, belts, spawners and
// the floor marks (warps, bear start, food exit).
class BoardArtPanels {
public:
    // `lower` is the lower-cased sprite name; none for names that are not a gimmick panel's.
    static std::optional<engine::PlaceholderImage> Draw(std::string_view lower);
};
