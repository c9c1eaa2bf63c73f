#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// What a sprite name asks for, read from common naming patterns (letter case is ignored):
//   btn..., button..., ..._btn   buttons
//   icon_..., count_..., ...star..., ...ticket..., ...box..., ...character...
//                                icons (star as stars; a gray star is unlit)
//   gold_..., ...coin...         coins
//   gauge..., ..._bar..., ...progress...   gauges (slice borders left and right)
//   frame..., popup..., ...bg..., ...back..., ...board..., ...base..., ...window...
//                                frames (nine-slice borders)
//   particle..., glow..., fx_... soft round glow for effects
// Anything else is a labelled tile. Names with a meaning of their own to the game are drawn
// by the rules it adds to PlaceholderArt.
struct PlaceholderName {
    enum class Kind { Button, Icon, Coin, Star, Gauge, Frame, Glow, Tile };
    struct NamedColor {
        std::string_view word;
        Color color;
    };

    Kind kind = Kind::Tile;
    // Short text shown on the picture.
    std::string label;
    // The colour the picture is drawn in: named in the name ("green") or picked from it.
    Color tint;
    // "gray" or "grey" in the name: an unlit picture (an empty star slot).
    bool muted = false;

    static PlaceholderName Parse(std::string_view spriteName);

    // The words of the name without its category prefix ("btn", "icon", ... or `prefix`),
    // colour words left out; "01" reads "1".
    static std::string Label(std::string_view name, std::string_view prefix = {});
    // The first colour word of the name (`extra` words first), else a colour stable per name.
    static Color TintOf(std::string_view name, std::span<const NamedColor> extra = {});
    static std::string Lower(std::string_view s);
    // The words of a name split at '_', ' ', '-' and '/'.
    static std::vector<std::string> Tokens(std::string_view s);
};

}  // namespace engine
