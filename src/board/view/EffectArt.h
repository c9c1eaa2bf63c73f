#pragma once

#include <optional>
#include <string_view>

#include "engine/render/PlaceholderArt.h"

// Placeholder pictures for the board effects' sprite names ("fx_..."), drawn as light so
// they read as glows, sparks, beams and bolts: white where the effect tints them, in the
// piece colours where the name carries a colour (1 red to 6 orange), and the board frame's
// strip ("board_border"), which repeats along its length.
class EffectArt {
public:
    static void Register(engine::PlaceholderArt& art);
    static std::optional<engine::PlaceholderImage> Draw(std::string_view spriteName,
                                                        engine::PlaceholderArt& art);
};
