/*
 * Checks two looks that change during play: the count and warning on a time bomb, and the squash
 * of a food exit. Both tests set up the stage, start it and read the sprite renderers of a cell's
 * named children after stepping frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardSceneFixture.h"
#include "board/items/SwitchingListener.h"
#include "board/view/TimeBombArt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/view/SpriteRenderer.h"

namespace {

// What the board view draws for gimmicks beside their piece or panel sprite.
class GimmickLookTest : public BoardSceneFixture {
protected:
    engine::SpriteRenderer& CellSprite(int x, int y, const char* child) {
        return *runner->View()
                    ->CellObject(At(x, y))
                    ->FindChild(child)
                    ->GetComponent<engine::SpriteRenderer>();
    }
};

TEST_F(GimmickLookTest, TimeBombShowsItsCountAndWarnsFromFiveMovesLeft) {
    struct Case {
        int first;
        bool warnedBefore;
        bool warnedAfter;
    };
    // The warning depends on the count reaching 5: from 7 one move gives 6 and no warning, from 6
    // it gives 5 and the warning appears, and at 4 it is there from the start.
    const Case cases[] = {{7, false, false}, {6, false, true}, {4, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Set before Start, which hands the stage to the runner.
        stage.TimeBomb_FirstCount = c.first;
        Paint(3, 3, ColorType::RED, ItemType::TimeBomb);
        Start();
        ASSERT_TRUE(RunUntilWaiting());
        engine::Engine::Step();
        EXPECT_TRUE(CellSprite(3, 3, "Count").enabled());
        EXPECT_EQ(CellSprite(3, 3, "Count").spriteName(), TimeBombArt::CountSprite(c.first));
        EXPECT_EQ(CellSprite(3, 3, "Warning").enabled(), c.warnedBefore);
        // Counts the bomb down by one without playing a swipe; the frame after it lets the view
        // catch up.
        SwitchingListener::ApplyAll();
        engine::Engine::Step();
        EXPECT_EQ(CellSprite(3, 3, "Count").spriteName(), TimeBombArt::CountSprite(c.first - 1));
        EXPECT_EQ(CellSprite(3, 3, "Warning").enabled(), c.warnedAfter);
        // A plain piece's cell draws neither.
        EXPECT_FALSE(CellSprite(4, 3, "Count").enabled());
        EXPECT_FALSE(CellSprite(4, 3, "Warning").enabled());
    }
}

TEST_F(GimmickLookTest, FoodExitSquashesAsFoodLeavesThroughIt) {
    AddPanel(4, 8, PanelType::FoodArrive, 1);
    Paint(4, 8, ColorType::None, ItemType::Misson_Food1);
    Start();
    // The reference is kept across frames so that the same renderer is followed through the whole
    // animation.
    engine::SpriteRenderer& exit = CellSprite(4, 8, "Edge");
    EXPECT_TRUE(exit.enabled());
    EXPECT_FALSE(CellSprite(3, 8, "Edge").enabled());
    // The food's arrival flattens and widens the exit, which then comes back to rest.
    float flattest = 1.0f;
    for (int i = 0; i < 120; ++i) {
        engine::Engine::Step();
        const engine::Vector3 scale = exit.transform().localScale();
        // Height over width measures the squash apart from the overall size: 1 is the rest shape,
        // and 0.8 high by 1.2 wide gives about 0.67. The minimum is kept because the squash has
        // passed when the loop ends.
        flattest = std::min(flattest, scale.y / scale.x);
    }
    EXPECT_LT(flattest, 0.7f);
    const engine::Vector3 scale = exit.transform().localScale();
    EXPECT_NEAR(scale.y, scale.x, 1e-4f) << "back at rest";
}

}  // namespace
