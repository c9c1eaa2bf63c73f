#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/PlaceholderArt.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimation.h"

namespace engine {

class TextRenderer;

// Sprites by name. An image resources/Sprites/<name>.png wins; without one the placeholder
// art draws the sprite from its name. Each sprite is made once and kept.
class SpriteLibrary {
public:
    // The text renderer labels placeholder pictures; it may be null.
    SpriteLibrary(Renderer& renderer, TextRenderer* text);

    // The sprite of that name; the empty name gives an empty sprite, which draws nothing.
    // The reference stays valid as long as the library.
    const Sprite& Get(std::string_view name);
    // The sprite of the animation's frame at `time`.
    const Sprite& Frame(const SpriteAnimation& animation, float time);

    // Slice borders for a sprite drawn sliced, in its source pixels; kept for sprites made
    // later too.
    void SetBorder(std::string_view name, const SpriteBorder& border);

    // The generator of the pictures for sprites without an image, to add drawing rules to.
    PlaceholderArt& placeholderArt() { return art_; }

    // True when the named sprite comes from an image file rather than placeholder art.
    static bool HasImage(std::string_view name);
    std::size_t CachedCount() const { return sprites_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    Sprite Make(const std::string& name);

    Renderer& renderer_;
    PlaceholderArt art_;
    std::unordered_map<std::string, Sprite, Hash, std::equal_to<>> sprites_;
    std::unordered_map<std::string, SpriteBorder, Hash, std::equal_to<>> borders_;
    Sprite empty_;
};

}  // namespace engine
