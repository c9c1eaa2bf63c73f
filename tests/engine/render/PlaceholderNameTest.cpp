#include <gtest/gtest.h>

#include "engine/render/PlaceholderName.h"

namespace engine {
namespace {

using Kind = PlaceholderName::Kind;
using Mark = PlaceholderName::Mark;

TEST(PlaceholderNameTest, ReadsTheGamesSpriteNamePatterns) {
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
        {"count_start", Kind::Icon, 0, Mark::None, "start"},
        {"gold_02", Kind::Coin, 0, Mark::None, "G"},
        {"scoreStar2", Kind::Star, 0, Mark::None, "scoreStar2"},
        {"star_c", Kind::Star, 0, Mark::None, "star c"},
        {"Startbox", Kind::Icon, 0, Mark::None, "Startbox"},
        {"panel_bread_01", Kind::Panel, 0, Mark::None, "bread 1"},
        {"panel_lolly_cage_01", Kind::Cage, 0, Mark::None, "lolly cage 1"},
        {"panel_default_1", Kind::Floor, 0, Mark::None, "default 1"},
        {"btn_close_red", Kind::Button, 0, Mark::None, "close"},
        {"Button_Start", Kind::Button, 0, Mark::None, "Start"},
        {"popup_base_bar_green", Kind::Gauge, 0, Mark::None, "popup base bar"},
        {"gauge_fill", Kind::Gauge, 0, Mark::None, "gauge fill"},
        {"stage_backboard_2", Kind::Frame, 0, Mark::None, "stage backboard 2"},
        {"popup_character_1", Kind::Icon, 0, Mark::None, "popup character 1"},
        {"particle_glow", Kind::Glow, 0, Mark::None, "particle glow"},
        {"Theme1", Kind::Tile, 0, Mark::None, "Theme1"},
    };
    for (const auto& c : cases) {
        const PlaceholderName info = PlaceholderName::Parse(c.name);
        EXPECT_EQ(info.kind, c.kind) << c.name;
        EXPECT_EQ(info.colour, c.colour) << c.name;
        EXPECT_EQ(info.mark, c.mark) << c.name;
        if (c.kind != Kind::Piece) {
            EXPECT_EQ(info.label, c.label) << c.name;
        }
    }
}

TEST(PlaceholderNameTest, ColoursComeFromTheNameOrStayStablePerName) {
    EXPECT_EQ(PlaceholderName::Parse("item_02").tint, Color::FromBytes(250, 209, 36));
    EXPECT_EQ(PlaceholderName::Parse("btn_ok_green").tint,
              PlaceholderName::Parse("frame_green").tint);
    EXPECT_EQ(PlaceholderName::Parse("icon_mail").tint, PlaceholderName::Parse("icon_mail").tint);
    EXPECT_NE(PlaceholderName::Parse("icon_mail").tint, PlaceholderName::Parse("icon_shop").tint);
    EXPECT_NE(PlaceholderName::Parse("panel_default_0").alternate,
              PlaceholderName::Parse("panel_default_1").alternate);
    // An empty star slot must not look like an earned star.
    EXPECT_TRUE(PlaceholderName::Parse("star_gray").muted);
    EXPECT_FALSE(PlaceholderName::Parse("result_star_gold").muted);
}

}  // namespace
}  // namespace engine
