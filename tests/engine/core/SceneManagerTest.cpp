/*
 * Runs scene loads through real frames. The fixture registers two scene builders by name; a test
 * asks for one with LoadScene, runs frames with Steps and then looks at what exists. A load waits
 * for the frame to run, so a lookup made before Steps still sees the old state. levelJournal_ is
 * shared by the fixture and the Probe on "level", so it outlives that object and can still be read
 * after its destruction.
 */
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Probe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;

class SceneManagerTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        SceneManager::Register("first", [this] {
            GameObject::Create("level")->AddComponent<Probe>(&levelJournal_);
            GameObject* keeper = GameObject::Create("keeper");
            GameObject::Create("part", keeper);
            GameObject::DontDestroyOnLoad(keeper);
        });
        SceneManager::Register("second", [] { GameObject::Create("other"); });
    }

    std::vector<std::string> levelJournal_;
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    SceneManager::LoadScene("first");
    EXPECT_EQ(GameObject::Find("level"), nullptr);
    Steps(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "first");
    // Ref turns false once its object is destroyed, so the test can ask about "level" after the
    // second load without touching a dangling pointer.
    Ref<GameObject> level(GameObject::Find("level"));
    Ref<GameObject> keeper(GameObject::Find("keeper"));
    ASSERT_TRUE(level);
    ASSERT_TRUE(keeper);

    SceneManager::LoadScene("second");
    Steps(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "second");
    EXPECT_FALSE(level);
    EXPECT_EQ(levelJournal_.back(), "OnDestroy@2");
    EXPECT_TRUE(keeper);
    EXPECT_EQ(GameObject::Find("keeper/part"), keeper->GetChild(0));
    EXPECT_NE(GameObject::Find("other"), nullptr);
    // Only "other" counts here: "keeper" is still alive but no longer belongs to the active
    // scene's roots.
    EXPECT_EQ(SceneManager::ActiveScene().rootCount(), 1u);
}

TEST_F(SceneManagerTest, LoadedObjectsStartInTheNextFrame) {
    SceneManager::LoadScene("first");
    Steps(2);
    EXPECT_EQ(levelJournal_, (std::vector<std::string>{"Awake@1", "OnEnable@1", "Start@2",
                                                       "Update@2", "LateUpdate@2"}));
}

TEST_F(SceneManagerTest, UnknownSceneKeepsTheCurrentOne) {
    SceneManager::LoadScene("first");
    Steps(1);
    SceneManager::LoadScene("missing");
    Steps(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "first");
    EXPECT_NE(GameObject::Find("level"), nullptr);
    EXPECT_EQ(errors_.size(), 1u);
}

}  // namespace
