#pragma once

#include <optional>
#include <string_view>

namespace engine {
class PlaceholderArt;
struct PlaceholderImage;
}  // namespace engine

// Placeholder pictures for the stage HUD's own sprite names: the three boosters (a hammer,
// a cross bomb, a thunderbolt), the padlock over a booster still locked and the badges
// behind a booster's count, and the stage banners' ribbons with their words.
class HudArt {
public:
    static void Register(engine::PlaceholderArt& art);
    static std::optional<engine::PlaceholderImage> Draw(std::string_view spriteName,
                                                        engine::PlaceholderArt& art);
};
