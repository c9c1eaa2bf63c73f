#pragma once

#include <optional>
#include <string_view>

namespace engine {
class PlaceholderArt;
struct PlaceholderImage;
}  // namespace engine

// Placeholder pictures of the characters the player can equip: "popup_character_{n}" (the
// large picture) and "popup_character_{n}_1" (the round icon), a jelly face each in its own
// colour.
class CharacterArt {
public:
    static void Register(engine::PlaceholderArt& art);
    static std::optional<engine::PlaceholderImage> Draw(std::string_view spriteName,
                                                        engine::PlaceholderArt& art);
};
