#pragma once

#include <SDL.h>

#include <memory>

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

private:
    SDL_Texture* texture_;
    std::weak_ptr<void> rendererAlive_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
};

}  // namespace engine
