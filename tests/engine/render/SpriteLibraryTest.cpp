#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "RenderEnvironment.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/PlaceholderName.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

using test::RenderEnvironment;

struct Picture {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;

    explicit Picture(const SDL_Surface& s) : width(s.w), height(s.h) {
        for (int y = 0; y < s.h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
            for (int x = 0; x < s.w; ++x) {
                const std::uint32_t p = row[x];
                pixels.push_back({static_cast<std::uint8_t>(p >> 16),
                                  static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
                                  static_cast<std::uint8_t>(p >> 24)});
            }
        }
    }
    bool Solid(std::size_t i) const { return pixels[i].a > 128; }
};

Picture Draw(std::string_view name) {
    PlaceholderArt art(nullptr);
    const PlaceholderImage image = art.Draw(name);
    EXPECT_NE(image.surface, nullptr) << name;
    return Picture(*image.surface);
}

// Share of the picture where only one of the two silhouettes is.
double SilhouetteDifference(const Picture& a, const Picture& b) {
    int differ = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) differ += a.Solid(i) != b.Solid(i);
    return static_cast<double>(differ) / static_cast<double>(a.pixels.size());
}

double MeanPixelDifference(const Picture& a, const Picture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Rgba p = a.pixels[i], q = b.pixels[i];
        sum += std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) +
               std::abs(p.b * p.a - q.b * q.a);
    }
    return sum / (255.0 * 3 * static_cast<double>(a.pixels.size()));
}

// Average colour of the opaque middle of the picture.
Color MiddleColour(const Picture& p) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = p.height * 3 / 8; y < p.height * 5 / 8; ++y)
        for (int x = p.width * 3 / 8; x < p.width * 5 / 8; ++x) {
            const Rgba c = p.pixels[static_cast<std::size_t>(y) * p.width + x];
            if (c.a < 200) continue;
            r += c.r, g += c.g, b += c.b, ++n;
        }
    if (n == 0) return Color::clear();
    return Color::FromBytes(static_cast<int>(r / n), static_cast<int>(g / n),
                            static_cast<int>(b / n));
}

TEST(PlaceholderArtTest, TheSixPiecesDifferInShapeAndColour) {
    std::vector<Picture> pieces;
    for (int colour = 1; colour <= 6; ++colour)
        pieces.push_back(Draw("item_0" + std::to_string(colour)));
    for (int i = 0; i < 6; ++i) {
        // Each reads as its own colour: nearer to it than to any other piece colour.
        const Color middle = MiddleColour(pieces[i]);
        for (int j = 0; j < 6; ++j) {
            if (j == i) continue;
            EXPECT_LT(test::HueDistance(middle, PlaceholderName::PieceColor(i + 1)),
                      test::HueDistance(middle, PlaceholderName::PieceColor(j + 1)))
                << "colour " << i + 1 << " against " << j + 1;
        }
        // And has its own outline, for players who cannot tell the colours apart.
        for (int j = i + 1; j < 6; ++j)
            EXPECT_GT(SilhouetteDifference(pieces[i], pieces[j]), 0.04)
                << "colours " << i + 1 << " and " << j + 1;
    }
}

TEST(PlaceholderArtTest, SpecialPiecesCarryVisibleMarks) {
    const char* names[] = {"item_03",      "item_03_Line_X",     "item_03_Line_Y", "item_03_Line_C",
                           "item_03_Bomb", "item_butterfly3_01", "item_rainbow"};
    std::vector<Picture> pictures;
    for (const char* name : names) pictures.push_back(Draw(name));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(MeanPixelDifference(pictures[i], pictures[j]), 0.02)
                << names[i] << " vs " << names[j];
}

TEST(PlaceholderArtTest, SlicedKindsComeWithBorders) {
    PlaceholderArt art(nullptr);
    EXPECT_FALSE(art.Draw("popup_frame").border.IsZero());
    EXPECT_FALSE(art.Draw("gauge_fill").border.IsZero());
    EXPECT_TRUE(art.Draw("item_01").border.IsZero());
}

TEST(PlaceholderArtTest, LabelledPicturesCarryText) {
    PlaceholderArt plain(nullptr);
    PlaceholderArt labelled(&RenderEnvironment::text());
    for (const char* name :
         {"btn_ok", "icon_gamecenter", "panel_bread_01", "some_unknown_sprite"}) {
        const Picture without(*plain.Draw(name).surface);
        const Picture with(*labelled.Draw(name).surface);
        EXPECT_GT(MeanPixelDifference(without, with), 0.01) << name;
    }
}

class SpriteLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = Resources::Root();
        folder_ = test_support::MakeTempFolder();
        std::filesystem::create_directories(folder_ / "Sprites");
        Resources::SetRoot(folder_);
    }
    void TearDown() override { Resources::SetRoot(savedRoot_); }

    std::filesystem::path savedRoot_;
    std::filesystem::path folder_;
    SpriteLibrary library_{RenderEnvironment::renderer(), &RenderEnvironment::text()};
};

TEST_F(SpriteLibraryTest, ImageFileWinsOverPlaceholderArt) {
    SurfacePtr image = test::SolidSurface(3, 5, {0, 255, 0, 255});
    ASSERT_EQ(IMG_SavePNG(image.get(), (folder_ / "Sprites" / "custom.png").string().c_str()), 0);
    EXPECT_TRUE(SpriteLibrary::HasImage("custom"));
    const Sprite& custom = library_.Get("custom");
    EXPECT_EQ(custom.nativeSize, Vector2(3, 5));
    EXPECT_EQ(custom.name, "custom");
    const Sprite& piece = library_.Get("item_01");
    EXPECT_FALSE(SpriteLibrary::HasImage("item_01"));
    EXPECT_EQ(piece.nativeSize, Vector2(96, 96));
}

TEST_F(SpriteLibraryTest, UnreadableImageFallsBackToPlaceholderWithAnError) {
    std::ofstream(folder_ / "Sprites" / "broken.png") << "not an image";
    std::vector<std::string> errors;
    const int id = Log::AddListener([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
    const Sprite& sprite = library_.Get("broken");
    Log::RemoveListener(id);
    EXPECT_FALSE(sprite.IsEmpty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.png"), std::string::npos);
}

TEST_F(SpriteLibraryTest, EachSpriteIsMadeOnceAndEmptyNamesDrawNothing) {
    const Sprite& first = library_.Get("icon_mail");
    const std::size_t count = library_.CachedCount();
    const Sprite& again = library_.Get("icon_mail");
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(library_.CachedCount(), count);
    EXPECT_TRUE(library_.Get("").IsEmpty());
}

TEST_F(SpriteLibraryTest, BordersSetByNameApplyBeforeAndAfterLoading) {
    library_.SetBorder("btn_later", {5, 6, 7, 8});
    EXPECT_EQ(library_.Get("btn_later").border, (SpriteBorder{5, 6, 7, 8}));
    const Sprite& now = library_.Get("item_02");
    library_.SetBorder("item_02", {1, 1, 1, 1});
    EXPECT_EQ(now.border, (SpriteBorder{1, 1, 1, 1}));
}

TEST_F(SpriteLibraryTest, AnimationFramesByTime) {
    SpriteAnimation animation{{"item_01", "item_02", "item_03"}, 10, true};
    const struct {
        float time;
        bool loop;
        std::size_t frame;
    } cases[] = {{0, true, 0},      {0.15f, true, 1}, {0.35f, true, 0}, {-1, true, 0},
                 {0.35f, false, 2}, {99, false, 2},   {0.25f, false, 2}};
    for (const auto& c : cases) {
        animation.loop = c.loop;
        EXPECT_EQ(animation.FrameIndexAt(c.time), c.frame) << c.time << " loop " << c.loop;
    }
    EXPECT_FLOAT_EQ(animation.Duration(), 0.3f);
    animation.loop = true;
    EXPECT_EQ(&library_.Frame(animation, 0.15f), &library_.Get("item_02"));
    EXPECT_TRUE(library_.Frame(SpriteAnimation{}, 1).IsEmpty());
}

}  // namespace
}  // namespace engine
