#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Canvas.h"
#include "engine/render/PlaceholderArt.h"

// Placeholder pictures of the gimmick pieces, each drawn as the thing a player looks for:
// the donut, the spiral sweet, the jelly bear, the time bomb with room for its count, the
// mystery box, the chameleon, the jelly monster, the ghost, the key, the six foods and the
// bonus pieces, in the piece colour where the piece has one.
class BoardArtPieces {
public:
    // `lower` is the lower-cased sprite name; none for names that are not a gimmick piece's.
    static std::optional<engine::PlaceholderImage> Draw(std::string_view lower);
    // Draws that piece at radius r around c (the goal icons and spawners show pieces too);
    // false for names that are not a gimmick piece's.
    static bool DrawAt(engine::Canvas& canvas, std::string_view lower, engine::Vector2 c, float r);
};
