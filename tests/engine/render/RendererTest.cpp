#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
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
        EXPECT_TRUE(pixels.has_value());
        return pixels.value_or(PixelBuffer{});
    }
};

TEST_F(RendererTest, QuadLandsWherePivotSizeAndRotationPutIt) {
    const Sprite white = SolidSprite(4, 4, kWhite);
    DrawParams params;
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
    EXPECT_TRUE(ColourNear(frame.At(330, 300), kBackground));
}

TEST_F(RendererTest, FlipMirrorsTheTexture) {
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
    params.color = {1, 1, 1, 0.5f};
    r().DrawSprite(white, params);
    params.position = {200, 100};
    params.color = Color::FromBytes(100, 0, 0);
    params.blend = BlendMode::Additive;
    r().DrawSprite(white, params);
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
    batch.AddTriangle(a, b, c);
    const Vector2 line[] = {{400, 500}, {600, 500}, {600, 700}};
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
    for (int t = -40; t <= 40; t += 4) {
        // Points along the diagonal from the first corner to the third.
        const float rad = 30 * Mathf::Deg2Rad;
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
    batch.AddQuad({100, 100}, {40, 40}, 0, Color::white(), {0.5f, 0, 0.5f, 1});
    batch.AddQuad({200, 100}, {30, 50}, 0, {1, 0, 0, 1}, {0, 0, 0.5f, 1});
    batch.AddQuad({300, 100}, {30, 30}, 0, {1, 1, 1, 0.5f}, {0.5f, 0, 0.5f, 1});
    r().DrawGeometry(split.texture.get(), batch);
    const PixelBuffer frame = Frame();
    EXPECT_TRUE(ColourNear(frame.At(85, 85), kBlue));
    EXPECT_TRUE(ColourNear(frame.At(115, 115), kBlue));
    EXPECT_TRUE(ColourNear(frame.At(200, 120), kRed));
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
        const Sprite solid = SolidSprite(8, 8, colour);
        params.position = {100, 100};
        r().DrawSprite(solid, params);
        params.position = {300, 100};
        params.size = {20, 20};
        r().DrawSprite(solid, params);
        params.size = {50, 30};
        const PixelBuffer frame = Frame();
        EXPECT_TRUE(ColourNear(frame.At(122, 112), colour));
        EXPECT_TRUE(ColourNear(frame.At(308, 108), colour));
        EXPECT_TRUE(ColourNear(frame.At(313, 100), kBackground));
    }
}

TEST_F(RendererTest, ClipRectanglesNestAndRestore) {
    const Sprite white = SolidSprite(64, 64, kWhite);
    DrawParams full;
    full.position = {0, 0};
    full.pivot = {0, 0};
    full.size = {720, 1280};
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
    EXPECT_TRUE(ColourNear(frame.At(120, 120), kBackground));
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
    Draw edge{&solid, at({-5, 110}, {30, 30})};
    draws.push_back(edge);

    const auto drawAll = [&] {
        r().Clear(Color::FromBytes(kBackground.r, kBackground.g, kBackground.b));
        for (const Draw& d : draws) r().DrawSprite(*d.sprite, d.params);
        r().PushClipRect({90, 90, 20, 20});
        r().DrawSprite(solid, at({100, 100}, {40, 40}));
        r().PopClipRect();
        return Frame();
    };
    const std::shared_ptr<Texture> target = r().CreateRenderTarget(128, 128);
    ASSERT_NE(target, nullptr);
    PixelBuffer drawnBySdl;
    {
        RenderTargetScope scope(r(), target);
        drawnBySdl = drawAll();
    }
    const PixelBuffer window = drawAll();
    int worst = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const Rgba a = window.At(x, y), b = drawnBySdl.At(x, y);
            worst =
                std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    EXPECT_LE(worst, 2);
    EXPECT_TRUE(ColourNear(window.At(105, 105), {40, 160, 90, 255}, 0));
    EXPECT_TRUE(ColourNear(window.At(115, 115), kBackground, 0));
}

// Sprites turned by whole quarters are drawn from turned copies; they must land where SDL's
// own rotation puts them.
TEST_F(RendererTest, QuarterTurnsLandWhereSdlTurnsThem) {
    const Sprite sprite = GradientSprite();
    for (const float rotation : {90.0f, 180.0f, -90.0f, 450.0f}) {
        for (const bool flip : {false, true}) {
            SCOPED_TRACE(testing::Message() << rotation << " degrees, flipped " << flip);
            DrawParams params;
            params.position = {100, 100};
            params.size = {24, 12};
            params.pivot = {0.25f, 0.5f};
            params.rotation = rotation;
            params.flipX = flip;
            r().Clear(Color::black());
            r().DrawSprite(sprite, params);
            const PixelBuffer ours = Frame();
            r().Clear(Color::black());
            SDL_Texture* native = sprite.texture->Native();
            SDL_SetTextureColorMod(native, 255, 255, 255);
            SDL_SetTextureAlphaMod(native, 255);
            SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
            const SDL_FRect dst{94, 94, 24, 12};
            const SDL_FPoint centre{6, 6};
            SDL_RenderCopyExF(r().Native(), native, nullptr, &dst, -rotation, &centre,
                              flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            const PixelBuffer theirs = Frame();
            int worst = 0;
            for (int y = 70; y < 130; ++y)
                for (int x = 70; x < 130; ++x) {
                    const Rgba a = ours.At(x, y), b = theirs.At(x, y);
                    worst = std::max(
                        {worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                }
            EXPECT_LE(worst, 2);
        }
    }
}

TEST_F(RendererTest, RenderTargetIsDrawnAsASprite) {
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
        EXPECT_EQ(r().OutputSize().x, 64);
    }
    DrawParams params;
    params.position = {300, 300};
    params.size = {128, 128};
    r().DrawSprite(Sprite::FromTexture("target", target), params);
    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.width, 720);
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
    std::array<unsigned char, 26> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    ASSERT_TRUE(in.good());
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), header.begin()));
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(be32(16), 720);
    EXPECT_EQ(be32(20), 1280);
    EXPECT_EQ(header[24], 8);  // bits per channel
    EXPECT_EQ(header[25], 2);  // colour type: RGB, no alpha

    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_NE(loaded, nullptr);
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + 15 * rgba->pitch + 15 * 4;
    EXPECT_TRUE(ColourNear({px[0], px[1], px[2], 255}, {0, 200, 100, 255}));
}

TEST_F(RendererTest, WindowPointsMapToLogicalPoints) {
    r().SetLogicalSize(360, 640);
    const Vector2 logical = r().WindowToLogical({720, 640});
    const Vector2 back = r().LogicalToWindow({180, 320});
    r().SetLogicalSize(720, 1280);
    EXPECT_NEAR(logical.x, 360, 1);
    EXPECT_NEAR(logical.y, 320, 1);
    EXPECT_NEAR(back.x, 360, 1);
    EXPECT_NEAR(back.y, 640, 1);
}

TEST_F(RendererTest, SizeChangesReachListenersUntilRemoved) {
    int calls = 0;
    SDL_Point seen{0, 0};
    const int id = r().AddResizeListener([&](int w, int h) {
        ++calls;
        seen = {w, h};
    });
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.windowID = SDL_GetWindowID(r().Window());
    r().HandleEvent(event);
    r().RemoveResizeListener(id);
    r().HandleEvent(event);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.x, r().OutputSize().x);
    EXPECT_EQ(seen.y, r().OutputSize().y);
}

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
