#pragma once

#include <optional>
#include <string_view>

#include "engine/render/PlaceholderArt.h"

// Placeholder pictures of the animated gimmick pieces' frames, c the colour 1 red to 6 orange:
// the jelly monster's "item_jellymon<c>_eat<f>" (the mouth opens wide and closes again),
// "item_jellymon<c>_fly<f>" (little wings beat) and "item_jellymon<c>_full" (round, glossy and
// crowned with sparkles), and the chameleon's "item_chameleon<c>_change<f>" (its colour fades
// to white as it curls up, frame 0 to 9).
class PieceFrameArt {
public:
    static void Register(engine::PlaceholderArt& art);
    static std::optional<engine::PlaceholderImage> Draw(std::string_view spriteName,
                                                        engine::PlaceholderArt& art);
};
