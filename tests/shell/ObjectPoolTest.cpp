/*
 * Checks how ObjectPool hands out, takes back and forgets copies made from templates. A pool keeps
 * one list per template name, reuses an inactive copy when there is one and grows otherwise. Board
 * cells are told apart by a predicate the fixture installs, and they survive Restore_All. The last
 * test lets EffectRestore return its object by itself after a set time.
 */
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "engine/core/Transform.h"
#include "shell/pool/BaseRestore.h"
#include "shell/pool/ObjectPool.h"

namespace {

// Marks the copies of the cell template, as the board's cell component would.
struct CellMark : engine::Behaviour {};

class ObjectPoolTest : public shell_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pool = engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
        parent = engine::GameObject::Create("Field");
        // The predicate is static and outlives the pool, so TearDown clears it.
        ObjectPool::SetBoardCellTest(
            [](const engine::GameObject& o) { return o.GetComponent<CellMark>() != nullptr; });
    }
    void TearDown() override {
        ObjectPool::SetBoardCellTest(nullptr);
        EngineTest::TearDown();
    }

    ObjectPool* pool = nullptr;
    engine::GameObject* parent = nullptr;
    PoolTemplate piece{"Piece", nullptr};
    PoolTemplate cell{"Cell", [](engine::GameObject& o) { o.AddComponent<CellMark>(); }};
    // Half a second is 30 frames, which the timing test below relies on.
    PoolTemplate effect{"Effect", [](engine::GameObject& o) {
                            o.AddComponent<EffectRestore>()->RestoreTime = 0.5f;
                        }};
};

TEST_F(ObjectPoolTest, GrowsOnlyWhenEveryCopyIsInUse) {
    engine::GameObject* first = pool->GetObject(piece, parent);
    ASSERT_EQ(pool->Find("Piece")->size(), 1u);
    EXPECT_EQ(first->name(), "Piece");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->parent(), parent);

    engine::GameObject* second = pool->GetObject(piece, parent);
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->Find("Piece")->size(), 2u);

    // An odd scale is set on purpose, to show that Restore resets it before the copy is reused.
    first->transform().SetLocalScale({2, 2, 2});
    pool->Restore(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent(), &pool->gameObject());
    EXPECT_EQ(first->transform().localScale().x, 1);
    EXPECT_EQ(pool->GetObject(piece, parent), first);
    EXPECT_EQ(pool->Find("Piece")->size(), 2u);
}

TEST_F(ObjectPoolTest, CreatePoolMakesInactiveNamedCopiesOnce) {
    EXPECT_TRUE(pool->CreatePool(&piece, 20));
    const auto* copies = pool->Find("Piece");
    ASSERT_EQ(copies->size(), 20u);
    for (const auto& ref : *copies) {
        EXPECT_EQ(ref.get()->name(), "Piece");
        EXPECT_FALSE(ref.get()->activeSelf());
    }
    // A name that already has a pool is refused whatever the count, so the list stays at 20; a
    // null template is refused too.
    EXPECT_FALSE(pool->CreatePool(&piece, 5));
    EXPECT_FALSE(pool->CreatePool(nullptr, 5));
    EXPECT_EQ(pool->Find("Piece")->size(), 20u);
}

TEST_F(ObjectPoolTest, ADestroyedCopyIsDroppedAtTheNextScan) {
    engine::GameObject* first = pool->GetObject(piece, parent);
    engine::GameObject::Destroy(first);
    // Destruction is completed by the frame. The new copy may get the old address, so the list's
    // size is checked and not the pointer.
    Frames(1);
    engine::GameObject* replacement = pool->GetObject(piece, parent);
    EXPECT_NE(replacement, nullptr);
    EXPECT_EQ(pool->Find("Piece")->size(), 1u);
}

TEST_F(ObjectPoolTest, RestoreAllKeepsTheBoardCellsAndTakesBackTheRest) {
    std::vector<engine::GameObject*> cells, pieces;
    for (int i = 0; i < 3; ++i) cells.push_back(pool->GetObject(cell, parent));
    for (int i = 0; i < 3; ++i) pieces.push_back(pool->GetObject(piece, parent));
    pool->Restore_All();
    for (auto* c : cells) EXPECT_TRUE(c->activeSelf());
    for (auto* p : pieces) {
        EXPECT_FALSE(p->activeSelf());
        EXPECT_EQ(p->parent(), parent);  // moved only when handed out again
    }
    // Naming the template takes back its cells as well, unlike Restore_All.
    pool->Restore_Obj(cell);
    for (auto* c : cells) EXPECT_FALSE(c->activeSelf());

    // Forgets the lists; later calls must cope with that, and the next request builds a new one.
    pool->RemovePoolDate();
    EXPECT_EQ(pool->Find("Piece"), nullptr);
    pool->Restore_All();
    EXPECT_NE(pool->GetObject(piece, parent), nullptr);
}

TEST_F(ObjectPoolTest, RestoreComponentsReturnTheirObjectOnTime) {
    engine::GameObject* fx = pool->GetObject(effect, parent);
    // Brackets the 30th frame: still active after 29, back in the pool by 31.
    Frames(29);
    EXPECT_TRUE(fx->activeSelf());
    Frames(2);
    EXPECT_FALSE(fx->activeSelf());

    engine::GameObject* again = pool->GetObject(effect, parent);
    ASSERT_EQ(again, fx);
    auto* restore = again->GetComponent<EffectRestore>();
    restore->SetRestoreTime(2);
    Frames(60);
    // Setting the time again restarts the wait. Had the first two seconds gone on, the object
    // would be off 60 frames into the next 119.
    restore->SetRestoreTime(2);
    Frames(119);
    EXPECT_TRUE(again->activeSelf());
    Frames(2);
    EXPECT_FALSE(again->activeSelf());
}

}  // namespace
