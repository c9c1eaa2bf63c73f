#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BoardSceneFixture.h"
#include "board/panels/OrvaneTreePanel.h"
#include "board/view/BoardSpriteName.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/view/SpriteRenderer.h"

namespace {

// The flying copies the board view shows when a shape merges into its special piece, the
// jelly monster eats it, or a gimmick throws it (a key to its cage, a tree's fruit).
class PieceCopyTest : public BoardSceneFixture {
protected:
    std::vector<engine::GameObject*> LiveCopies() {
        std::vector<engine::GameObject*> live;
        const ObjectPool::Pool* pool = ObjectPool::Instance->Find(BoardView::kCopyName);
        if (pool == nullptr) return live;
        for (const auto& ref : *pool) {
            if (engine::GameObject* copy = ref.get(); copy != nullptr && copy->activeSelf()) {
                live.push_back(copy);
            }
        }
        return live;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step();
    }

    static bool Near(engine::Vector3 a, engine::Vector3 b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f &&
               std::abs(a.z - b.z) < 1e-3f;
    }

    static std::string SpriteOf(engine::GameObject& copy) {
        return copy.FindChild("Sprite")->GetComponent<engine::SpriteRenderer>()->spriteName();
    }

    // The copy flies one unit in front of the board.
    static bool Over(engine::GameObject& copy, const Board& cell) {
        engine::Vector3 front = cell.GetBoardPos();
        front.z -= 1.0f;
        return Near(copy.transform().localPosition(), front);
    }

    // Steps until the view shows copies; those copies.
    std::vector<engine::GameObject*> FramesUntilCopies(int maxFrames = 90) {
        for (int i = 0; i < maxFrames && LiveCopies().empty(); ++i) Frames(1);
        return LiveCopies();
    }

    // A copy flying at an even pace from `start` was last seen at `last`, within one frame's
    // step of the front of `cell`.
    static bool Close(engine::Vector3 last, engine::Vector3 start, const Board& cell) {
        engine::Vector3 front = cell.GetBoardPos();
        front.z -= 1.0f;
        const float step = Length(front - start) / 40.0f + 1e-3f;
        return Length(front - last) <= step;
    }
    static float Length(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

    // Steps until the copy that flew off from `start` goes back to the pool: it ended its
    // flight over `cell`.
    bool LandsOn(engine::GameObject& copy, engine::Vector3 start, const Board& cell,
                 int maxFrames = 120) {
        engine::Vector3 last = start;
        for (int i = 0; i < maxFrames && copy.activeSelf(); ++i) {
            last = copy.transform().localPosition();
            Frames(1);
        }
        return !copy.activeSelf() && Close(last, start, cell);
    }

    // A red run on the top row whose last piece is a key; the cage lies at (6, 6).
    void ArrangeKeyAndCage() {
        Paint(0, 0, ColorType::RED);
        Paint(1, 0, ColorType::RED);
        Paint(2, 0, ColorType::RED, ItemType::Key);
        AddPanel(6, 6, PanelType::Bottle_Cage, 1);
    }

    // A tree on the four cells from (0, 4), one fruit short of its throw.
    OrvaneTreePanel* TreeReadyToThrow() {
        stage.OrvaneTreeItem = {ItemType::Bomb, ItemType::Bomb, ItemType::Bomb, ItemType::Bomb};
        stage.OrvaneTreeItemColor = {ColorType::RED, ColorType::RED, ColorType::RED,
                                     ColorType::RED};
        AddPanel(0, 4, PanelType::OrvaneTree_A, 1);
        AddPanel(1, 4, PanelType::OrvaneTree_B, 1);
        AddPanel(0, 5, PanelType::OrvaneTree_C, 1);
        AddPanel(1, 5, PanelType::OrvaneTree_D, 1);
        Start();
        EXPECT_TRUE(RunUntilWaiting());
        auto* tree = At(0, 4)->GetPanel<OrvaneTreePanel>();
        if (tree != nullptr) tree->OrvaneCnt = OrvaneTreePanel::kFruits - 1;
        return tree;
    }
};

TEST_F(PieceCopyTest, MergedPiecesFlyAsCopiesIntoTheOriginAndGoBack) {
    // A column of four makes a line piece at its flagged origin.
    for (int y : {2, 3, 4, 5}) Paint(6, y, ColorType::RED);
    Start();
    const std::vector<engine::GameObject*> copies = LiveCopies();
    ASSERT_EQ(copies.size(), 4u) << "one copy for every merged piece, the origin's too";
    for (engine::GameObject* copy : copies) {
        EXPECT_EQ(copy->transform().localPosition().z, -1.0f) << "in front of the board";
        EXPECT_EQ(copy->FindChild("Sprite")->GetComponent<engine::SpriteRenderer>()->spriteName(),
                  BoardView::ItemSpriteName(*At(6, 2)));
    }
    // By 0.35 s every copy has reached the origin, the first flagged cell of the column.
    Frames(20);
    ASSERT_EQ(LiveCopies().size(), 4u);
    engine::Vector3 origin = At(6, 2)->GetBoardPos();
    origin.z -= 1.0f;
    for (engine::GameObject* copy : copies) {
        EXPECT_TRUE(Near(copy->transform().localPosition(), origin));
        EXPECT_NEAR(copy->transform().localScale().x, 1.0f, 1e-3f);
    }
    Frames(12);
    EXPECT_TRUE(LiveCopies().empty()) << "back in the pool after 0.5 s";
}

TEST_F(PieceCopyTest, EatenPiecesFlyIntoTheMonsterAndShrink) {
    Paint(0, 0, ColorType::RED);
    Paint(1, 0, ColorType::RED);
    Paint(2, 0, ColorType::RED, ItemType::JellyMon);
    Start();
    const std::vector<engine::GameObject*> copies = LiveCopies();
    ASSERT_EQ(copies.size(), 2u) << "the monster itself is not copied";
    Frames(26);
    for (engine::GameObject* copy : copies) {
        EXPECT_TRUE(Near(copy->transform().localPosition(), At(2, 0)->GetBoardPos()));
        EXPECT_NEAR(copy->transform().localScale().x, 0.5f, 1e-3f);
    }
    Frames(12);
    EXPECT_TRUE(LiveCopies().empty());
}

TEST_F(PieceCopyTest, RestartReturnsCopiesInFlight) {
    for (int y : {2, 3, 4, 5}) Paint(6, y, ColorType::RED);
    Start();
    ASSERT_FALSE(LiveCopies().empty());
    Frames(5);
    for (int y : {2, 3, 4, 5}) Paint(6, y, TestStages::BaseColour(6, y));
    runner->StartGame(stage);
    EXPECT_TRUE(LiveCopies().empty());
    Frames(40);
    EXPECT_TRUE(LiveCopies().empty());
}

TEST_F(PieceCopyTest, KeyFliesFromItsCellToTheCageWhichOpensWhenItLands) {
    ArrangeKeyAndCage();
    Start();
    const std::vector<engine::GameObject*> copies = FramesUntilCopies();
    // The run's plain pieces fly nowhere; the key's copy heads for the cage.
    ASSERT_EQ(copies.size(), 1u);
    engine::GameObject& key = *copies.front();
    EXPECT_EQ(SpriteOf(key), "item_key_1");
    EXPECT_TRUE(Over(key, *At(2, 0)));
    const engine::Vector3 start = key.transform().localPosition();
    // Half way the copy has swollen, and the cage waits for it.
    Frames(21);
    EXPECT_GT(key.transform().localScale().x, 1.3f);
    ASSERT_NE(At(6, 6)->GetPanel(PanelType::Bottle_Cage), nullptr);
    EXPECT_TRUE(LandsOn(key, start, *At(6, 6)));
    Frames(30);
    EXPECT_EQ(At(6, 6)->GetPanel(PanelType::Bottle_Cage), nullptr);
}

TEST_F(PieceCopyTest, RestartDuringAKeyFlightDropsTheCopyAndTheCageStaysShut) {
    ArrangeKeyAndCage();
    Start();
    ASSERT_EQ(FramesUntilCopies().size(), 1u);
    Frames(10);
    // The new stage's cage stands over a piece with no run to set a key off.
    Paint(2, 0, TestStages::BaseColour(2, 0));
    runner->StartGame(stage);
    EXPECT_TRUE(LiveCopies().empty());
    const Panel* cage = At(6, 6)->GetPanel(PanelType::Bottle_Cage);
    ASSERT_NE(cage, nullptr);
    Frames(60);
    EXPECT_TRUE(LiveCopies().empty());
    EXPECT_EQ(At(6, 6)->GetPanel(PanelType::Bottle_Cage), cage);
    EXPECT_EQ(cage->Defence, 1);
    EXPECT_EQ(At(6, 6)->m_PanelBrusting_Ctn, 0);
}

TEST_F(PieceCopyTest, TreeThrowsEachFruitFromItsCanopyOntoItsTarget) {
    ASSERT_NE(TreeReadyToThrow(), nullptr);
    At(0, 4)->PanelBrust(nullptr);
    const std::vector<engine::GameObject*> fruits = FramesUntilCopies();
    ASSERT_EQ(fruits.size(), static_cast<std::size_t>(OrvaneTreePanel::kFruits));
    std::vector<Board*> targets;
    for (Board* bd : mgr().m_ListBoard) {
        if (bd->m_ItemBrusting && bd->m_DropAnim) targets.push_back(bd);
    }
    ASSERT_EQ(targets.size(), fruits.size());
    const engine::Vector3 head = At(0, 4)->GetBoardPos();
    for (engine::GameObject* fruit : fruits) {
        EXPECT_EQ(SpriteOf(*fruit), BoardSpriteName::OfPiece(ItemType::Bomb, 1));
        // Every fruit leaves from within the tree's square.
        const engine::Vector3 at = fruit->transform().localPosition();
        EXPECT_GT(at.x, head.x);
        EXPECT_LT(at.x, head.x + 0.72f);
        EXPECT_LT(at.y, head.y);
        EXPECT_GT(at.y, head.y - 0.72f);
    }
    // Each copy ends over a target of its own, which then holds the thrown piece.
    std::vector<engine::Vector3> before;
    for (engine::GameObject* fruit : fruits) before.push_back(fruit->transform().localPosition());
    std::vector<engine::Vector3> last = before;
    for (int frame = 0; frame < 120 && !LiveCopies().empty(); ++frame) {
        for (std::size_t i = 0; i < fruits.size(); ++i) {
            if (fruits[i]->activeSelf()) last[i] = fruits[i]->transform().localPosition();
        }
        Frames(1);
    }
    ASSERT_TRUE(LiveCopies().empty());
    int reached = 0;
    for (std::size_t i = 0; i < fruits.size(); ++i) {
        for (const Board* bd : targets) reached += Close(last[i], before[i], *bd) ? 1 : 0;
    }
    EXPECT_EQ(reached, static_cast<int>(targets.size()));
    for (const Board* bd : targets) {
        ASSERT_TRUE(bd->m_Item);
        EXPECT_EQ(bd->m_Item->m_ItemType, ItemType::Bomb);
        EXPECT_FALSE(bd->m_ItemBrusting);
    }
}

TEST_F(PieceCopyTest, RestartDuringTheThrowDropsTheFruitAndLandsNothing) {
    OrvaneTreePanel* tree = TreeReadyToThrow();
    ASSERT_NE(tree, nullptr);
    At(0, 4)->PanelBrust(nullptr);
    ASSERT_FALSE(FramesUntilCopies().empty());
    Frames(10);
    ASSERT_FALSE(LiveCopies().empty());
    stage.OrvaneTreeItem = {ItemType::Normal, ItemType::Normal, ItemType::Normal, ItemType::Normal};
    runner->StartGame(stage);
    EXPECT_TRUE(LiveCopies().empty());
    Frames(90);
    EXPECT_TRUE(LiveCopies().empty());
    for (const Board* bd : mgr().m_ListBoard) {
        ASSERT_FALSE(bd->m_Item && bd->m_Item->m_ItemType == ItemType::Bomb)
            << "no fruit of the old stage landed on the new board";
    }
}

}  // namespace
