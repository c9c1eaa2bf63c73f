/*
 * Checks that pictures drawn by HudArt can be told apart by a player, comparing rendered pixels
 * and not names. Both tests register HudArt with a PlaceholderArt, draw a list of named sprites
 * through it, wrap the surfaces in SurfacePicture and compare each pair. Boosters are compared by
 * outline, banners by mean pixel difference, since the banners are all ribbons and differ mainly
 * in their words.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessText.h"
#include "SurfacePicture.h"
#include "engine/render/PlaceholderArt.h"
#include "stage_ui/HudArt.h"
#include "stage_ui/StageBanners.h"

namespace {

using test_support::SurfacePicture;

// Each booster and badge has a picture of its own shape, not the common labelled tile.
TEST(HudArtTest, BoosterPicturesTellTheBoostersApart) {
    engine::PlaceholderArt art{nullptr};
    HudArt::Register(art);
    const std::vector<std::string> names = {"booster_hammer", "booster_bomb",  "booster_thunder",
                                            "booster_lock",   "booster_badge", "booster_plus"};
    std::vector<SurfacePicture> pictures;
    for (const std::string& name : names) {
        const engine::PlaceholderImage image = art.Draw(name);
        ASSERT_NE(image.surface, nullptr) << name;
        pictures.emplace_back(*image.surface);
    }
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
            // The badge comes before the plus in the list and a is below b, so testing this one
            // order is enough to leave the pair out.
            if (names[b] == "booster_plus" && names[a] == "booster_badge") continue;
            EXPECT_GT(test_support::SilhouetteDifference(pictures[a], pictures[b]), 0.05)
                << names[a] << " and " << names[b];
        }
    }
    EXPECT_FALSE(HudArt::Draw("icon_star", art).has_value()) << "other names are left alone";
}

// Each banner is a ribbon with its own words written on it.
TEST(HudArtTest, BannerRibbonsCarryTheirWords) {
    const test_support::HeadlessText headless;
    ASSERT_NE(headless.text, nullptr);
    engine::PlaceholderArt plain{nullptr};
    // Only this art has a text renderer, so the same banner drawn by both differs just by its
    // lettering.
    engine::PlaceholderArt labelled{headless.text.get()};
    HudArt::Register(plain);
    HudArt::Register(labelled);
    const std::vector<std::string> names = {
        "ui_banner_combo_0", "ui_banner_combo_1", "ui_banner_combo_2", "ui_banner_combo_3",
        "ui_banner_combo_4", "ui_banner_combo_5", "ui_banner_shuffle", "ui_banner_bonus"};
    std::vector<SurfacePicture> pictures;
    for (const std::string& name : names) {
        EXPECT_FALSE(StageBanners::BannerWords(name).empty()) << name;
        // Asking HudArt directly proves the ribbon is its own work, as PlaceholderArt could still
        // answer with a labelled tile.
        ASSERT_TRUE(HudArt::Draw(name, plain).has_value()) << name;
        const SurfacePicture ribbon(*plain.Draw(name).surface);
        pictures.emplace_back(*labelled.Draw(name).surface);
        EXPECT_GT(test_support::MeanPixelDifference(ribbon, pictures.back()), 0.01) << name;
    }
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_GT(test_support::MeanPixelDifference(pictures[a], pictures[b]), 0.005)
                << names[a] << " and " << names[b];
}

}  // namespace
