/*
 * Copies a surface into a flat list of RGBA bytes, row by row, and compares such pictures by
 * silhouette, by colour and by hue. The two difference functions walk both lists by index, so they
 * need non-empty pictures of the same size.
 */
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/PixelBuffer.h"

namespace test_support {

// The pixels of a generated picture, for comparing placeholder art.
struct SurfacePicture {
    int width = 0, height = 0;
    std::vector<engine::Rgba> pixels;

    explicit SurfacePicture(const SDL_Surface& s) : width(s.w), height(s.h) {
        for (int y = 0; y < s.h; ++y) {
            // Rows are stepped in bytes by `pitch`, which can be larger than four bytes times the
            // width.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
            for (int x = 0; x < s.w; ++x) {
                const std::uint32_t p = row[x];
                // Each pixel is read as 0xAARRGGBB: 0x80FF4020 gives r 255, g 64, b 32 and a 128,
                // which Solid() does not count as solid.
                pixels.push_back({static_cast<std::uint8_t>(p >> 16),
                                  static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
                                  static_cast<std::uint8_t>(p >> 24)});
            }
        }
    }
    bool Solid(std::size_t i) const { return pixels[i].a > 128; }
};

// Share of the picture where only one of the two silhouettes is.
inline double SilhouetteDifference(const SurfacePicture& a, const SurfacePicture& b) {
    int differ = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) differ += a.Solid(i) != b.Solid(i);
    return static_cast<double>(differ) / static_cast<double>(a.pixels.size());
}

inline double MeanPixelDifference(const SurfacePicture& a, const SurfacePicture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const engine::Rgba p = a.pixels[i], q = b.pixels[i];
        // Weighting by alpha keeps the hidden colour of transparent pixels out of the sum. Opaque
        // white against opaque black gives 255, the largest result.
        sum += std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) +
               std::abs(p.b * p.a - q.b * q.a);
    }
    return sum / (255.0 * 3 * static_cast<double>(a.pixels.size()));
}

// Average colour of the opaque middle of the picture.
inline engine::Color MiddleColour(const SurfacePicture& p) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    // The middle quarter of each side: columns 24 to 39 of a picture 64 wide.
    for (int y = p.height * 3 / 8; y < p.height * 5 / 8; ++y)
        for (int x = p.width * 3 / 8; x < p.width * 5 / 8; ++x) {
            const engine::Rgba c = p.pixels[static_cast<std::size_t>(y) * p.width + x];
            if (c.a < 200) continue;
            r += c.r, g += c.g, b += c.b, ++n;
        }
    if (n == 0) return engine::Color::clear();
    return engine::Color::FromBytes(static_cast<int>(r / n), static_cast<int>(g / n),
                                    static_cast<int>(b / n));
}

// Hue difference in degrees: lighter or darker shades of a colour keep its hue.
inline float HueDistance(engine::Color a, engine::Color b) {
    auto hue = [](engine::Color c) {
        const float max = std::max({c.r, c.g, c.b}), min = std::min({c.r, c.g, c.b});
        // Greys have no hue and count as 0, the same as pure red.
        if (max - min < 1e-4f) return 0.0f;
        float h = max == c.r   ? std::fmod((c.g - c.b) / (max - min), 6.0f)
                  : max == c.g ? (c.b - c.r) / (max - min) + 2
                               : (c.r - c.g) / (max - min) + 4;
        h *= 60;
        return h < 0 ? h + 360 : h;
    };
    const float d = std::fabs(hue(a) - hue(b));
    // Takes the shorter way round the circle: hues 350 and 10 are 20 apart, not 340.
    return std::min(d, 360 - d);
}

}  // namespace test_support
