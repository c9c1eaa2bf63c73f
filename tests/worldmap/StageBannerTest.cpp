/*
 * Checks the cross-promotion banner on the stage cells: where it shows, which picture it has, what
 * a tap opens and how an entry is drawn. The stage manager stores the index of the drawn entry,
 * and the tests compare the banner and the recorded advert calls with that index.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "WorldMapFixture.h"
#include "engine/base/Random.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

namespace {

using worldmap_test::WorldMapFixture;

class StageBannerTest : public WorldMapFixture {
protected:
    // Gives null both when no cell shows the stage and when the cell has no banner, so callers
    // check it first.
    static engine::GameObject* Banner(int stageNumber) {
        ScrollStageItem* cell = Cell(stageNumber);
        return cell != nullptr ? cell->_ADBanner : nullptr;
    }
};

TEST_F(StageBannerTest, OnlyTheNewestCellShowsTheBannerOfItsDrawnEntry) {
    // Index 5 makes stage 6 the newest; its neighbours have a banner object too, but an inactive
    // one.
    BootToWorldMap(5);
    for (int stage : {4, 5, 7, 8}) {
        SCOPED_TRACE(stage);
        ASSERT_NE(Banner(stage), nullptr);
        EXPECT_FALSE(Banner(stage)->activeSelf());
    }
    engine::GameObject* banner = Banner(6);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->activeSelf());
    const int entry = Stages()._ADBannerSpriteNameindex;
    ASSERT_GE(entry, 0);
    ASSERT_LT(entry, 4);
    const std::string& sprite = adverts_.promotions[static_cast<std::size_t>(entry)];
    EXPECT_EQ(banner->GetComponent<engine::UISprite>()->spriteName(), sprite);
    EXPECT_EQ(banner->GetComponent<engine::UIButton>()->normalSprite(), sprite);
}

TEST_F(StageBannerTest, TappingTheBannerOpensTheEntryItShows) {
    BootToWorldMap(5);
    ASSERT_NE(Banner(6), nullptr);
    ASSERT_TRUE(engine::InputDriver::Tap(*Banner(6)));
    Frames(1);
    ASSERT_EQ(adverts_.promotionsShown.size(), 1u);
    EXPECT_EQ(adverts_.promotionsShown[0], Stages()._ADBannerSpriteNameindex);
    // The banner is its own button: the stage under it does not start.
    EXPECT_TRUE(match_->started.empty());
}

// The gameplay generator's state is compared before and after, so the draws must come from another
// source. With four evenly drawn entries, 200 draws miss one with a chance far below one in a
// billion.
TEST_F(StageBannerTest, EntriesAreDrawnEvenlyWithoutTouchingTheGameplayDraws) {
    BootToWorldMap(5);
    engine::Random::InitState(7);
    const engine::Random::State before = engine::Random::GetState();
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        const std::string sprite = Stages().GetRandomADBannerSpriteName();
        EXPECT_EQ(sprite,
                  adverts_.promotions[static_cast<std::size_t>(Stages()._ADBannerSpriteNameindex)]);
        drawn.insert(sprite);
    }
    EXPECT_EQ(drawn.size(), adverts_.promotions.size());
    EXPECT_EQ(engine::Random::GetState(), before);
}

TEST_F(StageBannerTest, WithoutCrossPromotionEntriesTheBannerHasNoSprite) {
    // Emptied before the boot, so the map also has to load without entries.
    adverts_.promotions.clear();
    BootToWorldMap(5);
    EXPECT_EQ(Stages().GetRandomADBannerSpriteName(), "");
}

}  // namespace
