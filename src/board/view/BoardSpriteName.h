#pragma once

#include <string>
#include <string_view>

#include "data/enums/ItemType.h"
#include "engine/base/Math.h"

// What one of the board's sprite names asks for (letter case is ignored, some names are
// lower-cased on the way):
//   item_0<c>                    piece of colour c (1 RED, 2 YELLOW, 3 GREEN, 4 BLUE,
//                                5 PURPLE, 6 ORANGE)
//   item_0<c>_Line_X / _Line_Y   line piece clearing its row / its column
//   item_0<c>_Line_C             cross piece
//   item_0<c>_Bomb               bomb piece
//   item_butterfly<c>[_NN]       butterfly piece; NN's last digit is its wing beat's frame
//   item_rainbow                 rainbow piece
//   panel_floor_..., panel_..default..   board floor tile; a trailing odd number gives the
//                                dark tone
//   panel_... (cage)             cage over a piece
//   panel_...                    other board gimmicks
//   item_..., Mission_..., Food_...   other pieces and goals
// BoardArt draws the gimmicks and goals it knows as what they are, the rest as labelled
// tiles and icons.
struct BoardSpriteName {
    enum class Kind { None, Piece, Floor, Cage, Panel, Icon };
    enum class Mark { None, LineX, LineY, Cross, Bomb, Butterfly, Rainbow };

    Kind kind = Kind::None;
    // Piece colour 1..6; 0 for the rainbow and for everything that is not a piece.
    int colour = 0;
    Mark mark = Mark::None;
    // Short text shown on the picture.
    std::string label;
    engine::Color tint;
    // Floor tiles come in two tones.
    bool alternate = false;
    // Frame of a butterfly's wing beat, 0 wings wide open to 3.
    int frame = 0;

    // Kind::None for names that are not the board's.
    static BoardSpriteName Parse(std::string_view spriteName);
    // The sprite of a piece of that kind and colour (1..6); empty for the kinds whose sprites
    // come from their template.
    static std::string OfPiece(ItemType type, int colour);
    // The six piece colours, 1 RED to 6 ORANGE; white for anything else.
    static engine::Color PieceColor(int colour);
};
