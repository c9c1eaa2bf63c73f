/*
 * Exercises how the PVP client comes into being and stays unique. The fixture registers the PVP
 * side with the shell; after that, EnsureClient or PVP_Manager::Instance either finds the one
 * existing client or makes one on an object named PVP_Manager.
 */
#include <gtest/gtest.h>

#include "../shell/ShellTestSupport.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "pvp/PVP_Manager.h"
#include "pvp/PvpShell.h"
#include "shell/ports/ShellPorts.h"

namespace {

class PvpClientTest : public shell_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A scene whose builder does nothing, so whatever is found after loading it was carried
        // over.
        engine::SceneManager::Register("Empty", [] {});
        RegisterPvpWithShell();
    }
};

TEST_F(PvpClientTest, TheRootMakesOneClientThatOutlivesSceneLoads) {
    engine::Port<PvpPort>::Get()->EnsureClient();
    engine::Port<PvpPort>::Get()->EnsureClient();
    PVP_Manager* client = PVP_Manager::Instance();
    engine::GameObject* object = engine::GameObject::Find("PVP_Manager");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<PVP_Manager>(), client);

    engine::SceneManager::LoadScene("Empty");
    Frames(2);
    // Comparing with the pointers taken before the load tells survival apart from a replacement of
    // the same name.
    EXPECT_EQ(PVP_Manager::Instance(), client);
    EXPECT_EQ(engine::GameObject::Find("PVP_Manager"), object);
}

TEST_F(PvpClientTest, AClientPlacedInTheSceneIsFound) {
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<PVP_Manager>();
    engine::Port<PvpPort>::Get()->EnsureClient();
    EXPECT_EQ(PVP_Manager::Instance(), placed);
    // No object of the default name exists, so EnsureClient adopted the placed client instead of
    // adding a second.
    EXPECT_EQ(engine::GameObject::Find("PVP_Manager"), nullptr);
}

TEST_F(PvpClientTest, SeveralClientsAreAllDestroyedForANewOne) {
    engine::GameObject::Create("First")->AddComponent<PVP_Manager>();
    engine::GameObject::Create("Second")->AddComponent<PVP_Manager>();
    shell_test::LoggedLines log;
    PVP_Manager* client = PVP_Manager::Instance();
    EXPECT_TRUE(log.Contains("Multiple Manager Found. Destory All."));
    // The lookups wait one frame, so the old objects need not be gone the moment Instance returns.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("First"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    EXPECT_EQ(PVP_Manager::Instance(), client);
    EXPECT_EQ(engine::GameObject::Find("PVP_Manager")->GetComponent<PVP_Manager>(), client);
}

}  // namespace
