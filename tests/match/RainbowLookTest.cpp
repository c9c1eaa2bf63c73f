/*
 * Checks how a rainbow piece is drawn: its turning speed at rest and charged, the glow behind it,
 * and the upright pose of the next piece on the same cell. The piece is painted into the stage
 * before `Start`, then the tests step the engine and read the cell object's "Item" and "Glow"
 * children. Those change on an engine step, so each change to the piece is followed by one before
 * the view is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BoardSceneFixture.h"
#include "board/items/RainbowItem.h"
#include "engine/core/GameObject.h"
#include "engine/view/SpriteRenderer.h"

namespace {

// The rainbow piece turns on its cell; charged, it turns fast with a glow behind it.
class RainbowLookTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        Paint(4, 4, ColorType::None, ItemType::Rainbow);
    }

    engine::GameObject* Child(const char* name) {
        return runner->View()->CellObject(At(4, 4))->FindChild(name);
    }
    float Turn() { return Child("Item")->transform().localRotation(); }
    // Degrees turned over `frames` frames, the wrap at 360 undone.
    float TurnOver(int frames) {
        // A turn from 350 to 20 degrees gives 20 - 350 + 360 = 30. Whole turns are lost, so the
        // span must stay under 360 degrees: charged, 30 frames would read as 0, which is why the
        // test measures only 6.
        const float from = Turn();
        for (int i = 0; i < frames; ++i) engine::Engine::Step();
        return std::fmod(Turn() - from + 360.0f, 360.0f);
    }
    bool Glowing() { return Child("Glow")->GetComponent<engine::SpriteRenderer>()->enabled(); }
};

TEST_F(RainbowLookTest, SpinsSlowlyAtRestAndFastWithItsGlowWhileCharged) {
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    auto* rainbow = dynamic_cast<RainbowItem*>(At(4, 4)->m_Item.get());
    ASSERT_NE(rainbow, nullptr);
    EXPECT_NEAR(TurnOver(30), 30.0f, 1.0f) << "60 degrees a second at rest";
    EXPECT_FALSE(Glowing());

    rainbow->SetThunder();
    EXPECT_NEAR(TurnOver(6), 72.0f, 1.0f) << "720 degrees a second charged";
    EXPECT_TRUE(Glowing());

    rainbow->offBrustEffect();
    engine::Engine::Step();
    EXPECT_FALSE(Glowing());
}

TEST_F(RainbowLookTest, OtherPiecesOnAPooledCellStandUpright) {
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    TurnOver(10);
    ASSERT_NE(Turn(), 0.0f);
    // The new piece takes over a cell whose sprite was left turned, so the view has to reset the
    // angle.
    At(4, 4)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    engine::Engine::Step();
    EXPECT_EQ(Turn(), 0.0f);
    EXPECT_FALSE(Glowing());
}

}  // namespace
