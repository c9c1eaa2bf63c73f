/*
 * Sets up the one renderer, font library and text renderer that the tests share, and supplies
 * surface helpers. GoogleTest calls SetUp before the first test and TearDown after the last, so
 * the accessors are valid only in between.
 */
#include "RenderEnvironment.h"

#include <algorithm>
#include <cmath>

namespace engine::test {
namespace {

std::unique_ptr<Renderer> g_renderer;
std::unique_ptr<FontLibrary> g_fonts;
std::unique_ptr<TextRenderer> g_text;

// Runs during static initialisation, ahead of RUN_ALL_TESTS; GoogleTest takes ownership of the
// object and deletes it.
[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new RenderEnvironment);

}  // namespace

void RenderEnvironment::SetUp() {
    RendererOptions options;
    options.headless = true;
    g_renderer = Renderer::Create(options);
    ASSERT_NE(g_renderer, nullptr) << "headless renderer unavailable";
    g_fonts = FontLibrary::Create();
    ASSERT_NE(g_fonts, nullptr) << "no fonts installed";
    g_text = std::make_unique<TextRenderer>(*g_renderer, *g_fonts);
}

void RenderEnvironment::TearDown() {
    // The text renderer was built on the other two, so it goes first.
    g_text.reset();
    g_fonts.reset();
    g_renderer.reset();
}

Renderer& RenderEnvironment::renderer() {
    return *g_renderer;
}
FontLibrary& RenderEnvironment::fonts() {
    return *g_fonts;
}
TextRenderer& RenderEnvironment::text() {
    return *g_text;
}

SurfacePtr SolidSurface(int width, int height, Rgba colour) {
    SurfacePtr surface = Surfaces::Create(width, height);
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
    return surface;
}

SDL_Rect InkBounds(const SDL_Surface& surface, SDL_Rect within) {
    int x0 = surface.w, y0 = surface.h, x1 = -1, y1 = -1;
    for (int y = std::max(0, within.y); y < std::min(surface.h, within.y + within.h); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = std::max(0, within.x); x < std::min(surface.w, within.x + within.w); ++x) {
            // Takes alpha from the top byte, so the surface must have 32-bit pixels with alpha
            // there, as in ARGB8888.
            if ((row[x] >> 24) <= 64) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y);
            x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {0, 0, 0, 0};
    // Both ends are inclusive: ink from x 3 to x 7 is 5 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace engine::test
