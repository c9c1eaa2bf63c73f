#pragma once

#include <string>
#include <string_view>

#include "engine/render/PlaceholderName.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"

namespace engine {

class TextRenderer;

struct PlaceholderImage {
    SurfacePtr surface;
    SpriteBorder border;
};

// Pictures drawn in code for sprites the game names but has no image for, read from the
// sprite name (see PlaceholderName): the six piece colours as gems of six different shapes,
// so that the colours can be told apart by shape alone, special pieces with their marks,
// board tiles, and buttons, icons, gauges and frames in the colour their name suggests.
class PlaceholderArt {
public:
    // Without a text renderer the pictures carry no labels.
    explicit PlaceholderArt(TextRenderer* text);

    PlaceholderImage Draw(std::string_view spriteName);

private:
    // Writes `text` centred in `area`, as large as fits up to maxSize.
    void DrawLabel(SDL_Surface& surface, const std::string& text, const Rect& area, int maxSize,
                   Color color, Color outline);

    TextRenderer* text_;
};

}  // namespace engine
