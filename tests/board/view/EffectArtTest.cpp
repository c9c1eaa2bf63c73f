#include <gtest/gtest.h>

#include <string>

#include "SurfacePicture.h"
#include "board/view/BoardArt.h"
#include "board/view/BoardSpriteName.h"
#include "board/view/EffectArt.h"
#include "engine/render/PlaceholderArt.h"

namespace {

using test_support::SurfacePicture;

class EffectArtTest : public ::testing::Test {
protected:
    EffectArtTest() { BoardArt::Register(art_); }
    SurfacePicture Draw(const std::string& name) {
        const engine::PlaceholderImage image = art_.Draw(name);
        EXPECT_NE(image.surface, nullptr) << name;
        return SurfacePicture(*image.surface);
    }
    // Mean colour of the opaque pixels in columns [x0, x1).
    static engine::Color MeanOpaque(const SurfacePicture& picture, int x0, int x1) {
        double r = 0, g = 0, b = 0, n = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Rgba& p =
                    picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
                if (p.a < 120) continue;
                r += p.r, g += p.g, b += p.b, ++n;
            }
        EXPECT_GT(n, 0);
        if (n == 0) return {};
        return engine::Color::FromBytes(static_cast<int>(r / n), static_cast<int>(g / n),
                                        static_cast<int>(b / n));
    }
    // True when `seen` is nearer in hue to piece colour `colour` than to any other.
    static bool NearestHueIs(engine::Color seen, int colour) {
        const double own = test_support::HueDistance(seen, BoardSpriteName::PieceColor(colour));
        for (int other = 1; other <= 6; ++other) {
            if (other != colour &&
                test_support::HueDistance(seen, BoardSpriteName::PieceColor(other)) <= own)
                return false;
        }
        return true;
    }
    engine::PlaceholderArt art_{nullptr};
};

// Beams, shots and shards carry the piece colour; the grey common placeholder would not.
TEST_F(EffectArtTest, ColouredEffectsShowThePieceColour) {
    for (int colour = 1; colour <= 6; ++colour) {
        for (const std::string stem : {"fx_beam_", "fx_shot_", "fx_bigshot_"}) {
            const std::string name = stem + std::to_string(colour);
            const SurfacePicture picture = Draw(name);
            EXPECT_TRUE(NearestHueIs(MeanOpaque(picture, 0, picture.width), colour)) << name;
        }
    }
}

// A blast's spark sheet holds one spark per piece colour, red to orange.
TEST_F(EffectArtTest, SparkSheetHasASparkInEachPieceColour) {
    const SurfacePicture sheet = Draw("fx_spark_sheet");
    ASSERT_EQ(sheet.width, 6 * sheet.height);
    for (int colour = 1; colour <= 6; ++colour) {
        const int x0 = (colour - 1) * sheet.height;
        EXPECT_TRUE(NearestHueIs(MeanOpaque(sheet, x0, x0 + sheet.height), colour)) << colour;
    }
}

// Glows fade out from a bright centre to clear edges, so they light what is under them.
TEST_F(EffectArtTest, GlowsAndSparksAreLightOnClear) {
    for (const char* name : {"fx_glow", "fx_spark", "fx_ring"}) {
        const SurfacePicture p = Draw(name);
        EXPECT_EQ(p.pixels.front().a, 0) << name;
        EXPECT_EQ(p.pixels.back().a, 0) << name;
        int bright = 0;
        for (const engine::Rgba& c : p.pixels)
            bright += c.a > 150 && c.r > 230 && c.g > 230 && c.b > 230;
        EXPECT_GT(bright, 20) << name;
    }
    EXPECT_EQ(Draw("fx_shard_sheet").width, 6 * Draw("fx_shard_sheet").height);
    EXPECT_FALSE(EffectArt::Draw("fx_beam_7", art_).has_value());
    // The backdrops are opaque and dark, so the board stands out on them.
    for (const char* name : {"bg_match", "bg_pvp"}) {
        const engine::Color middle = test_support::MiddleColour(Draw(name));
        EXPECT_GT(middle.a, 0.99f) << name;
        EXPECT_LT(std::max({middle.r, middle.g, middle.b}), 0.45f) << name;
    }
    EXPECT_FALSE(EffectArt::Draw("item_01", art_).has_value());
}

// The frame's strip joins itself: its first and last columns match.
TEST_F(EffectArtTest, BorderStripRepeatsSeamlessly) {
    const SurfacePicture p = Draw("board_border");
    for (int y = 0; y < p.height; ++y) {
        const engine::Rgba a = p.pixels[static_cast<std::size_t>(y * p.width)];
        const engine::Rgba b = p.pixels[static_cast<std::size_t>(y * p.width + p.width - 1)];
        EXPECT_NEAR(a.r, b.r, 3) << y;
        EXPECT_EQ(a.a, 255) << y;
    }
}

}  // namespace
