/*
 * Checks the sprite that the board view draws on the edge of a cell for warps and food exits.
 * Panels are added to the stage before Start, and the tests then read the renderer of the cell's
 * "Edge" child: whether it is enabled, its sprite and its offset.
 */
#include <gtest/gtest.h>

#include <string>

#include "BoardSceneFixture.h"
#include "board/MatchDefine.h"
#include "engine/core/GameObject.h"
#include "engine/view/SpriteRenderer.h"

namespace {

// Warp ends and food exits are not in a cell's panel stack; the view draws them on the edge
// pieces pass through, and nothing on other cells.
class EdgePanelViewTest : public BoardSceneFixture {
protected:
    // The pair number ties a warp entry to its exit, so both ends of one warp get the same value.
    void AddEdge(int x, int y, PanelType type, int pair) {
        stage.panels[static_cast<std::size_t>(x + 9 * y)].listinfo.push_back({type, 1, pair, ""});
    }

    const engine::SpriteRenderer* Edge(int x, int y) {
        return runner->View()
            ->CellObject(At(x, y))
            ->FindChild("Edge")
            ->GetComponent<engine::SpriteRenderer>();
    }
};

TEST_F(EdgePanelViewTest, WarpEndsAndFoodExitsStandOnTheEdgesPiecesCross) {
    AddEdge(1, 8, PanelType::Warp_In, 1);
    AddEdge(7, 0, PanelType::Warp_Out, 1);
    AddEdge(3, 8, PanelType::FoodArrive, 0);
    Start();
    const float half = MatchDefine::BoardHeight * 0.5f;
    struct Case {
        int x, y;
        const char* sprite;
        float offsetY;  // from the cell's centre; pieces fall downward here
    };
    // Pieces leave through the lower edge, half a cell below the centre, and come out of a warp at
    // the upper edge, half a cell above.
    const Case cases[] = {
        {1, 8, "panel_warp_in", -half},
        {7, 0, "panel_warp_out", half},
        {3, 8, "panel_foodarrive", -half},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        const engine::SpriteRenderer* edge = Edge(c.x, c.y);
        ASSERT_TRUE(edge->enabled());
        EXPECT_EQ(edge->spriteName(), c.sprite);
        EXPECT_NEAR(edge->transform().localPosition().x, 0, 1e-4f);
        EXPECT_NEAR(edge->transform().localPosition().y, c.offsetY, 1e-4f);
    }
    EXPECT_FALSE(Edge(4, 4)->enabled());
    // The cell right above the warp entry stays bare.
    EXPECT_FALSE(Edge(1, 7)->enabled());
}

TEST_F(EdgePanelViewTest, ANewStageClearsTheEdgesOfTheLastOne) {
    AddEdge(2, 8, PanelType::FoodArrive, 0);
    Start();
    ASSERT_TRUE(Edge(2, 8)->enabled());
    // Takes off the panel AddEdge appended last; the second start runs on the same scene, so an
    // edge left enabled would show here.
    stage.panels[2 + 9 * 8].listinfo.pop_back();
    Start();
    EXPECT_FALSE(Edge(2, 8)->enabled());
}

}  // namespace
