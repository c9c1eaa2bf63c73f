#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/render/Surface.h"

namespace engine {

// A GPU texture owned by one SDL renderer. SDL frees every texture with its renderer, so a
// texture that outlives the renderer only drops its handle instead of freeing it twice.
class Texture {
public:
    // `opaque`: every pixel has full alpha, so untinted copies need no blending.
    Texture(SDL_Texture* texture, std::weak_ptr<void> rendererAlive, bool opaque = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* Native() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool opaque() const { return opaque_; }
    // Unique among all textures made, unlike the SDL handle, which SDL reuses.
    std::uint64_t id() const { return id_; }

    // An ARGB8888 copy of the picture, kept where the renderer rescales and blits on the CPU;
    // null otherwise.
    const SDL_Surface* pixels() const { return pixels_.get(); }
    void KeepPixels(SurfacePtr pixels) { pixels_ = std::move(pixels); }

private:
    SDL_Texture* texture_;
    std::weak_ptr<void> rendererAlive_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    std::uint64_t id_;
    SurfacePtr pixels_;
};

}  // namespace engine
