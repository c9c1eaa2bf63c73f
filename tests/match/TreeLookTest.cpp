/*
 * Checks how an item tree covering four cells is drawn, by reading the sprites of a running
 * headless scene. The whole picture hangs on the top left cell, (3, 3), while the other three
 * cells draw nothing of it. Hits are given straight to the panel with Brust, and engine frames are
 * then stepped so that the animations can move the sprites. Sizes are compared in cells, so the
 * checks do not depend on the scale of the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "BoardSceneFixture.h"
#include "board/Board.h"
#include "board/panels/OrvaneTreePanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/view/SpriteRenderer.h"

namespace {

// An item tree on (3,3) to (4,4) of a running stage scene.
class TreeLookTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        stage = TestStages::FourColoursWithAMove();
        stage.defaultSpawnLine.fill(true);
        stage.OrvaneTreeItem = {ItemType::Line_X, ItemType::Line_Y, ItemType::Bomb,
                                ItemType::Line_X};
        stage.OrvaneTreeItemColor = {ColorType::Rnd, ColorType::Rnd, ColorType::Rnd,
                                     ColorType::Rnd};
        const PanelType parts[] = {PanelType::OrvaneTree_A, PanelType::OrvaneTree_B,
                                   PanelType::OrvaneTree_C, PanelType::OrvaneTree_D};
        // Index i runs over the two by two block row by row: 0 is (3, 3), 1 is (4, 3), 2 is (3, 4)
        // and 3 is (4, 4), matching parts A to D. The cells are painted without a piece.
        for (int i = 0; i < 4; ++i) {
            AddPanel(3 + i % 2, 3 + i / 2, parts[i], 1);
            Paint(3 + i % 2, 3 + i / 2, ColorType::None, ItemType::None);
        }
    }

    // Children are present even where nothing is drawn, so callers ask enabled() and not whether
    // the child exists.
    engine::SpriteRenderer& Sprite(int x, int y, const std::string& name) {
        return *runner->View()
                    ->CellObject(At(x, y))
                    ->FindChild(name)
                    ->GetComponent<engine::SpriteRenderer>();
    }

    int FruitsShown() {
        int n = 0;
        for (int i = 0; i < OrvaneTreePanel::kFruits; ++i)
            n += Sprite(3, 3, "TreeFruit_" + std::to_string(i)).enabled() ? 1 : 0;
        return n;
    }

    // The sprite's drawn size in cells, against a plain cell's floor of the same picture size.
    float Cells(engine::SpriteRenderer& sprite) {
        // A floor sprite fills one cell, so the ratio of the scales is a width in cells: 2.0 for
        // the tree, 0.34 for a grown fruit.
        return sprite.transform().localScale().x / Sprite(0, 0, "Floor").transform().localScale().x;
    }
};

TEST_F(TreeLookTest, OneTreeIsDrawnOverItsFourCells) {
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    engine::SpriteRenderer& tree = Sprite(3, 3, "Tree");
    ASSERT_TRUE(tree.enabled());
    EXPECT_EQ(tree.spriteName(), "panel_orvanetree");
    EXPECT_NEAR(Cells(tree), 2.0f, 0.01f);
    // Centred where the four cells meet.
    const engine::Vector3 middle =
        (At(3, 3)->GetBoardPos() + At(4, 4)->GetBoardPos()) * 0.5f - At(3, 3)->GetBoardPos();
    // The sprite's position is relative to the cell it hangs on, so the middle is taken as an
    // offset from (3, 3).
    EXPECT_NEAR(tree.transform().localPosition().x, middle.x, 0.001f);
    EXPECT_NEAR(tree.transform().localPosition().y, middle.y, 0.001f);
    for (const auto& [x, y] : {std::pair{4, 3}, std::pair{3, 4}, std::pair{4, 4}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_FALSE(Sprite(x, y, "Panel").enabled());
        EXPECT_FALSE(Sprite(x, y, "Tree").enabled());
    }
}

TEST_F(TreeLookTest, FruitsShowOnePerHitAndGoWithTheThrowBurst) {
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    auto* tree = At(3, 3)->GetPanel<OrvaneTreePanel>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(FruitsShown(), 0);
    // Stops one short of kFruits, since the hit that would add the last fruit sets off the throw
    // instead.
    for (int hits = 1; hits < OrvaneTreePanel::kFruits; ++hits) {
        SCOPED_TRACE(hits);
        tree->Brust(nullptr, nullptr);
        engine::Engine::Step();
        engine::SpriteRenderer& newest = Sprite(3, 3, "TreeFruit_" + std::to_string(hits - 1));
        ASSERT_TRUE(newest.enabled());
        // Measured one frame after the hit, while the fruit is still small; the forty frames that
        // follow let it reach full size for the comparison.
        const float growing = Cells(newest);
        for (int i = 0; i < 40; ++i) engine::Engine::Step();
        EXPECT_EQ(FruitsShown(), hits);
        EXPECT_LT(growing, Cells(newest) * 0.5f) << "a new fruit grows from nothing";
        EXPECT_NEAR(Cells(newest), 0.34f, 0.01f);
    }

    // This hit completes the count. The burst is visible for only part of the next 150 frames, so
    // the loop looks for it on every frame, and afterwards it must be gone again.
    tree->Brust(nullptr, nullptr);
    bool burst = false;
    for (int i = 0; i < 150; ++i) {
        engine::Engine::Step();
        if (Sprite(3, 3, "TreeBurst").enabled()) {
            burst = true;
            EXPECT_EQ(FruitsShown(), 0) << "the fruits are thrown as it bursts";
        }
    }
    EXPECT_TRUE(burst);
    EXPECT_FALSE(Sprite(3, 3, "TreeBurst").enabled());
    EXPECT_EQ(FruitsShown(), 0);
}

}  // namespace
