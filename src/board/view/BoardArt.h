#pragma once

#include <optional>
#include <string_view>

#include "engine/render/PlaceholderArt.h"

// Placeholder pictures for the board's sprite names (see BoardSpriteName): the six piece
// colours as gems of six different shapes, so that the colours can be told apart by shape
// alone, special pieces with their marks, floor tiles, the gimmick pieces and panels and the
// goal icons drawn as what they are, and labelled icons and tiles for any other board name.
class BoardArt {
public:
    // Adds the board's names to the art generator; done once where the sprites are made.
    static void Register(engine::PlaceholderArt& art);
    // The picture of a board name; none for the names of others.
    static std::optional<engine::PlaceholderImage> Draw(std::string_view spriteName,
                                                        engine::PlaceholderArt& art);
    // The picture of a gimmick piece or panel or of a goal icon; none for other names.
    static std::optional<engine::PlaceholderImage> DrawGimmick(std::string_view spriteName);
};
