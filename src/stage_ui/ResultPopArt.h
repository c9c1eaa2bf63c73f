#pragma once

#include <optional>
#include <string_view>

namespace engine {
class PlaceholderArt;
struct PlaceholderImage;
}  // namespace engine

// Placeholder pictures for the stage-end popups: the four-point twinkle and the ray burst
// of the star and new-best effects, and the gift box of the special package offer.
class ResultPopArt {
public:
    static void Register(engine::PlaceholderArt& art);
    static std::optional<engine::PlaceholderImage> Draw(std::string_view spriteName,
                                                        engine::PlaceholderArt& art);
};
