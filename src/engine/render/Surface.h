#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Helpers over 32-bit ARGB surfaces with straight (not premultiplied) alpha, the format
// the text renderer and the placeholder art produce.
namespace Surfaces {

// A transparent ARGB8888 surface; null (logged) when SDL cannot allocate it.
SurfacePtr Create(int width, int height);

// Composites src over dst at (x, y) with straight alpha. SDL's own blend blit darkens
// half-transparent edges on a transparent target; this keeps their colour.
void BlendOver(SDL_Surface& dst, const SDL_Surface& src, int x, int y);

// The same, with every source pixel's colour replaced by rgb (alpha kept).
void BlendOverTinted(SDL_Surface& dst, const SDL_Surface& src, int x, int y, std::uint8_t r,
                     std::uint8_t g, std::uint8_t b);

// Number of pixels whose alpha is above the threshold.
int CountInk(const SDL_Surface& surface, std::uint8_t alphaThreshold = 64);

}  // namespace Surfaces
}  // namespace engine
