/*
 * Checks how a sprite name becomes a picture on the board. BoardSpriteName::Parse splits a name
 * into kind, colour, mark, frame and label, and OfPiece builds such names from piece types.
 * BoardArt registers itself with a PlaceholderArt, which then draws board names in the board's own
 * style and other names in the common one. Pictures are compared by measured differences against
 * small thresholds, not by exact pixels, so the drawing may change as long as pieces stay
 * distinguishable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessText.h"
#include "SurfacePicture.h"
#include "board/view/BoardArt.h"
#include "board/view/BoardSpriteName.h"
#include "engine/render/PlaceholderArt.h"

namespace {

using engine::Color;
using engine::PlaceholderArt;
using Kind = BoardSpriteName::Kind;
using Mark = BoardSpriteName::Mark;
using Picture = test_support::SurfacePicture;

TEST(BoardSpriteNameTest, ReadsTheBoardsSpriteNamePatterns) {
    const struct {
        const char* name;
        Kind kind;
        int colour;
        Mark mark;
        const char* label;
    } cases[] = {
        {"item_01", Kind::Piece, 1, Mark::None, ""},
        {"item_06", Kind::Piece, 6, Mark::None, ""},
        {"item_03_Line_X", Kind::Piece, 3, Mark::LineX, ""},
        {"item_04_line_y", Kind::Piece, 4, Mark::LineY, ""},  // lower-cased by the game
        {"item_02_Line_C", Kind::Piece, 2, Mark::Cross, ""},
        {"item_05_Bomb", Kind::Piece, 5, Mark::Bomb, ""},
        {"item_butterfly6_01", Kind::Piece, 6, Mark::Butterfly, ""},
        {"item_rainbow", Kind::Piece, 0, Mark::Rainbow, ""},
        {"item_07", Kind::Icon, 0, Mark::None, "7"},  // no seventh colour
        {"item_01_Line_Z", Kind::Icon, 0, Mark::None, "1 Line Z"},
        {"item_donut", Kind::Icon, 0, Mark::None, "donut"},
        {"Mission_LB", Kind::Icon, 0, Mark::None, "LB"},
        {"Food_03", Kind::Icon, 0, Mark::None, "Food 3"},
        {"panel_bread_01", Kind::Panel, 0, Mark::None, "bread 1"},
        {"panel_lolly_cage_01", Kind::Cage, 0, Mark::None, "lolly cage 1"},
        {"panel_default_1", Kind::Floor, 0, Mark::None, "default 1"},
        {"btn_close_red", Kind::None, 0, Mark::None, ""},
        {"icon_mail", Kind::None, 0, Mark::None, ""},
    };
    for (const auto& c : cases) {
        const BoardSpriteName info = BoardSpriteName::Parse(c.name);
        EXPECT_EQ(info.kind, c.kind) << c.name;
        EXPECT_EQ(info.colour, c.colour) << c.name;
        EXPECT_EQ(info.mark, c.mark) << c.name;
        // The empty labels in the piece rows are only fillers and are not compared.
        if (c.kind != Kind::Piece) {
            EXPECT_EQ(info.label, c.label) << c.name;
        }
    }
    EXPECT_EQ(BoardSpriteName::Parse("item_02").tint, Color::FromBytes(250, 209, 36));
    // Floor names ending in 0 and 1 differ in this flag, which lets neighbouring tiles be told
    // apart.
    EXPECT_NE(BoardSpriteName::Parse("panel_default_0").alternate,
              BoardSpriteName::Parse("panel_default_1").alternate);
}

// The names the board gives its pieces read back as the piece that was named.
TEST(BoardSpriteNameTest, PieceNamesReadBackAsTheirPiece) {
    const struct {
        ItemType type;
        Mark mark;
    } kinds[] = {{ItemType::Normal, Mark::None},    {ItemType::Line_X, Mark::LineX},
                 {ItemType::Line_Y, Mark::LineY},   {ItemType::Line_C, Mark::Cross},
                 {ItemType::Bomb, Mark::Bomb},      {ItemType::Butterfly, Mark::Butterfly},
                 {ItemType::Rainbow, Mark::Rainbow}};
    for (const auto& k : kinds)
        for (int colour = 1; colour <= 6; ++colour) {
            const std::string name = BoardSpriteName::OfPiece(k.type, colour);
            const BoardSpriteName info = BoardSpriteName::Parse(name);
            EXPECT_EQ(info.kind, Kind::Piece) << name;
            EXPECT_EQ(info.mark, k.mark) << name;
            // Rainbow has no colour of its own, so whichever of the six is passed in, the name
            // reads back as 0.
            EXPECT_EQ(info.colour, k.mark == Mark::Rainbow ? 0 : colour) << name;
        }
    EXPECT_EQ(BoardSpriteName::OfPiece(ItemType::Line_X, 3), "item_03_Line_X");
    // Types that do not follow the piece pattern give an empty name, so callers have to expect
    // one.
    EXPECT_EQ(BoardSpriteName::OfPiece(ItemType::Donut, 3), "");
}

class BoardArtTest : public ::testing::Test {
protected:
    BoardArtTest() { BoardArt::Register(art_); }

    Picture Draw(const std::string& name) {
        const engine::PlaceholderImage image = art_.Draw(name);
        EXPECT_NE(image.surface, nullptr) << name;
        return Picture(*image.surface);
    }

    // Built without a text renderer, so the differences measured in these tests come from shapes
    // and colours, not from lettering.
    PlaceholderArt art_{nullptr};
};

TEST_F(BoardArtTest, TheSixPiecesDifferInShapeAndColour) {
    std::vector<Picture> pieces;
    for (int colour = 1; colour <= 6; ++colour)
        pieces.push_back(Draw("item_0" + std::to_string(colour)));
    for (int i = 0; i < 6; ++i) {
        // Each reads as its own colour: nearer to it than to any other piece colour.
        const Color middle = test_support::MiddleColour(pieces[i]);
        for (int j = 0; j < 6; ++j) {
            if (j == i) continue;
            // Colour numbers start at 1 while the vector starts at 0, hence the + 1. A piece is
            // compared with each of the five other colours.
            EXPECT_LT(test_support::HueDistance(middle, BoardSpriteName::PieceColor(i + 1)),
                      test_support::HueDistance(middle, BoardSpriteName::PieceColor(j + 1)))
                << "colour " << i + 1 << " against " << j + 1;
        }
        // And has its own outline, for players who cannot tell the colours apart.
        for (int j = i + 1; j < 6; ++j)
            EXPECT_GT(test_support::SilhouetteDifference(pieces[i], pieces[j]), 0.04)
                << "colours " << i + 1 << " and " << j + 1;
    }
}

TEST_F(BoardArtTest, SpecialPiecesCarryVisibleMarks) {
    // The first entry is the plain piece of colour 3, and the next five share that colour. Their
    // differences must therefore come from the mark or the shape, not the hue.
    const char* names[] = {"item_03",      "item_03_Line_X",     "item_03_Line_Y", "item_03_Line_C",
                           "item_03_Bomb", "item_butterfly3_01", "item_rainbow"};
    std::vector<Picture> pictures;
    for (const char* name : names) pictures.push_back(Draw(name));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(test_support::MeanPixelDifference(pictures[i], pictures[j]), 0.02)
                << names[i] << " vs " << names[j];
}

TEST_F(BoardArtTest, ButterflyFramesBeatItsWings) {
    // Frame numbers beyond the animation wrap round, so 12 reads as frame 2, and a name without a
    // number gives frame 0.
    EXPECT_EQ(BoardSpriteName::Parse("item_butterfly2_12").frame, 2);
    EXPECT_EQ(BoardSpriteName::Parse("item_butterfly2").frame, 0);
    EXPECT_GT(
        test_support::MeanPixelDifference(Draw("item_butterfly2_00"), Draw("item_butterfly2_02")),
        0.02);
}

TEST_F(BoardArtTest, BoardNamesGetTheBoardsPicturesAndOthersTheCommonOnes) {
    EXPECT_EQ(Draw("panel_bread_01").width, 96);  // a gimmick tile, not the larger common tile
    EXPECT_EQ(Draw("item_donut").width, 96);
    EXPECT_TRUE(art_.Draw("item_01").border.IsZero());
    EXPECT_EQ(Draw("btn_ok").width, 240);
    // An empty result is how BoardArt declines a name; the common art then supplies the picture,
    // 240 wide for this button.
    EXPECT_EQ(BoardArt::Draw("btn_ok", art_), std::nullopt);
}

// Board names without a picture of their own show their name.
TEST(BoardArtLabelTest, UnknownTilesAndIconsCarryText) {
    // Declared before the art that points to its text renderer, so it is destroyed after it.
    const test_support::HeadlessText headless;
    ASSERT_NE(headless.text, nullptr);
    PlaceholderArt plain(nullptr);
    PlaceholderArt labelled(headless.text.get());
    BoardArt::Register(plain);
    BoardArt::Register(labelled);
    // One name for each route to a label: a panel tile, an item icon and a mission icon.
    for (const char* name : {"panel_sugar_01", "item_sugar", "Mission_X"}) {
        const Picture without(*plain.Draw(name).surface);
        const Picture with(*labelled.Draw(name).surface);
        // Both pictures share the same name and differ only in having a text renderer, so the
        // difference is the label. The threshold is lower than for marks, 0.005 against 0.02, as
        // lettering covers few pixels.
        EXPECT_GT(test_support::MeanPixelDifference(without, with), 0.005) << name;
    }
}

}  // namespace
