#include <gtest/gtest.h>

#include "../shell/ShellTestSupport.h"
#include "abilities/AbilitiesShell.h"
#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "board/ports/IAbilityRunner.h"
#include "engine/core/SceneManager.h"
#include "match/MatchRunner.h"
#include "match/MatchShell.h"
#include "shell/ShellScenes.h"
#include "shell/ports/ShellPorts.h"

namespace {

class AbilitiesShellTest : public shell_test::EngineTest {
protected:
    void TearDown() override {
        ClearThreematchParts();
        Port<MatchPort>::Set(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(AbilitiesShellTest, GameSceneGetsBothManagersOverItsBoard) {
    RegisterShellScenes();
    RegisterMatchWithShell();
    RegisterAbilitiesWithShell();
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        engine::SceneManager::LoadScene("Threematch");
        Frames(2);
        ASSERT_NE(MatchRunner::Instance, nullptr);
        ASSERT_NE(AbilityManager::Instance, nullptr);
        EXPECT_NE(EffectManager::Instance, nullptr);
        EXPECT_EQ(AbilityManager::Instance->m_MatchMgr, &MatchRunner::Instance->Match());
        EXPECT_EQ(AbilityManager::Instance->m_EffectMgr, EffectManager::Instance);
        EXPECT_NE(IAbilityRunner::Get(), nullptr);
    }
    engine::Engine::Reset();
    // Special pieces burst as plain ones once the scene is gone.
    EXPECT_EQ(IAbilityRunner::Get(), nullptr);
}

}  // namespace
