/*
 * Checks the drawn animation frames of the jelly and chameleon pieces by sampling their pixels.
 * The fixture registers the board's drawing rules once per test; the tests then draw frames by
 * name and compare hue, brightness or the number of changed pixels. The last test calls
 * PieceFrameArt directly to see which names it declines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SurfacePicture.h"
#include "board/view/BoardArt.h"
#include "board/view/BoardSpriteName.h"
#include "board/view/PieceFrameArt.h"
#include "engine/render/PlaceholderArt.h"

namespace {

using test_support::SurfacePicture;

class PieceFrameArtTest : public ::testing::Test {
protected:
    // art_ is declared further down but is constructed before this body runs, so Register receives
    // a finished object.
    PieceFrameArtTest() { BoardArt::Register(art_); }
    SurfacePicture Draw(const std::string& name) {
        const engine::PlaceholderImage image = art_.Draw(name);
        EXPECT_NE(image.surface, nullptr) << name;
        return SurfacePicture(*image.surface);
    }
    // Pixels are stored row by row. The position is not checked, so x and y have to lie inside the
    // picture.
    static engine::Color At(const SurfacePicture& p, int x, int y) {
        const engine::Rgba c = p.pixels[static_cast<std::size_t>(y * p.width + x)];
        return engine::Color::FromBytes(c.r, c.g, c.b, c.a);
    }
    // Counts pixels whose red or alpha differs, over the length of the shorter picture. A change
    // in green or blue alone is not counted.
    static int Differing(const SurfacePicture& a, const SurfacePicture& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
            n += a.pixels[i].r != b.pixels[i].r || a.pixels[i].a != b.pixels[i].a;
        return n;
    }
    engine::PlaceholderArt art_{nullptr};
};

// Every frame is a body in the piece's own colour, so a colour reads the same in every pose.
TEST_F(PieceFrameArtTest, FramesShowThePieceColourOnTheBody) {
    struct Frame {
        std::string suffix;
        int x, y;  // a pixel of the body, clear of the face
    };
    // The chameleon is sampled at another pixel than the jelly.
    const Frame frames[] = {{"_eat0", 48, 44},
                            {"_eat3", 48, 44},
                            {"_fly2", 48, 44},
                            {"_full", 48, 44},
                            {"_change0", 56, 54}};
    for (int colour = 1; colour <= 6; ++colour) {
        const engine::Color piece = BoardSpriteName::PieceColor(colour);
        for (const Frame& f : frames) {
            // Only the exact suffix _change0 selects the chameleon, so a further chameleon frame
            // in the list needs this condition widened.
            const std::string stem = f.suffix == "_change0" ? "item_chameleon" : "item_jellymon";
            const std::string name = stem + std::to_string(colour) + f.suffix;
            const engine::Color seen = At(Draw(name), f.x, f.y);
            // The sample has to be opaque, or its hue would say little about the body.
            EXPECT_GT(seen.a, 0.99f) << name;
            for (int other = 1; other <= 6; ++other) {
                if (other == colour) continue;
                // The comparison is strict: being equally near to another piece colour fails.
                EXPECT_LT(test_support::HueDistance(seen, piece),
                          test_support::HueDistance(seen, BoardSpriteName::PieceColor(other)))
                    << name << " looks like colour " << other;
            }
        }
    }
}

TEST_F(PieceFrameArtTest, FramesOfOneMotionDifferAndTheChameleonFadesToWhite) {
    EXPECT_GT(Differing(Draw("item_jellymon1_eat0"), Draw("item_jellymon1_eat3")), 100);
    EXPECT_GT(Differing(Draw("item_jellymon4_fly0"), Draw("item_jellymon4_fly2")), 100);
    EXPECT_GT(Differing(Draw("item_jellymon4_eat0"), Draw("item_jellymon4_full")), 100);
    const engine::Color first = At(Draw("item_chameleon3_change0"), 56, 54);
    const engine::Color last = At(Draw("item_chameleon3_change9"), 56, 54);
    // Each channel runs from 0 to 1, so the sum has to rise by more than 0.5 out of a possible 3.
    EXPECT_GT(last.r + last.g + last.b, first.r + first.g + first.b + 0.5f);
    // The weakest channel is tested because a high sum alone could also come from a bright yellow.
    EXPECT_GT(std::min({last.r, last.g, last.b}), 0.85f);
}

TEST_F(PieceFrameArtTest, OtherNamesAreLeftToTheOtherRules) {
    // Each name departs from the accepted pattern in some way: an underscore before the colour,
    // colour 0 or 7, an unknown motion, or a missing frame number.
    for (const char* name :
         {"item_jellymon_1", "item_jellymon7_eat0", "item_jellymon1_walk0", "item_jellymon1_eat",
          "item_chameleon_1", "item_chameleon1_change", "item_chameleon0_change0"})
        EXPECT_FALSE(PieceFrameArt::Draw(name, art_).has_value()) << name;
}

}  // namespace
