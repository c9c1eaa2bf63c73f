/*
 * Checks the world map's placeholder art from two sides: each name on the list made ahead gets a
 * picture from its drawing rule, and scrolling through all stages after the load adds nothing to
 * the sprite cache.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "WorldMapFixture.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/ui/UIScrollView.h"
#include "worldmap/WorldMapArt.h"

namespace {

using worldmap_test::WorldMapFixture;

TEST(WorldMapArtTest, EveryNameTheMapMakesAheadIsOneItsRuleDraws) {
    engine::PlaceholderArt art(nullptr);
    for (std::string_view name : WorldMapArt::SpriteNames()) {
        SCOPED_TRACE(std::string(name));
        const std::optional<engine::PlaceholderImage> image = WorldMapArt::Draw(name, art);
        ASSERT_TRUE(image.has_value());
        EXPECT_NE(image->surface, nullptr);
    }
}

class MapArtLoadTest : public WorldMapFixture {
protected:
    // The art is registered before the test boots the map, because the pictures are made during
    // that load.
    void SetUp() override {
        WorldMapFixture::SetUp();
        WorldMapArt::Register(graphics_->sprites().placeholderArt());
    }
};

// The map makes its pictures while it loads: scrolling the whole list, its cells taking
// other looks as they come into view, makes none mid-scroll.
TEST_F(MapArtLoadTest, ScrollingTheWholeListMakesNoPictureTheLoadDidNot) {
    BootToWorldMap(40);
    StageItemManager& stages = Stages();
    // Positions far outside the list come back as its first and last resting places, which bound
    // the loop below.
    const float top = stages.GetSnapPosition(-1e6f);
    const float bottom = stages.GetSnapPosition(1e6f);
    const std::size_t made = graphics_->sprites().CachedCount();
    // A step of 200 is one row, so no row is skipped.
    for (float y = top; y <= bottom; y += 200) {
        engine::Vector3 at = stages.m_Scroll->transform().localPosition();
        at.y = y;
        stages.m_Scroll->MoveToLocalPosition(at);
        Frames(1);
    }
    EXPECT_EQ(graphics_->sprites().CachedCount(), made);
}

}  // namespace
