#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>

#include "engine/render/PixelBlit.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

using PixelBlit::Mode;
using PixelBlit::Tint;

std::uint32_t& At(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) + y * s.pitch)[x];
}

// Every alpha from clear to opaque across the picture, in colours that differ per channel.
SurfacePtr Picture(int w, int h) {
    SurfacePtr s = Surfaces::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = static_cast<std::uint32_t>((x * 255) / (w - 1));
            const std::uint32_t r = static_cast<std::uint32_t>(40 + y * 9) & 255;
            At(*s, x, y) = (a << 24) | (r << 16) | (static_cast<std::uint32_t>(200 - x) << 8) | 90;
        }
    return s;
}

// The window's format: no alpha channel.
SurfacePtr Background(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            At(*s, x, y) = static_cast<std::uint32_t>(((x * 7) & 255) << 16 | ((y * 5) & 255) << 8 |
                                                      ((x + y) & 255));
    return s;
}

int ChannelDistance(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16})
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 255) -
                                         static_cast<int>((b >> shift) & 255)));
    return worst;
}

SDL_BlendMode SdlMode(Mode mode) {
    return mode == Mode::Copy  ? SDL_BLENDMODE_NONE
           : mode == Mode::Add ? SDL_BLENDMODE_ADD
                               : SDL_BLENDMODE_BLEND;
}

struct Case {
    const char* name;
    Mode mode;
    Tint tint;
    // SDL rounds its untinted blend its own way; tinted copies take the same arithmetic.
    int tolerance;
};

// Each case against SDL's own blit of the same picture with the same modulation. Widths
// that are not a multiple of four reach the pixels after the last group of four.
TEST(PixelBlitTest, MatchesSdlBlitForEveryModeAndTint) {
    const Case cases[] = {
        {"copy", Mode::Copy, {}, 0},
        {"tinted copy", Mode::Copy, {200, 100, 30, 255}, 0},
        {"blend", Mode::Blend, {}, 2},
        {"tinted blend", Mode::Blend, {255, 128, 64, 255}, 0},
        {"faded blend", Mode::Blend, {255, 255, 255, 100}, 0},
        {"add", Mode::Add, {}, 2},
        {"faded tinted add", Mode::Add, {90, 255, 180, 150}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SurfacePtr picture = Picture(23, 9);
        const SurfacePtr ours = Background(40, 20), theirs = Background(40, 20);
        const SDL_Rect from{0, 0, 23, 9};
        PixelBlit::Blit(*ours, {0, 0, 40, 20}, *picture, from, 5, 6, c.tint, c.mode);
        SDL_SetSurfaceBlendMode(picture.get(), SdlMode(c.mode));
        SDL_SetSurfaceColorMod(picture.get(), c.tint.r, c.tint.g, c.tint.b);
        SDL_SetSurfaceAlphaMod(picture.get(), c.tint.a);
        SDL_Rect to{5, 6, 23, 9};
        ASSERT_EQ(SDL_BlitSurface(picture.get(), nullptr, theirs.get(), &to), 0);
        int worst = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                worst = std::max(worst, ChannelDistance(At(*ours, x, y), At(*theirs, x, y)));
        EXPECT_LE(worst, c.tolerance);
    }
}

// Only the part of the picture inside both the clip and the target changes anything, and
// it lands where it would unclipped.
TEST(PixelBlitTest, ClipsToTheClipRectangleAndTheTarget) {
    struct Clipped {
        const char* name;
        SDL_Rect clip;
        int x, y;
    };
    const Clipped cases[] = {
        {"inside", {0, 0, 40, 20}, 4, 3},
        {"off the top left", {0, 0, 40, 20}, -7, -4},
        {"off the bottom right", {0, 0, 40, 20}, 30, 15},
        {"clip within", {10, 5, 9, 6}, 4, 3},
        {"clip beyond the target", {-5, -5, 100, 100}, 20, 10},
        {"empty clip", {10, 10, 0, 0}, 4, 3},
    };
    const SurfacePtr picture = Picture(16, 8);
    const SurfacePtr background = Background(40, 20);
    for (const Clipped& c : cases) {
        SCOPED_TRACE(c.name);
        const SurfacePtr clipped = Background(40, 20), whole = Background(40, 20);
        const SDL_Rect from{0, 0, 16, 8};
        PixelBlit::Blit(*clipped, c.clip, *picture, from, c.x, c.y, {}, Mode::Copy);
        PixelBlit::Blit(*whole, {0, 0, 40, 20}, *picture, from, c.x, c.y, {}, Mode::Copy);
        const SDL_Rect target{0, 0, 40, 20};
        SDL_Rect clip = target;
        if (SDL_IntersectRect(&target, &c.clip, &clip) == SDL_FALSE) clip = {0, 0, 0, 0};
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) {
                const SDL_Point p{x, y};
                const bool inClip = SDL_PointInRect(&p, &clip) == SDL_TRUE;
                const std::uint32_t expected = inClip ? At(*whole, x, y) : At(*background, x, y);
                ASSERT_EQ(At(*clipped, x, y) & 0xffffff, expected & 0xffffff)
                    << "at " << x << ", " << y;
            }
    }
}

// A part of a sheet comes from its own place in the sheet.
TEST(PixelBlitTest, SourceRectanglePicksItsPartOfThePicture) {
    const SurfacePtr picture = Picture(16, 8);
    const SurfacePtr target = Background(20, 20);
    PixelBlit::Blit(*target, {0, 0, 20, 20}, *picture, {6, 2, 5, 4}, 1, 1, {}, Mode::Copy);
    EXPECT_EQ(At(*target, 1, 1) & 0xffffff, At(*picture, 6, 2) & 0xffffff);
    EXPECT_EQ(At(*target, 5, 4) & 0xffffff, At(*picture, 10, 5) & 0xffffff);
    EXPECT_EQ(At(*target, 6, 1), At(*Background(20, 20), 6, 1));
}

// The same surface filled by SDL's software renderer: the arithmetic Fill copies.
void SdlFill(SDL_Surface& target, const SDL_Rect& clip, std::span<const SDL_Rect> rects,
             Tint colour, Mode mode) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(&target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetRenderDrawBlendMode(renderer, SdlMode(mode));
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRects(renderer, rects.data(), static_cast<int>(rects.size()));
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
}

// Every byte, alpha too where the target has it, against SDL's own blended fills. The rects
// cross each edge of the clip and of the target, and their widths leave one to three pixels
// after the last group of four.
TEST(PixelBlitTest, FillMatchesSdlRectangleFills) {
    struct FillCase {
        const char* name;
        Mode mode;
        Tint colour;
    };
    const FillCase cases[] = {
        {"opaque blend", Mode::Blend, {200, 40, 90, 255}},
        {"half blend", Mode::Blend, {255, 128, 7, 128}},
        {"faint blend", Mode::Blend, {10, 250, 130, 3}},
        {"clear blend", Mode::Blend, {90, 90, 90, 0}},
        {"add", Mode::Add, {120, 200, 255, 255}},
        {"faded add", Mode::Add, {250, 30, 160, 77}},
    };
    const SDL_Rect rects[] = {
        {2, 3, 9, 2},   {-4, 8, 15, 1}, {30, 1, 13, 3}, {12, -2, 5, 6},
        {20, 17, 7, 6}, {5, 12, 30, 1}, {33, 9, 2, 2},  {0, 0, 0, 4},
    };
    const SDL_Rect clip{1, 1, 36, 17};
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        for (const FillCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " on " << SDL_GetPixelFormatName(format));
            const SurfacePtr background = Background(40, 20);
            const SurfacePtr ours(SDL_ConvertSurfaceFormat(background.get(), format, 0));
            const SurfacePtr theirs(SDL_ConvertSurfaceFormat(background.get(), format, 0));
            // Alphas that differ per pixel, so that a mix of the alpha byte shows.
            for (SDL_Surface* s : {ours.get(), theirs.get()})
                for (int y = 0; y < 20; ++y)
                    for (int x = 0; x < 40; ++x)
                        if (format == SDL_PIXELFORMAT_ARGB8888)
                            At(*s, x, y) = (At(*s, x, y) & 0xffffff) |
                                           static_cast<std::uint32_t>((x * 13 + y * 7) & 255) << 24;
            PixelBlit::Fill(*ours, clip, rects, c.colour, c.mode);
            SdlFill(*theirs, clip, rects, c.colour, c.mode);
            const std::uint32_t compared = format == SDL_PIXELFORMAT_ARGB8888 ? ~0u : 0xffffffu;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(At(*ours, x, y) & compared, At(*theirs, x, y) & compared)
                        << "at " << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace engine
