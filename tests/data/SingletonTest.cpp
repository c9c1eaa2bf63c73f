/*
 * Checks the lookup and creation path of Singleton inside a headless engine that is started before
 * each test and reset after it. Instance returns a component already in the scene, or else makes
 * an object named after the type without its namespaces. The nested Named class covers that last
 * point.
 */
#include <gtest/gtest.h>

#include "data/Singleton.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

class SoundKeeper : public Singleton<SoundKeeper> {};

namespace inner {
class Named : public Singleton<Named> {};
}  // namespace inner

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Init({.headless = true}); }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(SingletonTest, CreatesOneObjectNamedAfterTheType) {
    // The null lookup before the first Instance call shows that the object is made on demand.
    EXPECT_EQ(engine::GameObject::Find("SoundKeeper"), nullptr);
    SoundKeeper* first = SoundKeeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "SoundKeeper");
    EXPECT_EQ(SoundKeeper::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("SoundKeeper"), &first->gameObject());
    EXPECT_EQ(inner::Named::Instance()->gameObject().name(), "Named");
}

TEST_F(SingletonTest, FindsOneAlreadyInTheSceneAndReplacesADestroyedOne) {
    auto* holder = engine::GameObject::Create("Holder");
    auto* placed = holder->AddComponent<SoundKeeper>();
    EXPECT_EQ(SoundKeeper::Instance(), placed);

    engine::GameObject::Destroy(holder);
    engine::Engine::Step();
    SoundKeeper* fresh = SoundKeeper::Instance();
    ASSERT_NE(fresh, nullptr);
    // The name tells old from new: the destroyed component sat on "Holder".
    EXPECT_EQ(fresh->gameObject().name(), "SoundKeeper");
}

}  // namespace
