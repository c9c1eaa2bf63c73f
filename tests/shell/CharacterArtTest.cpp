/*
 * Draws the placeholder pictures for character names and compares their size, pixels and middle
 * colour, then checks which names get no character picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "SurfacePicture.h"
#include "engine/render/PlaceholderArt.h"
#include "shell/ui/CharacterArt.h"

namespace {

using test_support::SurfacePicture;

TEST(CharacterArtTest, EachCharacterHasAPortraitAndAnIconOfItsOwnColour) {
    engine::PlaceholderArt art{nullptr};
    CharacterArt::Register(art);
    const SurfacePicture first(*art.Draw("popup_character_1").surface);
    const SurfacePicture firstIcon(*art.Draw("popup_character_1_1").surface);
    const SurfacePicture second(*art.Draw("popup_character_2").surface);
    EXPECT_GT(first.width, firstIcon.width) << "the portrait is the larger picture";
    // The mean difference shows that the pictures are not the same, and the middle colour,
    // compared by its red part, that the characters differ in colour.
    EXPECT_GT(test_support::MeanPixelDifference(first, second), 0.02);
    EXPECT_NE(test_support::MiddleColour(first).r, test_support::MiddleColour(second).r);
}

TEST(CharacterArtTest, OtherNamesAreLeftToTheCommonPictures) {
    engine::PlaceholderArt art{nullptr};
    // These miss the pattern by a missing number, a letter, a zero, a suffix other than _1, a
    // minus sign or another prefix.
    for (const std::string name :
         {"popup_character_", "popup_character_x", "popup_character_0", "popup_character_1_2",
          "popup_character_-1", "popup_characters_1", "icon_character_1"}) {
        EXPECT_FALSE(CharacterArt::Draw(name, art).has_value()) << name;
    }
}

}  // namespace
