/*
 * Checks that loading the game scene builds the ability and effect managers over the match of that
 * same load, and that the ports answer with those objects. The scene and both sets of parts are
 * registered once, then the scene is loaded twice and the instances compared after each load. A
 * final engine reset must leave the ports empty.
 */
#include <gtest/gtest.h>

#include "../shell/ShellTestSupport.h"
#include "TestPorts.h"
#include "abilities/AbilitiesShell.h"
#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "board/ports/IAbilityRunner.h"
#include "board/ports/IMissionSink.h"
#include "board/spawn/IFoodSpawner.h"
#include "engine/core/SceneManager.h"
#include "match/MatchRunner.h"
#include "match/MatchShell.h"
#include "match/mission/MissionSink.h"
#include "shell/ShellScenes.h"
#include "shell/ports/ShellPorts.h"

namespace {

class AbilitiesShellTest : public shell_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        test_support::RegisterForTest<PlatformPort>(platform_);
    }
    void TearDown() override {
        ClearThreematchParts();
        EngineTest::TearDown();
    }

    test_support::IdlePlatform platform_;
};

TEST_F(AbilitiesShellTest, GameSceneGetsBothManagersOverItsBoard) {
    RegisterShellScenes();
    RegisterMatchWithShell();
    RegisterAbilitiesWithShell();
    // The second pass is the telling one: a manager or port still bound to the first load's
    // objects would fail the comparisons below.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        engine::SceneManager::LoadScene("Threematch");
        Frames(2);
        ASSERT_NE(MatchRunner::Instance, nullptr);
        ASSERT_NE(AbilityManager::Instance, nullptr);
        EXPECT_NE(EffectManager::Instance, nullptr);
        EXPECT_EQ(AbilityManager::Instance->m_MatchMgr, &MatchRunner::Instance->Match());
        EXPECT_EQ(AbilityManager::Instance->m_EffectMgr, EffectManager::Instance);
        // The objects of the scene now loaded, never those of the scene before.
        EXPECT_EQ(engine::Port<IAbilityRunner>::Get(), AbilityManager::Instance);
        EXPECT_EQ(engine::Port<MatchPort>::Get(), MatchRunner::Instance);
        EXPECT_EQ(engine::Port<IMissionSink>::Get(), &MatchRunner::Instance->Sink());
    }
    // Resetting inside the test lets the port checks run before TearDown could clear anything for
    // them.
    engine::Engine::Reset();
    // Nothing of the gone scene stays registered.
    EXPECT_FALSE(engine::Port<IAbilityRunner>::IsRegistered());
    EXPECT_FALSE(engine::Port<MatchPort>::IsRegistered());
    EXPECT_FALSE(engine::Port<IMissionSink>::IsRegistered());
    EXPECT_FALSE(engine::Port<IFoodSpawner>::IsRegistered());
}

}  // namespace
