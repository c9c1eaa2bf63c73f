#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/render/PlaceholderArt.h"

// Placeholder pictures for the world map's own sprite names: the stage cells by clear
// state, the row boards, the mission marks and the map's backdrop.
class WorldMapArt {
public:
    static std::optional<engine::PlaceholderImage> Draw(std::string_view name,
                                                        engine::PlaceholderArt& art);
    static void Register(engine::PlaceholderArt& art);
    // Every name Draw knows: the map makes them all while it loads, since cells and rows
    // swap them in as they scroll.
    static std::span<const std::string_view> SpriteNames();
};
