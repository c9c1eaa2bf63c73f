/*
 * Blends ARGB8888 surfaces pixel by pixel in software. Both public blends go through one clipped
 * loop, which reads each source pixel, lets a callback change its colour and then merges it into
 * the target by its own alpha. A surface in another format is left as it is, or counts as having
 * no ink. Surfaces are locked for the time their pixels are read or written.
 */
#include "engine/render/Surface.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

namespace engine::Surfaces {
namespace {

// The pitch is in bytes and may include padding, so the row step is made on a byte pointer before
// the cast.
std::uint32_t* Row(const SDL_Surface& s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) + y * s.pitch);
}

// The colour comes apart from the pixel `s`, which gives just its alpha here; that is how a tint
// replaces the colour and keeps the shape.
void Over(std::uint32_t& d, std::uint32_t s, std::uint32_t sr, std::uint32_t sg, std::uint32_t sb) {
    const std::uint32_t sa = s >> 24;
    if (sa == 0) return;
    const std::uint32_t da = d >> 24;
    // Over an empty pixel the source is stored unchanged, so the meaningless colour of a
    // transparent target never mixes in.
    if (sa == 255 || da == 0) {
        d = (sa << 24) | (sr << 16) | (sg << 8) | sb;
        return;
    }
    // Straight-alpha "over": out = (src*sa + dst*da*(1-sa)) / outA, in 0..255 fixed point.
    const std::uint32_t dw = da * (255 - sa) / 255;
    // At least 1 here, since sa is not 0, so mix can divide by it. Half-transparent white (sa 128)
    // over opaque black gives dw 127, oa 255 and a channel of (255 * 128 + 127) / 255 = 128.
    const std::uint32_t oa = sa + dw;
    auto mix = [&](std::uint32_t sc, std::uint32_t dc) {
        return (sc * sa + dc * dw + oa / 2) / oa;
    };
    d = (oa << 24) | (mix(sr, (d >> 16) & 255) << 16) | (mix(sg, (d >> 8) & 255) << 8) |
        mix(sb, d & 255);
}

template <typename ColourOf>
void Composite(SDL_Surface& dst, const SDL_Surface& src, int x, int y, ColourOf colourOf) {
    // Clips to both surfaces. A source 10 wide at x = -3 on a wide target fills columns 0 to 6 and
    // is read from its column 3 on.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst.w, x + src.w), y1 = std::min(dst.h, y + src.h);
    if (x0 >= x1 || y0 >= y1) return;
    SDL_LockSurface(&dst);
    SDL_LockSurface(const_cast<SDL_Surface*>(&src));
    for (int row = y0; row < y1; ++row) {
        std::uint32_t* d = Row(dst, row);
        const std::uint32_t* s = Row(src, row - y);
        for (int col = x0; col < x1; ++col) {
            const std::uint32_t p = s[col - x];
            std::uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            colourOf(r, g, b);
            Over(d[col], p, r, g, b);
        }
    }
    SDL_UnlockSurface(const_cast<SDL_Surface*>(&src));
    SDL_UnlockSurface(&dst);
}

bool IsArgb(const SDL_Surface& s) {
    return s.format->format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

// Sizes below 1 are raised to 1, so an empty picture still gets a surface.
SurfacePtr Create(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height),
                                                      32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log::Error(std::string("[Render] surface allocation failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(surface.get(), nullptr, 0);
    return surface;
}

void BlendOver(SDL_Surface& dst, const SDL_Surface& src, int x, int y) {
    if (!IsArgb(dst) || !IsArgb(src)) return;
    Composite(dst, src, x, y, [](std::uint32_t&, std::uint32_t&, std::uint32_t&) {});
}

void BlendOverTinted(SDL_Surface& dst, const SDL_Surface& src, int x, int y, std::uint8_t r,
                     std::uint8_t g, std::uint8_t b) {
    if (!IsArgb(dst) || !IsArgb(src)) return;
    Composite(dst, src, x, y, [&](std::uint32_t& pr, std::uint32_t& pg, std::uint32_t& pb) {
        pr = r;
        pg = g;
        pb = b;
    });
}

int CountInk(const SDL_Surface& surface, std::uint8_t alphaThreshold) {
    if (!IsArgb(surface)) return 0;
    int count = 0;
    SDL_LockSurface(const_cast<SDL_Surface*>(&surface));
    for (int y = 0; y < surface.h; ++y) {
        const std::uint32_t* row = Row(surface, y);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] >> 24) > alphaThreshold) ++count;
    }
    SDL_UnlockSurface(const_cast<SDL_Surface*>(&surface));
    return count;
}

}  // namespace engine::Surfaces
