/*
 * Draws sprites, slices, fills, geometry and render targets through the shared headless renderer,
 * reads the frame back and compares pixels. Some tests probe hand-computed points beside an edge;
 * others draw the same thing a second time through SDL and compare the two pictures. Because one
 * renderer serves the whole fixture, SetUp clears the frame, and a test that pushes a clip or
 * changes the logical size must undo it before it ends. Points are in a 720 x 1280 space with y
 * pointing down, and a positive rotation turns counter-clockwise.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "RenderEnvironment.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using test::ColourNear;
using test::RenderEnvironment;

constexpr Rgba kBackground{10, 20, 30, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        r().Clear(Color::FromBytes(kBackground.r, kBackground.g, kBackground.b));
    }

    static Renderer& r() { return RenderEnvironment::renderer(); }

    static Sprite SolidSprite(int w, int h, Rgba colour) {
        SurfacePtr surface = test::SolidSurface(w, h, colour);
        return Sprite::FromTexture("solid", r().CreateTexture(*surface));
    }

    // Left half red, right half blue.
    static Sprite SplitSprite() {
        SurfacePtr surface = Surfaces::Create(16, 16);
        SDL_Rect left{0, 0, 8, 16}, right{8, 0, 8, 16};
        SDL_FillRect(surface.get(), &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
        SDL_FillRect(surface.get(), &right, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
        return Sprite::FromTexture("split", r().CreateTexture(*surface));
    }

    // 24 x 12, every pixel different, from clear on the left to nearly opaque on the right.
    static Sprite GradientSprite() {
        SurfacePtr surface = Surfaces::Create(24, 12);
        // The largest values are 230 for x * 10, 220 for y * 20 and 253 for x * 11, so none of the
        // casts to Uint8 wraps. A larger picture would need smaller factors.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 24; ++x)
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 y * surface->pitch)[x] =
                    SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 10), 200,
                                static_cast<Uint8>(y * 20), static_cast<Uint8>(x * 11));
        return Sprite::FromTexture("gradient", r().CreateTexture(*surface));
    }

    static PixelBuffer Frame() {
        auto pixels = r().ReadPixels();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so fits only void
        // functions. After a failed read the caller goes on with an empty picture.
        EXPECT_TRUE(pixels.has_value());
        return pixels.value_or(PixelBuffer{});
    }

    // The same draws (from a clear frame) into a 128 x 128 render target, where SDL draws
    // them, and into the window.
    template <class Draws>
    static std::pair<PixelBuffer, PixelBuffer> DrawnBySdlAndInWindow(const Draws& draws) {
        // Clearing and reading back both happen inside the pass, so each picture starts from the
        // same background and is taken while its own target is still current.
        const auto drawAll = [&] {
            r().Clear(Color::FromBytes(kBackground.r, kBackground.g, kBackground.b));
            draws();
            return Frame();
        };
        const std::shared_ptr<Texture> target = r().CreateRenderTarget(128, 128);
        EXPECT_NE(target, nullptr);
        PixelBuffer drawnBySdl;
        // The scope must end before the window pass, since draws and reads go to the target for as
        // long as it lives.
        if (target) {
            RenderTargetScope scope(r(), target);
            drawnBySdl = drawAll();
        }
        PixelBuffer window = drawAll();
        // The target is 128 x 128 and the window 720 x 1280, so callers compare only the top-left
        // 128 x 128 that both have.
        return {std::move(drawnBySdl), std::move(window)};
    }

    // The largest colour distance per channel within `area`.
    static int WorstDistance(const PixelBuffer& a, const PixelBuffer& b, SDL_Rect area) {
        // Alpha is left out of the comparison. The area is not clamped, so it must lie inside both
        // pictures; an empty one gives 0.
        int worst = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                const Rgba p = a.At(x, y), q = b.At(x, y);
                worst = std::max(
                    {worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            }
        return worst;
    }
};

TEST_F(RendererTest, QuadLandsWherePivotSizeAndRotationPutIt) {
    const Sprite white = SolidSprite(4, 4, kWhite);
    DrawParams params;
    // With the pivot at the top-left corner the bar covers x 100 to 180 and y 100 to 120. The two
    // red probes sit 2 or 3 pixels inside opposite corners, and the background probes 5 pixels
    // beyond the right and bottom edges.
    params.position = {100, 100};
    params.size = {80, 20};
    params.pivot = {0, 0};
    params.color = Color::FromBytes(255, 0, 0);
    r().DrawSprite(white, params);
    // Same bar, centred pivot, turned a quarter counter-clockwise: it stands upright.
    params.position = {300, 300};
    params.pivot = {0.5f, 0.5f};
    params.rotation = 90;
    params.color = Color::FromBytes(0, 0, 255);
    r().DrawSprite(white, params);
    const PixelBuffer frame = Frame();

    EXPECT_TRUE(ColourNear(frame.At(102, 102), kRed));
    EXPECT_TRUE(ColourNear(frame.At(177, 117), kRed));
    EXPECT_TRUE(ColourNear(frame.At(185, 110), kBackground));
    EXPECT_TRUE(ColourNear(frame.At(110, 125), kBackground));
    EXPECT_TRUE(ColourNear(frame.At(300, 265), kBlue));
    EXPECT_TRUE(ColourNear(frame.At(300, 335), kBlue));
    // Upright, the second bar covers x 290 to 310 and y 260 to 340. Without the turn it would
    // reach from x 260 to 340 and colour this point blue, while the two probes above would miss
    // it.
    EXPECT_TRUE(ColourNear(frame.At(330, 300), kBackground));
}

TEST_F(RendererTest, FlipMirrorsTheTexture) {
    // The default pivot is the centre, so the 64-pixel squares span 68 to 132 and 268 to 332, with
    // the colour change at x 100 and x 300. Mirroring swaps the halves without moving the square.
    const Sprite split = SplitSprite();
    DrawParams params;
    params.position = {100, 100};
    params.size = {64, 64};
    r().DrawSprite(split, params);
    params.position = {300, 100};
    params.flipX = true;
    r().DrawSprite(split, params);
    const PixelBuffer frame = Frame();
    EXPECT_TRUE(ColourNear(frame.At(80, 100), kRed));
    EXPECT_TRUE(ColourNear(frame.At(120, 100), kBlue));
    EXPECT_TRUE(ColourNear(frame.At(280, 100), kBlue));
    EXPECT_TRUE(ColourNear(frame.At(320, 100), kRed));
}

TEST_F(RendererTest, AlphaTintAndAdditiveBlendMix) {
    const Sprite white = SolidSprite(4, 4, kWhite);
    r().Clear(Color::black());
    DrawParams params;
    params.position = {100, 100};
    params.size = {40, 40};
    // Half of white over black gives 0.5 * 255, about 128.
    params.color = {1, 1, 1, 0.5f};
    r().DrawSprite(white, params);
    params.position = {200, 100};
    params.color = Color::FromBytes(100, 0, 0);
    params.blend = BlendMode::Additive;
    r().DrawSprite(white, params);
    // The second, identical draw is what tells adding from blending: 100 + 100 gives 200, whereas
    // an opaque blend would leave 100.
    r().DrawSprite(white, params);
    const PixelBuffer frame = Frame();
    EXPECT_TRUE(ColourNear(frame.At(100, 100), {128, 128, 128, 255}, 3));
    EXPECT_TRUE(ColourNear(frame.At(200, 100), {200, 0, 0, 255}, 3));
}

TEST_F(RendererTest, NineSliceKeepsBorderThickness) {
    // 30 x 30: a 10-pixel red frame round a blue centre.
    SurfacePtr surface = test::SolidSurface(30, 30, kRed);
    SDL_Rect centre{10, 10, 10, 10};
    SDL_FillRect(surface.get(), &centre, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    Sprite sprite = Sprite::FromTexture("frame", r().CreateTexture(*surface));
    // The border is counted in pixels of the 30 x 30 picture and must come out equally thick at
    // the drawn size. Stretched as a whole, the picture would show a frame 100 pixels wide and 40
    // high, so x 113 and x 386 would be red instead of blue.
    sprite.border = {10, 10, 10, 10};
    DrawParams params;
    params.position = {100, 100};
    params.size = {300, 120};
    params.pivot = {0, 0};
    r().DrawSliced(sprite, params);
    const PixelBuffer frame = Frame();
    EXPECT_TRUE(ColourNear(frame.At(104, 160), kRed));   // left edge
    EXPECT_TRUE(ColourNear(frame.At(395, 160), kRed));   // right edge
    EXPECT_TRUE(ColourNear(frame.At(250, 104), kRed));   // top edge
    EXPECT_TRUE(ColourNear(frame.At(250, 215), kRed));   // bottom edge
    EXPECT_TRUE(ColourNear(frame.At(113, 160), kBlue));  // just inside: not stretched
    EXPECT_TRUE(ColourNear(frame.At(386, 160), kBlue));
    EXPECT_TRUE(ColourNear(frame.At(250, 160), kBlue));
    EXPECT_TRUE(ColourNear(frame.At(405, 160), kBackground));
}

TEST_F(RendererTest, FilledSpritesShowOnlyTheirAmount) {
    const Sprite white = SolidSprite(8, 8, kWhite);
    struct Case {
        FillParams fill;
        // The flag tells whether the fill should cover the point. The points keep at least 10
        // pixels away from the fill's edges, so rounding there cannot change the result.
        std::vector<std::pair<SDL_Point, bool>> probes;  // offsets in a 100 x 100 square
    };
    const Case cases[] = {
        // A quarter from the top, clockwise: the top-right quadrant.
        {{FillMethod::Radial360, FillOrigin::Top, true, 0.25f},
         {{{75, 25}, true}, {{25, 25}, false}, {{75, 75}, false}, {{25, 75}, false}}},
        // Counter-clockwise: the top-left quadrant.
        {{FillMethod::Radial360, FillOrigin::Top, false, 0.25f},
         {{{25, 25}, true}, {{75, 25}, false}, {{25, 75}, false}}},
        {{FillMethod::Horizontal, FillOrigin::Right, true, 0.5f},
         {{{75, 50}, true}, {{25, 50}, false}}},
        {{FillMethod::Vertical, FillOrigin::Bottom, true, 0.3f},
         {{{50, 85}, true}, {{50, 60}, false}}},
    };
    for (const Case& c : cases) {
        // The cases draw into the same square, so without this clear the previous fill would show
        // through where the next one must leave the background.
        r().Clear(Color::FromBytes(kBackground.r, kBackground.g, kBackground.b));
        DrawParams params;
        params.position = {200, 200};
        params.size = {100, 100};
        params.pivot = {0, 0};
        r().DrawFilled(white, params, c.fill);
        const PixelBuffer frame = Frame();
        for (const auto& [offset, filled] : c.probes)
            EXPECT_TRUE(
                ColourNear(frame.At(200 + offset.x, 200 + offset.y), filled ? kWhite : kBackground))
                << "method " << static_cast<int>(c.fill.method) << " probe " << offset.x << ","
                << offset.y;
    }
}

TEST_F(RendererTest, GeometryDrawsColouredTrianglesAndWideLines) {
    GeometryBatch batch;
    const int a = batch.AddVertex({100, 100}, Color::FromBytes(0, 255, 0));
    const int b = batch.AddVertex({300, 100}, Color::FromBytes(0, 255, 0));
    const int c = batch.AddVertex({100, 300}, Color::FromBytes(0, 255, 0));
    // The long side runs along x + y = 400: the probe at 150, 150 sums to 300 and lies inside, the
    // one at 250, 250 sums to 500 and lies outside.
    batch.AddTriangle(a, b, c);
    const Vector2 line[] = {{400, 500}, {600, 500}, {600, 700}};
    // A width of 10 reaches 5 pixels to each side of the path, so the first stretch covers y 495
    // to 505 and the second x 595 to 605. The point 603, 497 lies past the square end of both
    // stretches, so only a joined corner can colour it.
    batch.AddLineStrip(line, 10, Color::FromBytes(255, 255, 0));
    r().DrawGeometry(nullptr, batch);
    const PixelBuffer frame = Frame();
    EXPECT_TRUE(ColourNear(frame.At(150, 150), {0, 255, 0, 255}));
    EXPECT_TRUE(ColourNear(frame.At(250, 250), kBackground));  // beyond the hypotenuse
    EXPECT_TRUE(ColourNear(frame.At(500, 503), {255, 255, 0, 255}));
    EXPECT_TRUE(ColourNear(frame.At(500, 508), kBackground));
    EXPECT_TRUE(ColourNear(frame.At(603, 600), {255, 255, 0, 255}));
    EXPECT_TRUE(ColourNear(frame.At(603, 497), {255, 255, 0, 255}));  // mitred corner, no notch
}

TEST_F(RendererTest, HalfTransparentTrianglesSharingAnEdgeBlendEachPixelOnce) {
    r().Clear(Color::black());
    GeometryBatch batch;
    // A turned square: its two triangles meet along a slanted edge.
    batch.AddQuad({360, 400}, {200, 120}, 30, {1, 1, 1, 0.5f});
    r().DrawGeometry(nullptr, batch);
    const PixelBuffer frame = Frame();
    // Steps along the diagonal up to 40 / 50, or 0.8 of the way to either corner, which keeps the
    // points away from the tips. A pixel blended by both triangles would show about 191 instead of
    // 128, and one covered by neither would stay black.
    for (int t = -40; t <= 40; t += 4) {
        // Points along the diagonal from the first corner to the third.
        const float rad = 30 * Mathf::Deg2Rad;
        // The corner at 100, 60 from the centre, turned 30 degrees counter-clockwise with y
        // pointing down. It comes to about 116.6, 2.0, so the diagonal is almost level.
        const Vector2 along{100 * std::cos(rad) + 60 * std::sin(rad),
                            -100 * std::sin(rad) + 60 * std::cos(rad)};
        const int x = static_cast<int>(360 + along.x * static_cast<float>(t) / 50.0f);
        const int y = static_cast<int>(400 + along.y * static_cast<float>(t) / 50.0f);
        EXPECT_TRUE(ColourNear(frame.At(x, y), {128, 128, 128, 255}, 3)) << x << "," << y;
    }
}

TEST_F(RendererTest, UprightQuadsShowTheirTileInTheirTint) {
    const Sprite split = SplitSprite();
    GeometryBatch batch;
    // The last argument picks a part of the texture as x, y, width and height in fractions: this
    // is the right, blue half. Both probes must be blue, since the whole texture would put red at
    // x 85.
    batch.AddQuad({100, 100}, {40, 40}, 0, Color::white(), {0.5f, 0, 0.5f, 1});
    // Taller than wide, so the probe 20 pixels below the centre also tells width from height: it
    // is within half of 50 but not within half of 30.
    batch.AddQuad({200, 100}, {30, 50}, 0, {1, 0, 0, 1}, {0, 0, 0.5f, 1});
    batch.AddQuad({300, 100}, {30, 30}, 0, {1, 1, 1, 0.5f}, {0.5f, 0, 0.5f, 1});
    r().DrawGeometry(split.texture.get(), batch);
    const PixelBuffer frame = Frame();
    EXPECT_TRUE(ColourNear(frame.At(85, 85), kBlue));
    EXPECT_TRUE(ColourNear(frame.At(115, 115), kBlue));
    EXPECT_TRUE(ColourNear(frame.At(200, 120), kRed));
    // Half blue over the background of 10, 20, 30 gives 5, 10 and 127.5 + 15, about 143.
    EXPECT_TRUE(ColourNear(frame.At(300, 100), {5, 10, 143, 255}, 3));
    EXPECT_TRUE(ColourNear(frame.At(125, 100), kBackground));
}

// A scaled picture may be kept between draws; a new texture, or the same one at another
// size, must never show the kept one.
TEST_F(RendererTest, ScaledDrawsFollowTheirTextureAndSize) {
    DrawParams params;
    params.size = {50, 30};
    for (const Rgba colour : {kRed, kBlue}) {
        r().Clear(Color::FromBytes(kBackground.r, kBackground.g, kBackground.b));
        // A new texture for each colour, drawn at the same sizes as the one before. The previous
        // sprite is gone by then, so a new texture may even get the old one's address.
        const Sprite solid = SolidSprite(8, 8, colour);
        params.position = {100, 100};
        r().DrawSprite(solid, params);
        params.position = {300, 100};
        params.size = {20, 20};
        r().DrawSprite(solid, params);
        // Puts back the first size for the next colour.
        params.size = {50, 30};
        const PixelBuffer frame = Frame();
        EXPECT_TRUE(ColourNear(frame.At(122, 112), colour));
        EXPECT_TRUE(ColourNear(frame.At(308, 108), colour));
        // The 20-pixel square ends at x 310. The 50-pixel picture of the draw before would reach x
        // 325 and cover this point.
        EXPECT_TRUE(ColourNear(frame.At(313, 100), kBackground));
    }
}

TEST_F(RendererTest, ClipRectanglesNestAndRestore) {
    const Sprite white = SolidSprite(64, 64, kWhite);
    DrawParams full;
    full.position = {0, 0};
    full.pivot = {0, 0};
    full.size = {720, 1280};
    // Pushes and pops must pair up, or the clip would stay on the shared renderer for the tests
    // that follow. The empty rectangle is pushed inside this one, so popping it has to bring this
    // one back.
    r().PushClipRect({100, 100, 200, 200});
    r().PushClipRect({150, 150, 300, 300});  // intersected: 150..300
    r().DrawSprite(white, full);
    r().PopClipRect();
    r().PushClipRect({500, 500, 0, 0});  // empty: nothing at all
    r().DrawSprite(white, full);
    r().PopClipRect();
    r().PopClipRect();
    full.size = {50, 50};
    full.position = {600, 1000};
    r().DrawSprite(white, full);  // unclipped again
    const PixelBuffer frame = Frame();
    EXPECT_TRUE(ColourNear(frame.At(200, 200), kWhite));
    // Inside the outer clip but not the inner one. It would also turn white if the empty clip were
    // ignored and the outer one used in its place.
    EXPECT_TRUE(ColourNear(frame.At(120, 120), kBackground));
    // Inside the second rectangle as it was pushed, but outside its intersection with the first.
    EXPECT_TRUE(ColourNear(frame.At(320, 200), kBackground));
    EXPECT_TRUE(ColourNear(frame.At(500, 500), kBackground));
    EXPECT_TRUE(ColourNear(frame.At(625, 1025), kWhite));
}

// The window is blitted into by the renderer itself, a render target by SDL: the same
// draws must give the same picture in both, whatever the tint, size, mirroring or clip.
TEST_F(RendererTest, WindowDrawsMatchRenderTargetDraws) {
    const Sprite fading = GradientSprite();
    const Sprite solid = SolidSprite(6, 6, {40, 160, 90, 255});
    struct Draw {
        const Sprite* sprite;
        DrawParams params;
    };
    const auto at = [](Vector2 position, Vector2 size) {
        DrawParams p;
        p.position = position;
        p.size = size;
        return p;
    };
    std::vector<Draw> draws;
    draws.push_back({&fading, at({20, 20}, {24, 12})});
    draws.push_back({&fading, at({60, 20}, {50, 30})});
    draws.push_back({&solid, at({20, 60}, {30, 30})});
    Draw tinted{&solid, at({60, 60}, {20, 20})};
    tinted.params.color = {1, 0.5f, 0.25f, 1};
    draws.push_back(tinted);
    Draw faded{&fading, at({100, 60}, {40, 20})};
    faded.params.color = {0.5f, 1, 1, 0.6f};
    faded.params.flipX = true;
    draws.push_back(faded);
    Draw added{&fading, at({40, 100}, {60, 40})};
    added.params.blend = BlendMode::Additive;
    added.params.flipY = true;
    draws.push_back(added);
    // Spans x -20 to 10, so only its right third is on the target.
    Draw edge{&solid, at({-5, 110}, {30, 30})};
    draws.push_back(edge);

    const auto [drawnBySdl, window] = DrawnBySdlAndInWindow([&] {
        for (const Draw& d : draws) r().DrawSprite(*d.sprite, d.params);
        r().PushClipRect({90, 90, 20, 20});
        // The square covers 80 to 120 each way and the clip 90 to 110, so 105, 105 shows its
        // opaque colour and 115, 115 keeps the background.
        r().DrawSprite(solid, at({100, 100}, {40, 40}));
        r().PopClipRect();
    });
    // The two paths may round a blend differently, hence the 2 steps per channel.
    EXPECT_LE(WorstDistance(window, drawnBySdl, {0, 0, 128, 128}), 2);
    EXPECT_TRUE(ColourNear(window.At(105, 105), {40, 160, 90, 255}, 0));
    EXPECT_TRUE(ColourNear(window.At(115, 115), kBackground, 0));
}

// Sprites turned by whole quarters are drawn from turned copies; they must land where SDL's
// own rotation puts them.
TEST_F(RendererTest, QuarterTurnsLandWhereSdlTurnsThem) {
    const Sprite sprite = GradientSprite();
    // 450 is a quarter turn plus a full one, so it must be reduced to the same picture as 90; -90
    // is the turn the other way.
    for (const float rotation : {90.0f, 180.0f, -90.0f, 450.0f}) {
        for (const bool flip : {false, true}) {
            SCOPED_TRACE(testing::Message() << rotation << " degrees, flipped " << flip);
            DrawParams params;
            params.position = {100, 100};
            params.size = {24, 12};
            // A pivot away from the centre, since a turn about the wrong point would go unnoticed
            // with a centred one.
            params.pivot = {0.25f, 0.5f};
            params.rotation = rotation;
            params.flipX = flip;
            r().Clear(Color::black());
            r().DrawSprite(sprite, params);
            const PixelBuffer ours = Frame();
            r().Clear(Color::black());
            SDL_Texture* native = sprite.texture->Native();
            // These settings stay on the texture after a draw, so they are set to plain values
            // before SDL draws it directly.
            SDL_SetTextureColorMod(native, 255, 255, 255);
            SDL_SetTextureAlphaMod(native, 255);
            SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
            // The pivot is 0.25 * 24 = 6 across and 0.5 * 12 = 6 down, which puts the corner at
            // 100 - 6 = 94. The flip leaves both values alone: the picture is mirrored within its
            // rectangle and the turning point stays.
            const SDL_FRect dst{94, 94, 24, 12};
            const SDL_FPoint centre{6, 6};
            // SDL turns clockwise for positive angles, so the sign is reversed.
            SDL_RenderCopyExF(r().Native(), native, nullptr, &dst, -rotation, &centre,
                              flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            const PixelBuffer theirs = Frame();
            // The farthest corner is 18, 6 from the pivot, about 19 pixels, so the compared area
            // of 70 to 130 holds the picture at any of these turns.
            EXPECT_LE(WorstDistance(ours, theirs, {70, 70, 60, 60}), 2);
        }
    }
}

// Triangles of one colour are filled row by row straight into the window, by SDL into a
// render target: blended and added, across the edges of the target and of a clip, the two
// must agree to the byte.
TEST_F(RendererTest, WindowTriangleFillsMatchRenderTargetFills) {
    GeometryBatch blended, added, clipped;
    // The first point lies left of the target and the last one below it, and the beam starts above
    // and ends below, so the filled rows have to be cut at the edges.
    const Vector2 bolt[] = {{-10, 20}, {40, 35}, {70, 10}, {120, 60}, {90, 140}};
    blended.AddLineStrip(bolt, 7, {1, 0.8f, 0.2f, 0.7f});
    const Vector2 beam[] = {{30, -20}, {100, 150}};
    blended.AddLineStrip(beam, 9, {0.3f, 0.6f, 1, 0.5f});
    added.AddLineStrip(beam, 15, {0.5f, 0.2f, 0.9f, 0.8f});
    const int a = clipped.AddVertex({10, 30}, Color::FromBytes(40, 220, 90));
    const int b = clipped.AddVertex({110, 50}, Color::FromBytes(40, 220, 90));
    const int c = clipped.AddVertex({50, 120}, Color::FromBytes(40, 220, 90));
    // One opaque colour at the three corners, so a covered pixel shows exactly that colour
    // whatever was drawn under it.
    clipped.AddTriangle(a, b, c);
    const auto [drawnBySdl, window] = DrawnBySdlAndInWindow([&] {
        r().DrawGeometry(nullptr, blended);
        r().DrawGeometry(nullptr, added, BlendMode::Additive);
        r().PushClipRect({20, 40, 50, 50});
        r().DrawGeometry(nullptr, clipped);
        r().PopClipRect();
    });
    // No tolerance here, unlike the sprite comparison: the coverage and the rounding have to be
    // the same.
    EXPECT_EQ(WorstDistance(window, drawnBySdl, {0, 0, 128, 128}), 0);
    EXPECT_TRUE(ColourNear(window.At(45, 60), {40, 220, 90, 255}, 0));
    EXPECT_TRUE(ColourNear(window.At(80, 50), kBackground, 0));  // in the triangle, beyond the clip
}

// A strip of one colour filled in rows shows what SDL's own triangles, interpolating the
// colour pixel by pixel, show: the same pixels covered, the same colour within rounding.
TEST_F(RendererTest, OneColourStripsMatchSdlInterpolatedTriangles) {
    GeometryBatch strip;
    const Vector2 bolt[] = {{100, 100}, {160, 130}, {200, 90}, {260, 180}, {230, 260}};
    strip.AddLineStrip(bolt, 11, {0.9f, 0.5f, 0.1f, 0.6f});
    r().Clear(Color::black());
    r().DrawGeometry(nullptr, strip);
    const PixelBuffer ours = Frame();
    r().Clear(Color::black());
    // Without a texture SDL_RenderGeometry takes its blend mode from the renderer, so it has to be
    // set to match the default of DrawGeometry.
    SDL_SetRenderDrawBlendMode(r().Native(), SDL_BLENDMODE_BLEND);
    // Hands SDL the vertices and indices of the same batch, so a difference can only come from the
    // filling, not from how the strip was cut into triangles.
    ASSERT_EQ(SDL_RenderGeometry(r().Native(), nullptr, strip.vertices().data(),
                                 static_cast<int>(strip.vertices().size()), strip.indices().data(),
                                 static_cast<int>(strip.indices().size())),
              0);
    const PixelBuffer theirs = Frame();
    // The two rules may differ on a pixel whose centre lies on or next to an edge; away from
    // the outline every pixel must agree, and neither covers a pixel the other is far from.
    const auto inkAround = [](const PixelBuffer& frame, int x, int y) {
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) count += frame.At(x + dx, y + dy).r > 0;
        return count;
    };
    int inside = 0, worstInside = 0, stray = 0;
    for (int y = 60; y < 300; ++y)
        for (int x = 60; x < 300; ++x) {
            const int ourInk = inkAround(ours, x, y), theirInk = inkAround(theirs, x, y);
            // A count of 9 in both frames means the point is at least one pixel inside the outline
            // for both, so only the colour is left to compare.
            if (ourInk == 9 && theirInk == 9) {
                ++inside;
                worstInside = std::max(worstInside, WorstDistance(ours, theirs, {x, y, 1, 1}));
            }
            // Stray is a pixel that one frame covers while the other has nothing even next to it.
            // A disagreement of one pixel along an edge is let through.
            stray +=
                (ours.At(x, y).r > 0 && theirInk == 0) || (theirs.At(x, y).r > 0 && ourInk == 0);
        }
    // Keeps the test from passing on blank frames, where there would be no inside pixels to
    // compare and no stray ones either.
    EXPECT_GT(inside, 2000);
    EXPECT_LE(worstInside, 2);
    EXPECT_EQ(stray, 0);
}

// Sprites and triangles wholly outside the window, or outside the clip rectangle, are
// skipped; whatever their kind, the frame stays as it was.
TEST_F(RendererTest, DrawsWhollyOutsideTheViewLeaveTheFrameUntouched) {
    struct Outside {
        const char* name;
        Vector2 position;
        float rotation;
        bool clipped;
    };
    // A 40 x 20 draw reaches 20 pixels across and 10 down from its centre: at x -25 it ends at -5,
    // at y 1295 it starts at 1285. Turned by 30 degrees it reaches 17.3 + 5 = 22.3 across, so from
    // x -30 it still ends at -7.7. The clip spans 200 to 300, and the draws beside it stop 3 to 10
    // pixels short.
    const Outside cases[] = {
        {"left of the window", {-25, 400}, 0, false},
        {"right of the window", {748, 400}, 0, false},
        {"above the window", {300, -13}, 0, false},
        {"below the window", {300, 1295}, 0, false},
        {"turned, left of the window", {-30, 400}, 30, false},
        {"quarter turned, below the window", {300, 1305}, 90, false},
        {"left of the clip", {170, 250}, 0, true},
        {"right of the clip", {330, 250}, 0, true},
        {"above the clip", {250, 187}, 0, true},
        {"below the clip", {250, 313}, 0, true},
    };
    const Sprite split = SplitSprite();
    // Taken once, before any case, because none of the draws may change the frame.
    const PixelBuffer before = Frame();
    for (const Outside& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.clipped) r().PushClipRect({200, 200, 100, 100});
        DrawParams params;
        params.position = c.position;
        params.size = {40, 20};
        params.rotation = c.rotation;
        r().DrawSprite(split, params);
        params.blend = BlendMode::Additive;
        r().DrawSprite(split, params);
        GeometryBatch batch;
        batch.AddQuad(c.position, {40, 20}, c.rotation, {1, 1, 1, 0.5f});
        r().DrawGeometry(nullptr, batch);
        r().DrawGeometry(split.texture.get(), batch);
        // Popped within the same round, so the next case starts without a clip.
        if (c.clipped) r().PopClipRect();
        EXPECT_EQ(WorstDistance(Frame(), before, {0, 0, 720, 1280}), 0);
    }
}

// What reaches over an edge of the window or of the clip rectangle by two pixels still
// shows those two pixels, and nothing beyond the clip.
TEST_F(RendererTest, DrawsReachingOverAnEdgeShowTheirInsidePart) {
    struct Edge {
        const char* name;
        Vector2 position;  // of a 40 x 20 draw
        SDL_Point inside, beyond;
        bool clipped;
    };
    // At x -18 the draw ends at 2 and shows columns 0 and 1; at x 738 it starts at 718 and shows
    // 718 and 719. The clip cases do the same at 200 and 300, where the point beyond is covered by
    // the draw and only the clip can hide it.
    const Edge cases[] = {
        {"window left", {-18, 400}, {1, 400}, {-1, 400}, false},
        {"window right", {738, 400}, {718, 400}, {720, 400}, false},
        {"window top", {300, -8}, {300, 1}, {300, -1}, false},
        {"window bottom", {300, 1288}, {300, 1278}, {300, 1280}, false},
        {"clip left", {182, 250}, {201, 250}, {198, 250}, true},
        {"clip right", {318, 250}, {298, 250}, {301, 250}, true},
        {"clip top", {250, 192}, {250, 201}, {250, 198}, true},
        {"clip bottom", {250, 308}, {250, 298}, {250, 301}, true},
    };
    const Sprite white = SolidSprite(4, 4, kWhite);
    for (const Edge& c : cases) {
        for (const bool triangles : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (triangles ? ", triangles" : ", sprite"));
            r().Clear(Color::FromBytes(kBackground.r, kBackground.g, kBackground.b));
            if (c.clipped) r().PushClipRect({200, 200, 100, 100});
            if (triangles) {
                // Slightly turned, so it is filled in rows rather than as one rectangle.
                GeometryBatch batch;
                // A hundredth of a degree moves the corners by less than a hundredth of a pixel,
                // so the same points can be checked as for the sprite.
                batch.AddQuad(c.position, {40, 20}, 0.01f, Color::white());
                r().DrawGeometry(nullptr, batch);
            } else {
                DrawParams params;
                params.position = c.position;
                params.size = {40, 20};
                r().DrawSprite(white, params);
            }
            if (c.clipped) r().PopClipRect();
            const PixelBuffer frame = Frame();
            EXPECT_TRUE(ColourNear(frame.At(c.inside.x, c.inside.y), kWhite, 0));
            // In the window cases the point beyond is off the frame, so there is no pixel to read.
            if (c.clipped) {
                EXPECT_TRUE(ColourNear(frame.At(c.beyond.x, c.beyond.y), kBackground, 0));
            }
        }
    }
}

TEST_F(RendererTest, RenderTargetIsDrawnAsASprite) {
    // The target is not cleared here: the half left undrawn must be transparent from the start.
    const std::shared_ptr<Texture> target = r().CreateRenderTarget(64, 64);
    ASSERT_NE(target, nullptr);
    {
        RenderTargetScope scope(r(), target);
        const Sprite white = SolidSprite(4, 4, kWhite);
        DrawParams half;
        half.position = {0, 0};
        half.pivot = {0, 0};
        half.size = {32, 64};
        half.color = Color::FromBytes(255, 0, 0);
        r().DrawSprite(white, half);
        // While the scope lives, the output size is that of the target.
        EXPECT_EQ(r().OutputSize().x, 64);
    }
    DrawParams params;
    params.position = {300, 300};
    params.size = {128, 128};
    r().DrawSprite(Sprite::FromTexture("target", target), params);
    const PixelBuffer frame = Frame();
    // Shows that the end of the scope made the window the target again.
    EXPECT_EQ(frame.width, 720);
    // Drawn at twice its size round 300, 300, the target spans 236 to 364, and the edge of its red
    // half falls on x 300.
    EXPECT_TRUE(ColourNear(frame.At(260, 300), kRed));
    EXPECT_TRUE(ColourNear(frame.At(340, 300), kBackground));  // transparent half
}

TEST_F(RendererTest, PngReadBackIs24BitRgbOfTheOutputSize) {
    const Sprite white = SolidSprite(4, 4, kWhite);
    DrawParams params;
    params.position = {10, 10};
    params.pivot = {0, 0};
    params.size = {20, 20};
    params.color = Color::FromBytes(0, 200, 100);
    r().DrawSprite(white, params);
    const std::filesystem::path file = test_support::MakeTempFolder() / "frame.png";
    ASSERT_TRUE(r().SavePng(file));

    std::ifstream in(file, std::ios::binary);
    // A PNG starts with 8 signature bytes, then the 4-byte length and 4-byte name of its header
    // chunk. Width therefore begins at byte 16, height at 20, and the bit depth and colour type
    // are bytes 24 and 25.
    std::array<unsigned char, 26> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    ASSERT_TRUE(in.good());
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), header.begin()));
    // PNG stores its numbers with the highest byte first, so they are put together by hand rather
    // than read as native integers.
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(be32(16), 720);
    EXPECT_EQ(be32(20), 1280);
    EXPECT_EQ(header[24], 8);  // bits per channel
    EXPECT_EQ(header[25], 2);  // colour type: RGB, no alpha

    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_NE(loaded, nullptr);
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, so px[0] is
    // red.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Row 15, column 15, at 4 bytes per pixel: inside the square drawn from 10 to 30.
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + 15 * rgba->pitch + 15 * 4;
    EXPECT_TRUE(ColourNear({px[0], px[1], px[2], 255}, {0, 200, 100, 255}));
}

TEST_F(RendererTest, WindowPointsMapToLogicalPoints) {
    // Half the window's size each way, so one logical unit is 2 window pixels: 720, 640 becomes
    // 360, 320, and 180, 320 becomes 360, 640.
    r().SetLogicalSize(360, 640);
    const Vector2 logical = r().WindowToLogical({720, 640});
    const Vector2 back = r().LogicalToWindow({180, 320});
    // The renderer is shared, so the usual size is put back before anything is checked.
    r().SetLogicalSize(720, 1280);
    EXPECT_NEAR(logical.x, 360, 1);
    EXPECT_NEAR(logical.y, 320, 1);
    EXPECT_NEAR(back.x, 360, 1);
    EXPECT_NEAR(back.y, 640, 1);
}

TEST_F(RendererTest, SizeChangesReachListenersUntilRemoved) {
    int calls = 0;
    SDL_Point seen{0, 0};
    // The listener holds references to locals of this test while the renderer lives on, so it has
    // to be removed before the test returns.
    const int id = r().AddResizeListener([&](int w, int h) {
        ++calls;
        seen = {w, h};
    });
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // The event must carry the window's own ID. Its size fields stay zero, so the size the
    // listener sees has to come from the renderer's output.
    event.window.windowID = SDL_GetWindowID(r().Window());
    r().HandleEvent(event);
    r().RemoveResizeListener(id);
    // The second event comes after the removal, so the count has to stay at 1.
    r().HandleEvent(event);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.x, r().OutputSize().x);
    EXPECT_EQ(seen.y, r().OutputSize().y);
}

// Uses a renderer of its own, because destroying the shared one would break the other tests. SDL
// frees a renderer's textures together with it, so the Texture is left holding a handle that is
// already gone.
TEST(RendererLifetimeTest, TextureMayOutliveItsRenderer) {
    // A second renderer besides the shared one, dropped while a texture of it is still held.
    RendererOptions options;
    options.headless = true;
    auto renderer = Renderer::Create(options);
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->IsHeadless());
    SurfacePtr surface = test::SolidSurface(4, 4, kWhite);
    std::shared_ptr<Texture> texture = renderer->CreateTexture(*surface);
    ASSERT_NE(texture, nullptr);
    renderer.reset();
    texture.reset();  // must not free what SDL already freed
}

}  // namespace
}  // namespace engine
