#include <gtest/gtest.h>

#include "EffectScene.h"
#include "SurfacePicture.h"
#include "board/view/BoardSpriteName.h"

namespace {

// Share of the pixels around a point that are close in hue to `colour` and bright.
double ShareOf(const engine::PixelBuffer& frame, engine::Vector2 at, int half,
               engine::Color colour) {
    int hits = 0, n = 0;
    for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y)
        for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x) {
            const engine::Rgba p = frame.At(x, y);
            const engine::Color c = engine::Color::FromBytes(p.r, p.g, p.b);
            const float value = std::max({c.r, c.g, c.b});
            hits += value > 0.6f && test_support::HueDistance(c, colour) < 20;
            ++n;
        }
    return static_cast<double>(hits) / n;
}

double Difference(const engine::PixelBuffer& a, const engine::PixelBuffer& b, engine::Vector2 at,
                  int half) {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y)
        for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x) {
            const engine::Rgba p = a.At(x, y), q = b.At(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            ++n;
        }
    return sum / (3.0 * 255.0 * n);
}

// The bomb-with-line combination at its peak: its beams, in a colour none of the pieces has, light
// the three rows and three columns through the centre from end to end, the corners of the board
// stay as they were, and the frame runs round the board.
TEST(EffectPictureTest, CombinationPeakShowsItsBeamsWhereTheyRun) {
    EffectScene scene;
    ASSERT_TRUE(scene.ok());
    // The drop arrows of the first Wait have run down the board.
    EffectScene::RunFor(2.0f);
    const auto before = scene.Picture();
    ASSERT_TRUE(before.has_value());
    scene.BombLineShots(4, 4, ColorType::GREEN);
    EffectScene::RunFor(0.4f);
    const auto peak = scene.Picture();
    ASSERT_TRUE(peak.has_value());
    const engine::Color green = BoardSpriteName::PieceColor(static_cast<int>(ColorType::GREEN));
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{0, 4}, {8, 3}, {1, 5}, {4, 0}, {3, 8}, {5, 1}}) {
        EXPECT_GT(ShareOf(*peak, scene.Screen(x, y), 12, green),
                  ShareOf(*before, scene.Screen(x, y), 12, green) + 0.15)
            << "no beam over cell " << x << "," << y;
    }
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {8, 0}, {0, 8}, {8, 8}})
        EXPECT_LT(Difference(*before, *peak, scene.Screen(x, y), 16), 0.02) << x << "," << y;
    // The frame lies on the rim of the board: half a cell out from the corner cell's centre.
    const engine::Vector2 corner = scene.Screen(0, 0);
    const engine::Vector2 next = scene.Screen(1, 0);
    const float half = (next.x - corner.x) / 2;
    const engine::Rgba rim =
        peak->At(static_cast<int>(corner.x), static_cast<int>(corner.y - half));
    EXPECT_GT(rim.r + rim.g + rim.b, 3 * 120) << "no light frame at the board's edge";
}

}  // namespace
