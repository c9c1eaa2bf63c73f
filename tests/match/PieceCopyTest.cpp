#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BoardSceneFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/view/SpriteRenderer.h"

namespace {

// The flying copies the board view shows when a shape merges into its special piece or the
// jelly monster eats it.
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

}  // namespace
