#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// sprite name: buttons, icons, gauges and frames in the colour their name suggests (see
// PlaceholderName), and whatever the rules the game adds draw for names of its own.
class PlaceholderArt {
public:
    // Draws the names it knows; no picture for the others.
    using Rule =
        std::function<std::optional<PlaceholderImage>(std::string_view name, PlaceholderArt& art)>;

    // Without a text renderer the pictures carry no labels.
    explicit PlaceholderArt(TextRenderer* text);

    // Rules are tried in the order they were added, before the common name patterns. Add
    // them before the first sprite is drawn: pictures are made once.
    void AddRule(Rule rule);

    PlaceholderImage Draw(std::string_view spriteName);
    // The common picture the description asks for.
    PlaceholderImage Draw(const PlaceholderName& info);
    // A labelled tile `size` pixels square.
    PlaceholderImage DrawTile(const PlaceholderName& info, int size);
    // Writes `text` centred in `area`, as large as fits up to maxSize.
    void DrawLabel(SDL_Surface& surface, const std::string& text, const Rect& area, int maxSize,
                   Color color, Color outline);

private:
    TextRenderer* text_;
    std::vector<Rule> rules_;
};

}  // namespace engine
