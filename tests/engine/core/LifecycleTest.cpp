/*
 * Checks the life cycle of objects and components. The table-driven part runs a script that builds
 * objects and steps frames, then compares the calls a Probe wrote to the journal with the expected
 * list. The SceneObjectTest cases look at the scene instead: when destruction takes effect, what
 * changes during an Update pass do, and what messages and component queries reach. Refs show
 * whether an object is gone without touching a dead pointer.
 */
#include <functional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Probe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Journal = std::vector<std::string>;

struct LifecycleCase {
    const char* name;
    std::function<void(Journal&)> script;  // Builds objects and steps frames.
    // Entries read "Event@frame", where 0 means before the first step and a call made between
    // frames carries the number of the last one.
    Journal expected;
};

void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step();
}

const LifecycleCase kCases[] = {
    {"ActiveObject",
     [](Journal& j) {
         GameObject::Create("o")->AddComponent<Probe>(&j);
         Step(2);
     },
     {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "Update@2", "LateUpdate@2"}},
    {"InactiveUntilActivated",
     [](Journal& j) {
         GameObject* o = GameObject::Create("o");
         // Awake waits for the object to become active: activation after frame 1 gives Awake@1 and
         // OnEnable@1, and Start follows in frame 2.
         o->SetActive(false);
         o->AddComponent<Probe>(&j);
         Step();
         o->SetActive(true);
         Step();
     },
     {"Awake@1", "OnEnable@1", "Start@2", "Update@2", "LateUpdate@2"}},
    {"DisabledBehaviourOnlyAwakes",
     [](Journal& j) {
         GameObject* o = GameObject::Create("o");
         o->SetActive(false);
         // Disabled while the object is inactive, so activation brings Awake but no OnEnable or
         // Start.
         o->AddComponent<Probe>(&j)->SetEnabled(false);
         o->SetActive(true);
         Step(2);
     },
     {"Awake@0"}},
    {"DisabledBeforeStartNeverStarts",
     [](Journal& j) {
         // On an active object Awake and OnEnable have run by the time AddComponent returns, so
         // disabling right after it yields OnDisable@0 and no Start.
         GameObject::Create("o")->AddComponent<Probe>(&j)->SetEnabled(false);
         Step(2);
     },
     {"Awake@0", "OnEnable@0", "OnDisable@0"}},
    {"ReenabledDoesNotStartAgain",
     [](Journal& j) {
         Probe* p = GameObject::Create("o")->AddComponent<Probe>(&j);
         Step();
         // OnDisable comes at once and is stamped 1; frame 2 then passes without a call. Enabling
         // again brings OnEnable@2 and Update@3 but no second Start.
         p->SetEnabled(false);
         Step();
         p->SetEnabled(true);
         Step();
     },
     {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "OnDisable@1", "OnEnable@2",
      "Update@3", "LateUpdate@3"}},
    {"ParentDeactivatedStopsChild",
     [](Journal& j) {
         GameObject* parent = GameObject::Create("parent");
         GameObject::Create("child", parent)->AddComponent<Probe>(&j);
         Step();
         // The child itself is not touched; an inactive parent is enough to bring its OnDisable
         // and stop its updates.
         parent->SetActive(false);
         Step();
     },
     {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "OnDisable@1"}},
    {"DestroyedDuringUpdateFinishesTheFrame",
     [](Journal& j) {
         Probe* p = GameObject::Create("o")->AddComponent<Probe>(&j);
         // Destroy does not act on the spot: LateUpdate@1 still arrives, and OnDisable and
         // OnDestroy follow within the same frame.
         p->onUpdate = [](Probe& self) { GameObject::Destroy(&self.gameObject()); };
         Step(2);
     },
     {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "OnDisable@1",
      "OnDestroy@1"}},
    {"ChildOfDestroyedParentIsDestroyed",
     [](Journal& j) {
         GameObject* parent = GameObject::Create("parent");
         GameObject::Create("child", parent)->AddComponent<Probe>(&j);
         // Requested before the first frame, yet the child still goes through a full frame 1,
         // Start included, before it is destroyed.
         GameObject::Destroy(parent);
         Step(2);
     },
     {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "OnDisable@1",
      "OnDestroy@1"}},
    {"CreatedDuringUpdateStartsNextFrame",
     [](Journal& j) {
         // The spawner gets no journal, so the expected list holds the spawned probe's calls
         // alone.
         Probe* spawner = GameObject::Create("spawner")->AddComponent<Probe>();
         spawner->onUpdate = [&j](Probe& self) {
             if (self.updates == 1) GameObject::Create("spawned")->AddComponent<Probe>(&j);
         };
         Step(2);
     },
     {"Awake@1", "OnEnable@1", "Start@2", "Update@2", "LateUpdate@2"}},
    {"DestroyedComponentOnly",
     [](Journal& j) {
         Probe* p = GameObject::Create("o")->AddComponent<Probe>(&j);
         GameObject::Destroy(p);
         Step(2);
     },
     {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "OnDisable@1",
      "OnDestroy@1"}},
};

class LifecycleTest : public CoreFixture, public ::testing::WithParamInterface<LifecycleCase> {
protected:
    Journal journal_;  // Outlives the test body: the engine reset at tear-down still reports.
};

TEST_P(LifecycleTest, CallsArriveInOrder) {
    GetParam().script(journal_);
    EXPECT_EQ(journal_, GetParam().expected);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SceneObjectTest : public CoreFixture {};

TEST_F(SceneObjectTest, DestructionWaitsForTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<Probe> probe(child->AddComponent<Probe>());

    // Destroying the parent takes the child and its component along, but until the frame ends the
    // references and the path lookup still work.
    GameObject::Destroy(parent);
    EXPECT_EQ(parentRef.get(), parent);
    EXPECT_EQ(GameObject::Find("parent/child"), child);
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probe);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(SceneObjectTest, DelayedDestructionCountsGameTime) {
    Ref<GameObject> object(GameObject::Create("o"));
    GameObject::Destroy(object.get(), 0.5f);
    // 0.5 s is 30 frames: the object is still there after 29 and gone after the 30th.
    Step(29);
    EXPECT_TRUE(object);
    Step();
    EXPECT_FALSE(object);
}

TEST_F(SceneObjectTest, DestroyedComponentLeavesTheObject) {
    GameObject* object = GameObject::Create("o");
    Ref<Probe> probe(object->AddComponent<Probe>());
    GameObject::Destroy(probe.get());
    Step();
    EXPECT_FALSE(probe);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(GameObject::Find("o"), object);
}

TEST_F(SceneObjectTest, ObjectsComeAndGoDuringUpdate) {
    // Every frame the spawners destroy what they spawned the frame before and spawn anew,
    // all while the Update pass runs over the same list.
    std::vector<Ref<GameObject>> lastFrame;
    std::vector<Ref<GameObject>> thisFrame;
    int seenFrame = 0;
    int spawnedUpdates = 0;
    for (int i = 0; i < 4; ++i) {
        Probe* spawner = GameObject::Create("spawner")->AddComponent<Probe>();
        spawner->onUpdate = [&](Probe&) {
            // The first spawner to run in a frame clears away the old objects for all four, so the
            // other three skip this block.
            if (engine::Time::frameCount() != seenFrame) {
                seenFrame = engine::Time::frameCount();
                lastFrame = std::move(thisFrame);
                // A moved-from vector has no guaranteed content here, so it is emptied before
                // reuse.
                thisFrame.clear();
                for (const Ref<GameObject>& old : lastFrame) {
                    // Marking the component and then its object covers a component that is due for
                    // destruction on two counts in one frame.
                    GameObject::Destroy(old->GetComponent<Probe>());
                    GameObject::Destroy(old.get());
                }
            }
            for (int k = 0; k < 2; ++k) {
                Probe* p = GameObject::Create("spawned")->AddComponent<Probe>();
                p->onUpdate = [&](Probe&) { ++spawnedUpdates; };
                thisFrame.emplace_back(&p->gameObject());
            }
        };
    }
    Step(5);
    for (const Ref<GameObject>& old : lastFrame) EXPECT_FALSE(old);
    for (const Ref<GameObject>& fresh : thisFrame) EXPECT_TRUE(fresh);
    // Four spawners plus the 4 x 2 objects spawned in frame 5, which have not been updated yet.
    EXPECT_EQ(engine::SceneManager::ActiveScene().rootCount(), 4u + 8u);
    // Spawned in frames 1 to 4, each updated once in the frame it was destroyed.
    EXPECT_EQ(spawnedUpdates, 4 * 8);
}

TEST_F(SceneObjectTest, BehaviourDisabledDuringThePassGetsNoUpdate) {
    Probe* first = GameObject::Create("first")->AddComponent<Probe>();
    Probe* second = GameObject::Create("second")->AddComponent<Probe>();
    Probe* third = GameObject::Create("third")->AddComponent<Probe>();
    // The probes update in order of creation, so first acts before the other two have had their
    // turn in this pass.
    first->onUpdate = [&](Probe&) {
        second->SetEnabled(false);
        third->gameObject().SetActive(false);
    };
    Step();
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 0);
    EXPECT_EQ(third->updates, 0);
}

TEST_F(SceneObjectTest, SendMessageReachesTheObjectsBehaviours) {
    GameObject* object = GameObject::Create("o");
    GameObject* child = GameObject::Create("child", object);
    std::vector<std::string> calls;
    Probe* a = object->AddComponent<Probe>();
    Probe* b = object->AddComponent<Probe>();
    Probe* c = child->AddComponent<Probe>();
    a->RegisterMethod("Hit", [&] { calls.push_back("a"); });
    b->RegisterMethod("Hit", [&] { calls.push_back("b"); });
    c->RegisterMethod("Hit", [&] { calls.push_back("c"); });
    object->AddComponent<Probe>();  // Has no such method.

    // Goes to the object's own behaviours in the order they were added; the child's method is not
    // called.
    object->SendMessage("Hit");
    object->SendMessage("Miss");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    object->SetActive(false);
    object->SendMessage("Hit");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SceneObjectTest, ComponentQueries) {
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", root);
    GameObject* shown = GameObject::Create("shown", root);
    hidden->SetActive(false);
    Probe* inHidden = hidden->AddComponent<Probe>();
    Probe* inShown = shown->AddComponent<Probe>();

    EXPECT_EQ(root->GetComponent<Probe>(), nullptr);
    // The plain search passes over the inactive object; passing true includes it, and hidden then
    // comes first as the earlier child.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), inShown);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), inHidden);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{inHidden, inShown}));
    EXPECT_EQ(inHidden->GetComponent<Probe>(), inHidden);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), inShown);
    // With a probe on root as well, the parent searches below show that the nearest one wins,
    // starting with the object itself even when it is inactive.
    Probe* onRoot = root->AddComponent<Probe>();
    EXPECT_EQ(hidden->GetComponentInParent<Probe>(), inHidden);
    EXPECT_EQ(GameObject::Create("leaf", shown)->GetComponentInParent<Probe>(), inShown);
    EXPECT_EQ(root->GetComponents<Probe>(), (std::vector<Probe*>{onRoot}));
}

}  // namespace
