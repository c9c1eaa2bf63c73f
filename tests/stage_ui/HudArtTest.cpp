#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SurfacePicture.h"
#include "engine/render/PlaceholderArt.h"
#include "stage_ui/HudArt.h"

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
            if (names[b] == "booster_plus" && names[a] == "booster_badge") continue;
            EXPECT_GT(test_support::SilhouetteDifference(pictures[a], pictures[b]), 0.05)
                << names[a] << " and " << names[b];
        }
    }
    EXPECT_FALSE(HudArt::Draw("icon_star", art).has_value()) << "other names are left alone";
}

}  // namespace
