#pragma once

#include <optional>
#include <string_view>

#include "engine/render/PlaceholderArt.h"

// Placeholder pictures of the goal icons that are not a piece's or a panel's own sprite: the
// special pieces to make ("Mission_L" a line piece, "Mission_LB" a line piece swapped with a
// bomb, "R" the rainbow), the time bomb and bear goals and the six foods ("Food_01".."Food_06").
class BoardArtGoals {
public:
    // `lower` is the lower-cased sprite name; none for names that are not such a goal's.
    static std::optional<engine::PlaceholderImage> Draw(std::string_view lower);
};
