/*
 * Checks how a sprite's name alone is turned into a placeholder's kind, label, tint and muted
 * flag. Parse gives these together, while TintOf and Label are also called directly to try a
 * caller's own colour words and prefix.
 */
#include <gtest/gtest.h>

#include "engine/render/PlaceholderName.h"

namespace engine {
namespace {

using Kind = PlaceholderName::Kind;

// The letters "star" alone do not make a star: count_start and Startbox stay icons, while
// scoreStar2 counts. In the label btn_close_red loses both its prefix and its colour, and 01
// becomes 1.
TEST(PlaceholderNameTest, ReadsTheCommonSpriteNamePatterns) {
    const struct {
        const char* name;
        Kind kind;
        const char* label;
    } cases[] = {
        {"icon_mail", Kind::Icon, "mail"},
        {"count_start", Kind::Icon, "start"},
        {"gold_02", Kind::Coin, "G"},
        {"scoreStar2", Kind::Star, "scoreStar2"},
        {"star_c", Kind::Star, "star c"},
        {"Startbox", Kind::Icon, "Startbox"},
        {"btn_close_red", Kind::Button, "close"},
        {"Button_Start", Kind::Button, "Start"},
        {"popup_base_bar_green", Kind::Gauge, "popup base bar"},
        {"gauge_fill", Kind::Gauge, "gauge fill"},
        {"stage_backboard_2", Kind::Frame, "stage backboard 2"},
        {"popup_character_1", Kind::Icon, "popup character 1"},
        {"particle_glow", Kind::Glow, "particle glow"},
        {"Theme1", Kind::Tile, "Theme1"},
        {"tile_bread_01", Kind::Tile, "tile bread 1"},
    };
    for (const auto& c : cases) {
        const PlaceholderName info = PlaceholderName::Parse(c.name);
        EXPECT_EQ(info.kind, c.kind) << c.name;
        EXPECT_EQ(info.label, c.label) << c.name;
    }
}

TEST(PlaceholderNameTest, ColoursComeFromTheNameOrStayStablePerName) {
    EXPECT_EQ(PlaceholderName::Parse("btn_ok_green").tint,
              PlaceholderName::Parse("frame_green").tint);
    EXPECT_EQ(PlaceholderName::Parse("icon_mail").tint, PlaceholderName::Parse("icon_mail").tint);
    // Neither name holds a colour word, so the tints have to come from the names themselves and
    // still differ.
    EXPECT_NE(PlaceholderName::Parse("icon_mail").tint, PlaceholderName::Parse("icon_shop").tint);
    // Words of the caller's own come before the common ones.
    const PlaceholderName::NamedColor extra[] = {{"mint", Color::FromBytes(1, 2, 3)}};
    EXPECT_EQ(PlaceholderName::TintOf("tile_mint_green", extra), Color::FromBytes(1, 2, 3));
    // The word that stands first in the name decides: green precedes mint here, so the caller's
    // colour is not used.
    EXPECT_EQ(PlaceholderName::TintOf("tile_green_mint", extra),
              PlaceholderName::Parse("frame_green").tint);
    // An empty star slot must not look like an earned star.
    EXPECT_TRUE(PlaceholderName::Parse("star_gray").muted);
    EXPECT_FALSE(PlaceholderName::Parse("result_star_gold").muted);
}

TEST(PlaceholderNameTest, LabelsDropTheCallersPrefixToo) {
    EXPECT_EQ(PlaceholderName::Label("thing_bread_01"), "thing bread 1");
    // The prefix is matched without regard to case.
    EXPECT_EQ(PlaceholderName::Label("thing_bread_01", "Thing"), "bread 1");
    // A name that is nothing but the prefix keeps it, so that the label is not empty.
    EXPECT_EQ(PlaceholderName::Label("thing", "thing"), "thing");
}

}  // namespace
}  // namespace engine
