#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

namespace engine {

// Copies of ARGB8888 pictures onto a 32-bit RGB surface with SDL's blending arithmetic
// (tint multiplied in, then straight alpha), four pixels at a time. SDL's own blitters
// take a slow per-pixel path as soon as a copy is tinted or faded.
namespace PixelBlit {

enum class Mode { Copy, Blend, Add };

struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool IsWhite() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// `from` of src lands with its top-left corner at (x, y) of dst, clipped to `clip` and to
// dst. Copy ignores the source alpha; Blend and Add weigh the source by it. Nothing happens
// unless both surfaces hold 32-bit pixels with the colour channels where ARGB8888 has them.
void Blit(SDL_Surface& dst, const SDL_Rect& clip, const SDL_Surface& src, const SDL_Rect& from,
          int x, int y, Tint tint, Mode mode);

// Rectangles of one colour onto dst, clipped to `clip` and to dst, with the arithmetic of
// SDL's own blended rectangle fills: the colour weighed by its alpha, then mixed (Blend) or
// added (Add). Copy fills nothing; the same surfaces as Blit are required.
void Fill(SDL_Surface& dst, const SDL_Rect& clip, std::span<const SDL_Rect> rects, Tint colour,
          Mode mode);

}  // namespace PixelBlit
}  // namespace engine
