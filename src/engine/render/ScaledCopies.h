#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

// Pictures already scaled (and mirrored) to the size they are drawn at, for SDL's software
// renderer: it scales each copy through two temporary surfaces and a slow per-pixel blit,
// while an unscaled copy takes its fast blending path. Sprites and particles keep their
// size for many frames, so each copy is made once and reused.
class ScaledCopies {
public:
    ScaledCopies(SDL_Renderer& renderer, std::weak_ptr<void> rendererAlive);

    // `source` of `texture` at width x height, mirrored, then turned `quarterTurns` times a
    // quarter counter-clockwise on screen (so height x width when odd); null when the
    // texture keeps no pixels, the copy would be too big or SDL cannot make it.
    const Texture* Get(const Texture& texture, const SDL_Rect& source, int width, int height,
                       bool flipX, bool flipY, int quarterTurns = 0);
    // Called once a frame: copies unused for a while go when there are many.
    void NextFrame();

private:
    struct Key {
        std::uint64_t texture;
        int x, y, w, h, width, height;
        bool flipX, flipY;
        int quarterTurns;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastUsed = 0;
    };

    std::shared_ptr<Texture> Make(const SDL_Surface& pixels, const SDL_Rect& source, int width,
                                  int height, bool flipX, bool flipY, int quarterTurns) const;

    SDL_Renderer& renderer_;
    std::weak_ptr<void> rendererAlive_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 0;
    long pixels_ = 0;
};

}  // namespace engine
