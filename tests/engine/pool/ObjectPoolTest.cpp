/*
 * Drives an object pool through a headless engine, one frame at a time, and checks when copies are
 * created, reused, returned and cleaned. The engine is global state, so the fixture resets it
 * before and after a test and builds a new pool and a parent object. Tests take copies from
 * templates, advance time with Frames and then look at the copies and the pool's list. The frame
 * counts rest on 60 steps per second. The parameterised test runs the same scenario for the three
 * ways of giving a copy back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/pool/AnimatorRestore.h"
#include "engine/pool/BaseRestore.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/IColorTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

// Counts every callback, routine step and delayed call a use of a copy leaves behind.
struct Leftovers {
    int fired = 0;
};

// A colour target on a copy's child, as a sprite would be.
class Tint : public engine::Component, public engine::IColorTarget {
public:
    engine::Color color() const override { return color_; }
    void SetColor(engine::Color color) override { color_ = color; }
    // A weak handle lets a tween notice that the component is gone without keeping it alive.
    std::weak_ptr<const void> tweenLifetime() const override { return lifetime(); }

private:
    engine::Color color_ = engine::Color::white();
};

// A behaviour on a copy's child with a routine and a delayed call of its own.
class Busy : public engine::Behaviour {
public:
    Busy() {
        // Binds the name that Invoke("Ping", ...) looks up later.
        RegisterMethod("Ping", [this] { ++leftovers->fired; });
    }
    engine::Routine Co_Late() {
        co_await engine::WaitForSeconds{0.5f};
        ++leftovers->fired;
    }
    // Not owned. It must be set before the routine or Ping fires, since both dereference it.
    Leftovers* leftovers = nullptr;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test left in the engine; the objects below can be created only
        // after Init.
        engine::Engine::Reset();
        engine::Engine::Init({.headless = true});
        engine::Tweens::Install();
        pool = engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
        parent = engine::GameObject::Create("Field");
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Step();
    }

    ObjectPool* pool = nullptr;
    engine::GameObject* parent = nullptr;
    PoolTemplate piece{"Piece", nullptr};
    // The third field marks a kind that Restore_All leaves in play; Restore_Obj still takes it
    // back.
    PoolTemplate cell{"Cell", nullptr, true};
    PoolTemplate effect{"Effect", [](engine::GameObject& o) {
                            o.AddComponent<EffectRestore>()->RestoreTime = 0.5f;
                        }};
    // The components sit on a child, so a return that cleaned only the root object would be
    // caught.
    PoolTemplate busy{"Busy", [](engine::GameObject& o) {
                          engine::GameObject* body = engine::GameObject::Create("Body", &o);
                          body->AddComponent<Tint>();
                          body->AddComponent<Busy>();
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

    // A changed scale must not reach the next user: Restore sets it back to 1 and moves the copy
    // under the pool.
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
    // A template that already has a pool is refused, and the 5 copies asked for are not added to
    // the 20.
    EXPECT_FALSE(pool->CreatePool(&piece, 5));
    EXPECT_FALSE(pool->CreatePool(nullptr, 5));
    EXPECT_EQ(pool->Find("Piece")->size(), 20u);
}

TEST_F(ObjectPoolTest, ADestroyedCopyIsDroppedAtTheNextScan) {
    engine::GameObject* first = pool->GetObject(piece, parent);
    engine::GameObject::Destroy(first);
    // Gives the engine a frame to carry out the destruction before the pool looks at its list.
    Frames(1);
    engine::GameObject* replacement = pool->GetObject(piece, parent);
    EXPECT_NE(replacement, nullptr);
    // One entry means the dead copy was removed; had it stayed, the replacement would make two.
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
    pool->Restore_Obj(cell);
    for (auto* c : cells) EXPECT_FALSE(c->activeSelf());

    pool->RemovePoolDate();
    EXPECT_EQ(pool->Find("Piece"), nullptr);
    // With the pools forgotten this has nothing to return and must do no harm; the next GetObject
    // builds a pool again.
    pool->Restore_All();
    EXPECT_NE(pool->GetObject(piece, parent), nullptr);
}

TEST_F(ObjectPoolTest, RestoreComponentsReturnTheirObjectOnTime) {
    engine::GameObject* fx = pool->GetObject(effect, parent);
    // 0.5 s is 30 frames. Checking after 29 and after 31 leaves a frame of room for rounding.
    Frames(29);
    EXPECT_TRUE(fx->activeSelf());
    Frames(2);
    EXPECT_FALSE(fx->activeSelf());

    engine::GameObject* again = pool->GetObject(effect, parent);
    ASSERT_EQ(again, fx);
    auto* restore = again->GetComponent<EffectRestore>();
    restore->SetRestoreTime(2);
    Frames(60);
    // Restarts the 2 s wait. The first deadline was frame 120, only 60 frames from here, so a copy
    // still active after 119 more shows that the old wait was replaced.
    restore->SetRestoreTime(2);
    Frames(119);
    EXPECT_TRUE(again->activeSelf());
    Frames(2);
    EXPECT_FALSE(again->activeSelf());
}

TEST_F(ObjectPoolTest, AnAnimatedCopyGoesBackWhenItsStatePlayedOnceFromItsStart) {
    // The template's lambda shares this controller with the test, so changing defaultState later
    // affects the copy already made.
    auto controller = std::make_shared<engine::AnimatorController>();
    for (auto [name, length] : {std::pair{"burst", 0.5f}, std::pair{"idle", 2.0f}}) {
        engine::AnimatorState state;
        state.name = name;
        state.length = length;
        controller->states.push_back(state);
    }
    PoolTemplate animated{"Animated", [controller](engine::GameObject& o) {
                              o.AddComponent<engine::Animator>()->SetController(controller);
                              o.AddComponent<AnimatorRestore>();
                          }};
    engine::GameObject* fx = pool->GetObject(animated, parent);
    auto* restore = fx->GetComponent<AnimatorRestore>();
    // With no default state set, the first state in the list opens.
    EXPECT_EQ(restore->m_AnimStateInfo.name, "burst");
    Frames(29);
    EXPECT_TRUE(fx->activeSelf());
    Frames(2);
    EXPECT_FALSE(fx->activeSelf());

    // Taken again with another opening state: its length sets the return.
    controller->defaultState = "idle";
    engine::GameObject* again = pool->GetObject(animated, parent);
    ASSERT_EQ(again, fx);
    EXPECT_EQ(restore->m_AnimStateInfo.name, "idle");
    // Reuse must start the state from its beginning. The 2 s of "idle" then put the return at
    // frame 120.
    EXPECT_EQ(again->GetComponent<engine::Animator>()->GetCurrentStateInfo().normalizedTime, 0);
    Frames(119);
    EXPECT_TRUE(again->activeSelf());
    Frames(2);
    EXPECT_FALSE(again->activeSelf());
}

// The three ways a copy goes back to its pool.
struct ReturnPath {
    const char* name;
    // Takes the pool, the copy and the template because the three ways differ in what they need;
    // each lambda ignores the rest.
    std::function<void(ObjectPool&, engine::GameObject&, const PoolTemplate&)> giveBack;
};

// GoogleTest finds this overload by its name and prints the label in failure messages instead of
// the object's raw bytes.
void PrintTo(const ReturnPath& path, std::ostream* os) {
    *os << path.name;
}

class PooledCopyResetTest : public ObjectPoolTest,
                            public ::testing::WithParamInterface<ReturnPath> {};

TEST_P(PooledCopyResetTest, ACopyTakenAgainCarriesNothingOfItsLastUse) {
    Leftovers leftovers;
    auto count = [&leftovers] { ++leftovers.fired; };
    engine::GameObject* bystander = engine::GameObject::Create("Bystander");

    engine::GameObject* copy = pool->GetObject(busy, parent);
    engine::GameObject* body = copy->FindChild("Body");
    auto* behaviour = body->GetComponent<Busy>();
    behaviour->leftovers = &leftovers;
    // Left alone, the routine and Ping would fire after 30 frames and the tweens would complete
    // after 60, well within the frames run below. A count of 0 therefore means they were
    // cancelled, and without calling OnKill.
    behaviour->StartCoroutine(behaviour->Co_Late());
    behaviour->Invoke("Ping", 0.5f);
    engine::Tween::LocalMove(copy->transform(), {5, 0, 0}, 1).OnComplete(count).OnKill(count);
    engine::Tween::Fade(*body->GetComponent<Tint>(), 0, 1).OnComplete(count);
    // A sequence that also moves another object plays on for that one.
    engine::Sequence::Create()
        .Append(engine::Tween::LocalMove(body->transform(), {0, 3, 0}, 1))
        .Join(engine::Tween::LocalMove(bystander->transform(), {2, 0, 0}, 1));
    // Handles taken during the first use, to see which of them outlive the return.
    const engine::Ref<engine::GameObject> oldCopy(copy);
    const engine::Ref<engine::GameObject> oldBody(body);
    // 6 frames are 0.1 s: the tweens are under way and nothing has finished.
    Frames(6);
    // Recorded in mid-motion. The return stops the movement where it is, so these values must
    // still hold after the copy has been reused for 90 frames.
    const engine::Vector3 rootAt = copy->transform().localPosition();
    const engine::Vector3 bodyAt = body->transform().localPosition();
    const float alpha = body->GetComponent<Tint>()->color().a;

    GetParam().giveBack(*pool, *copy, busy);
    ASSERT_EQ(pool->GetObject(busy, parent), copy);
    Frames(90);

    EXPECT_EQ(leftovers.fired, 0);
    EXPECT_EQ(copy->transform().localPosition().x, rootAt.x);
    EXPECT_EQ(body->transform().localPosition().y, bodyAt.y);
    EXPECT_EQ(body->GetComponent<Tint>()->color().a, alpha);
    // The bystander belongs to no pool, so its half of the sequence must run to the end, at x = 2.
    EXPECT_EQ(bystander->transform().localPosition().x, 2);
    EXPECT_FALSE(behaviour->IsInvoking());
    // The object is the same one, but a handle from its earlier use must read as empty, so old
    // code cannot touch the new use.
    EXPECT_EQ(oldCopy.get(), nullptr);
    // Only the object handed out is renewed; handles inside it stay for its own parts.
    EXPECT_EQ(oldBody.get(), body);
    EXPECT_EQ(engine::Ref<engine::GameObject>(copy).get(), copy);
    // The pool still knows its copy and hands it out again.
    EXPECT_EQ(pool->Find("Busy")->size(), 1u);
    EXPECT_EQ(pool->Find("Busy")->front().get(), copy);
}

// The last lambda names the instances after the return path, so a failure reads as Restore,
// Restore_Obj or Restore_All instead of an index.
INSTANTIATE_TEST_SUITE_P(
    EveryReturn, PooledCopyResetTest,
    ::testing::Values(ReturnPath{"Restore", [](ObjectPool& p, engine::GameObject& c,
                                               const PoolTemplate&) { p.Restore(&c); }},
                      ReturnPath{"Restore_Obj", [](ObjectPool& p, engine::GameObject&,
                                                   const PoolTemplate& t) { p.Restore_Obj(t); }},
                      ReturnPath{"Restore_All", [](ObjectPool& p, engine::GameObject&,
                                                   const PoolTemplate&) { p.Restore_All(); }}),
    [](const ::testing::TestParamInfo<ReturnPath>& info) { return std::string(info.param.name); });

}  // namespace
