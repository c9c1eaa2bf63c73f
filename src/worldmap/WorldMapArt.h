#pragma once

#include <optional>
#include <string_view>

#include "engine/render/PlaceholderArt.h"

// Placeholder pictures for the world map's own sprite names: the stage cells by clear
// state, the row boards, the mission marks and the map's backdrop.
class WorldMapArt {
public:
    static std::optional<engine::PlaceholderImage> Draw(std::string_view name,
                                                        engine::PlaceholderArt& art);
    static void Register(engine::PlaceholderArt& art);
};
