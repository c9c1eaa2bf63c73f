#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Nine-slice borders in source pixels.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr bool IsZero() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A named picture: a rectangle of a texture. An empty sprite (no texture) draws nothing.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    SDL_Rect source{0, 0, 0, 0};
    // Size in logical pixels when drawn at its own size ("pixel size").
    Vector2 nativeSize;
    SpriteBorder border;

    bool IsEmpty() const { return texture == nullptr; }

    static Sprite FromTexture(std::string name, std::shared_ptr<Texture> texture) {
        Sprite sprite;
        sprite.name = std::move(name);
        if (texture) {
            sprite.source = {0, 0, texture->width(), texture->height()};
            sprite.nativeSize = {static_cast<float>(texture->width()),
                                 static_cast<float>(texture->height())};
        }
        sprite.texture = std::move(texture);
        return sprite;
    }
};

}  // namespace engine
