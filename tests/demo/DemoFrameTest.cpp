/*
 * Draws the demo frame and judges it by the pixels read back, besides checking its widget, label
 * and piece content. The fixture registers the board art before the frame is built, and the pixel
 * tests call Draw before reading.
 */
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "SurfacePicture.h"
#include "board/view/BoardArt.h"
#include "board/view/BoardSpriteName.h"
#include "demo/DemoFrame.h"

namespace engine {
namespace {

using demo::DemoFrame;

// Averages a square of 2 * half + 1 pixels a side, so a half of 6 covers 13 by 13, or 169 pixels.
// The square must lie within the frame.
Color PatchColour(const PixelBuffer& frame, Vector2 center, int half) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = static_cast<int>(center.y) - half; y <= static_cast<int>(center.y) + half; ++y)
        for (int x = static_cast<int>(center.x) - half; x <= static_cast<int>(center.x) + half;
             ++x) {
            const Rgba c = frame.At(x, y);
            r += c.r, g += c.g, b += c.b, ++n;
        }
    return Color::FromBytes(static_cast<int>(r / n), static_cast<int>(g / n),
                            static_cast<int>(b / n));
}

// Returns the library it was given so that the registration can run inside the initialiser of
// frame_, before the frame's constructor sees the library. sprites_ has to stay declared ahead of
// frame_ for this.
SpriteLibrary& WithBoardArt(SpriteLibrary& sprites) {
    BoardArt::Register(sprites.placeholderArt());
    return sprites;
}

class DemoFrameTest : public test::SceneTest {
protected:
    SpriteLibrary sprites_{renderer(), &text()};
    DemoFrame frame_{renderer(), WithBoardArt(sprites_), text()};
};

TEST_F(DemoFrameTest, HoldsTheLoadOfABusyStageScreen) {
    EXPECT_EQ(frame_.WidgetCount(), DemoFrame::kWidgets);
    EXPECT_EQ(frame_.LabelCount(), DemoFrame::kLabels);
}

TEST_F(DemoFrameTest, PlainPiecesShowTheirColoursOnTheBoard) {
    frame_.Draw();
    const auto pixels = renderer().ReadPixels();
    ASSERT_TRUE(pixels.has_value());
    // The bottom rows hold plain pieces, away from the particle bursts.
    for (int cell = 7 * DemoFrame::kBoardSize; cell < DemoFrame::kCells; ++cell) {
        const std::string& name = frame_.PieceName(cell);
        const BoardSpriteName info = BoardSpriteName::Parse(name);
        ASSERT_EQ(info.mark, BoardSpriteName::Mark::None) << name;
        const Color seen = PatchColour(*pixels, frame_.CellCenter(cell), 6);
        // The patch must be strictly nearer in hue to its own colour than to each of the other
        // five. Comparing hues leaves room for shading that an exact colour match would not.
        for (int other = 1; other <= 6; ++other) {
            if (other == info.colour) continue;
            EXPECT_LT(test_support::HueDistance(seen, BoardSpriteName::PieceColor(info.colour)),
                      test_support::HueDistance(seen, BoardSpriteName::PieceColor(other)))
                << "cell " << cell << " (" << name << ") looks like colour " << other;
        }
    }
}

TEST_F(DemoFrameTest, LabelsReachTheFrame) {
    frame_.Draw();
    const auto pixels = renderer().ReadPixels();
    ASSERT_TRUE(pixels.has_value());
    // The white title over the blue HUD frame.
    int white = 0;
    // The area is 200 by 40, or 8000 pixels, so more than 400 white ones means over a twentieth of
    // it.
    for (int y = 40; y < 80; ++y)
        for (int x = 270; x < 470; ++x) {
            const Rgba c = pixels->At(x, y);
            white += c.r > 240 && c.g > 240 && c.b > 240;
        }
    EXPECT_GT(white, 400);
}

TEST_F(DemoFrameTest, EveryPieceKindAppears) {
    // Mark values index this array directly, so they must lie within 0 to 6; a further mark needs
    // a larger array and loop.
    int marks[7] = {};
    for (int cell = 0; cell < DemoFrame::kCells; ++cell)
        ++marks[static_cast<int>(BoardSpriteName::Parse(frame_.PieceName(cell)).mark)];
    for (int mark = 0; mark < 7; ++mark) EXPECT_GT(marks[mark], 0) << mark;
}

}  // namespace
}  // namespace engine
