/*
 * Checks that a hole in the board hides the pieces crossing it. The set-up makes cell (4, 4) a
 * hole before the stage starts; one test asks the mask about single points, the other moves a live
 * piece and looks at its sprite.
 */
#include <gtest/gtest.h>

#include <string>

#include "BoardSceneFixture.h"
#include "board/panels/EmptyPanel.h"
#include "engine/core/GameObject.h"
#include "engine/view/SpriteRenderer.h"

namespace {

// A hole's mask hides the pieces that pass over it.
class HoleMaskTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        // Panels are stored row by row with nine to a row, so cell (4, 4) is entry 40.
        auto& cell = stage.panels[4 + 9 * 4].listinfo;
        cell.clear();
        cell.push_back({PanelType::Default_Empty, 1, 0, ""});
        Paint(4, 4, ColorType::None, ItemType::None);
    }

    bool PieceShown(int x, int y) {
        // Looks at the sprite of the cell that owns the piece, wherever the piece is drawn at the
        // moment.
        engine::GameObject* cell = runner->View()->CellObject(At(x, y));
        return cell->FindChild("Item")->GetComponent<engine::SpriteRenderer>()->enabled();
    }
};

TEST_F(HoleMaskTest, MaskCoversTheHoleCellFromItsLowerLeftCorner) {
    Start();
    const EmptyPanel* hole = At(4, 4)->GetPanel<EmptyPanel>();
    ASSERT_NE(hole, nullptr);
    struct Case {
        const char* name;
        float x, y;  // relative to the cell's centre
        bool covered;
    };
    // The left and lower edges belong to the mask and the right edge does not: -0.36 is covered,
    // 0.36 is not.
    const Case cases[] = {
        {"centre", 0, 0, true},
        {"lower-left corner", -0.36f, -0.36f, true},
        {"near the top", 0, 0.35f, true},
        {"right edge", 0.36f, 0, false},
        {"above the cell", 0, 0.4f, false},
        {"left of the cell", -0.4f, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hole->m_Mask.Covers({c.x, c.y, 0}), c.covered) << c.name;
    }
}

TEST_F(HoleMaskTest, PieceIsHiddenOnlyWhileOverTheHole) {
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    Item* piece = At(4, 3)->m_Item.get();
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(PieceShown(4, 3));

    const engine::Vector3 hole = At(4, 4)->GetBoardPos();
    // The piece still belongs to (4, 3) and only its position moves. An offset of 0.2 lies inside
    // the mask, and 0.5 further down lies above it.
    piece->m_Position = {hole.x, hole.y + 0.2f, hole.z};
    engine::Engine::Step();
    EXPECT_FALSE(PieceShown(4, 3)) << "passing over the hole";

    piece->m_Position = {hole.x, hole.y + 0.5f, hole.z};
    engine::Engine::Step();
    EXPECT_TRUE(PieceShown(4, 3)) << "its centre has left the hole";
    EXPECT_TRUE(PieceShown(4, 5)) << "pieces below the hole are not masked";
}

}  // namespace
