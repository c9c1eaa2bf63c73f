#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

// What a sprite name asks for, read from the naming patterns the game uses (letter case is
// ignored, the game lower-cases some names):
//   item_0<c>                    piece of colour c (1 RED, 2 YELLOW, 3 GREEN, 4 BLUE,
//                                5 PURPLE, 6 ORANGE)
//   item_0<c>_Line_X / _Line_Y   line piece clearing its row / its column
//   item_0<c>_Line_C             cross piece
//   item_0<c>_Bomb               bomb piece
//   item_butterfly<c>[_NN]       butterfly piece
//   item_rainbow                 rainbow piece
//   panel_... (default, floor)   board floor tile; a trailing odd number gives the dark tone
//   panel_... (cage)             cage over a piece, see-through (frosted when "ice")
//   panel_...                    other board gimmicks: labelled tiles
//   btn..., button..., ..._btn   buttons
//   icon_..., item_..., Mission_..., Food_..., gold_..., count_..., ...star..., ...ticket...,
//   ...coin..., ...box...        icons (gold_ as coins, star as stars; a gray star is unlit)
//   gauge..., ..._bar..., ...progress...   gauges (slice borders left and right)
//   frame..., popup..., ...bg..., ...back..., ...board..., ...base..., ...window...
//                                frames (nine-slice borders)
//   particle..., glow..., fx_... soft round glow for effects
// Anything else is a labelled tile.
struct PlaceholderName {
    enum class Kind {
        Piece,
        Floor,
        Cage,
        Panel,
        Button,
        Icon,
        Coin,
        Star,
        Gauge,
        Frame,
        Glow,
        Tile
    };
    enum class Mark { None, LineX, LineY, Cross, Bomb, Butterfly, Rainbow };

    Kind kind = Kind::Tile;
    // Piece colour 1..6; 0 for the rainbow and for everything that is not a piece.
    int colour = 0;
    Mark mark = Mark::None;
    // Short text shown on the picture.
    std::string label;
    // The colour the picture is drawn in: named in the name ("green") or picked from it.
    Color tint;
    // Floor tiles come in two tones.
    bool alternate = false;
    // "gray" or "grey" in the name: an unlit picture (an empty star slot).
    bool muted = false;

    static PlaceholderName Parse(std::string_view spriteName);
    // The six piece colours, 1 RED to 6 ORANGE; white for anything else.
    static Color PieceColor(int colour);
};

}  // namespace engine
