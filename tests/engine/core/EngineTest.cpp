/*
 * Checks the frame loop as a whole: the order of phases, the order of systems within a phase, the
 * fixed headless time step and the ways Run ends. FrameWitness and the registered systems write to
 * one shared journal, which a test compares with the exact sequence it expects. Frames are stepped
 * by hand except in the Run test, which lets the engine drive them.
 */
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

using engine::Engine;
using engine::FramePhase;
using engine::GameObject;
using engine::Routine;
using Journal = std::vector<std::string>;

// Notes every step of the frame it takes part in.
class FrameWitness : public engine::Behaviour {
public:
    explicit FrameWitness(Journal* journal) : journal_(journal) {
        RegisterMethod("Call", [this] { journal_->push_back("delayed call"); });
    }

protected:
    void Start() override {
        journal_->push_back("Start");
        StartCoroutine(Waits());
        Invoke("Call", 0);
    }
    void Update() override { journal_->push_back("Update"); }
    void LateUpdate() override { journal_->push_back("LateUpdate"); }
    void OnDestroy() override { journal_->push_back("OnDestroy"); }

private:
    Routine Waits() {
        co_await engine::NextFrame{};
        journal_->push_back("routine");
        co_await engine::EndOfFrame{};
        journal_->push_back("end-of-frame routine");
        // Both requests take effect later in the frame: the object is destroyed first, then the
        // scene is built, before the EndOfFrame systems run.
        GameObject::Destroy(&gameObject());
        engine::SceneManager::LoadScene("next");
    }
    Journal* journal_;
};

class EngineTest : public CoreFixture {
protected:
    Journal journal;  // Outlives the test body: the engine reset at tear-down still reports.
};

TEST_F(EngineTest, FramePhasesRunInOrder) {
    engine::SceneManager::Register("next", [this] { journal.push_back("scene built"); });
    // Registered in reverse, so the expected order can come from the phase alone and not from the
    // order of registration.
    const FramePhase phases[] = {FramePhase::EndOfFrame, FramePhase::Render, FramePhase::LateUpdate,
                                 FramePhase::Update, FramePhase::Input};
    const char* names[] = {"EndOfFrame system", "Render system", "LateUpdate system",
                           "Update system", "Input system"};
    for (int i = 0; i < 5; ++i) {
        Engine::AddSystem(phases[i], [this, name = names[i]] {
            if (engine::Time::frameCount() == 2) journal.push_back(name);
        });
    }
    GameObject::Create("witness")->AddComponent<FrameWitness>(&journal);
    // Frame 1 uses up Start and the delayed call and leaves the routine waiting at NextFrame;
    // clearing the journal leaves frame 2 alone to be compared.
    Steps(1);
    journal.clear();
    Steps(1);
    EXPECT_EQ(journal, (Journal{"Input system", "Update", "routine", "Update system", "LateUpdate",
                                "LateUpdate system", "Render system", "end-of-frame routine",
                                "OnDestroy", "scene built", "EndOfFrame system"}));
}

TEST_F(EngineTest, StartAndDelayedCallComeBeforeAndAfterUpdate) {
    GameObject::Create("witness")->AddComponent<FrameWitness>(&journal);
    Steps(1);
    EXPECT_EQ(journal, (Journal{"Start", "Update", "delayed call", "LateUpdate"}));
}

TEST_F(EngineTest, SystemsRunByOrderAndMayRemoveThemselves) {
    int self = 0;
    Engine::AddSystem(
        FramePhase::Update, [&] { journal.push_back("late"); }, 10);
    // self is captured by reference because the id is known once AddSystem returns, before the
    // system first runs. The system added at -5 during frame 1 misses that frame, then leads frame
    // 2 ahead of the one at -1.
    self = Engine::AddSystem(FramePhase::Update, [&] {
        journal.push_back("once");
        Engine::RemoveSystem(self);
        Engine::AddSystem(
            FramePhase::Update, [&] { journal.push_back("added"); }, -5);
    });
    Engine::AddSystem(
        FramePhase::Update, [&] { journal.push_back("early"); }, -1);
    Steps(2);
    EXPECT_EQ(journal, (Journal{"early", "once", "late", "added", "early", "late"}));
}

TEST_F(EngineTest, HeadlessFramesHaveAFixedStep) {
    engine::Time::SetTimeScale(0.5f);
    // 120 frames at 1/60 s make 2 s of real time; the scale of 0.5 turns that into 1 s of game
    // time.
    Steps(120);
    EXPECT_EQ(engine::Time::frameCount(), 120);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.5f / 60);
    EXPECT_FLOAT_EQ(engine::Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 2.0f);
}

TEST_F(EngineTest, RunStopsAfterMaxFramesOrQuit) {
    Engine::Init({.headless = true, .maxFrames = 7});
    EXPECT_EQ(Engine::Run(), 0);
    EXPECT_EQ(engine::Time::frameCount(), 7);

    // A second Init starts the frame count anew; carried on from 7, the check for frame 3 would
    // not come true.
    Engine::Init({.headless = true});
    Engine::AddSystem(FramePhase::Update, [] {
        if (engine::Time::frameCount() == 3) Engine::Quit(4);
    });
    EXPECT_EQ(Engine::Run(), 4);
    EXPECT_EQ(engine::Time::frameCount(), 3);
}

}  // namespace
