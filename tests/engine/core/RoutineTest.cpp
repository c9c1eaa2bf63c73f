/*
 * Checks coroutines run by a behaviour: when a wait ends, in what order due routines go on, and
 * what stops them. Small routines write a frame number, a tag or a count through pointers to
 * locals of the test, and FrameGuard shows whether a routine's frame has been destroyed. The first
 * step runs inside StartCoroutine; later ones run as the test steps frames. Tables cover the kinds
 * of wait, the ways to stop a routine from within, and the ways its owner can end.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Probe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace {

using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using Journal = std::vector<std::string>;

class Host : public engine::Behaviour {
public:
    RoutineHandle handle;
};

// Sets a flag when the routine's frame is destroyed.
struct FrameGuard {
    // Points to a flag outside the routine, since it is read after the frame is gone.
    bool* gone;
    ~FrameGuard() { *gone = true; }
};

Routine ResumeAfterSeconds(float seconds, int* frame) {
    co_await engine::WaitForSeconds{seconds};
    *frame = Time::frameCount();
}

Routine ResumeAfterRealtime(float seconds, int* frame) {
    co_await engine::WaitForSecondsRealtime{seconds};
    *frame = Time::frameCount();
}

Routine ResumeNextFrame(int* frame) {
    co_await NextFrame{};
    *frame = Time::frameCount();
}

Routine ResumeAtEndOfFrame(int* frame) {
    co_await engine::EndOfFrame{};
    *frame = Time::frameCount();
}

Routine ResumeWhenSet(const bool* flag, int* frame) {
    // The condition reads the flag through the pointer at each check, so a change made in Update
    // is seen in that same frame.
    co_await engine::WaitUntil{[flag] { return *flag; }};
    *frame = Time::frameCount();
}

Routine ResumeWhenNoLongerClear(const bool* flag, int* frame) {
    co_await engine::WaitWhile{[flag] { return !*flag; }};
    *frame = Time::frameCount();
}

Routine TwoFrames() {
    co_await NextFrame{};
    co_await NextFrame{};
}

Routine ResumeAfterNested(int* frame) {
    // The outer routine goes on in the frame the inner one ends: 3 + 2 = 5, with no extra frame
    // for the return.
    co_await TwoFrames();
    *frame = Time::frameCount();
}

constexpr bool kSet = true;

struct WaitCase {
    const char* name;
    // Builds the routine late, inside Update, because the flag and the frame variable are locals
    // of the running test.
    std::function<Routine(const bool* flag, int* frame)> make;
    // Routines resume after Update, so a condition already met, like EndOfFrame, still makes frame
    // 3. Half a second adds 30 frames, 3 + 30 = 33, and 0.25 s adds 15, giving 18. Zero seconds
    // and NextFrame both wait until frame 4.
    int expectedFrame;
};

// Started inside Update of frame 3; the flag is raised in Update of frame 5.
const WaitCase kWaits[] = {
    {"Seconds", [](const bool*, int* f) { return ResumeAfterSeconds(0.5f, f); }, 33},
    {"ZeroSeconds", [](const bool*, int* f) { return ResumeAfterSeconds(0, f); }, 4},
    {"Realtime", [](const bool*, int* f) { return ResumeAfterRealtime(0.25f, f); }, 18},
    {"NextFrame", [](const bool*, int* f) { return ResumeNextFrame(f); }, 4},
    {"EndOfFrame", [](const bool*, int* f) { return ResumeAtEndOfFrame(f); }, 3},
    {"Until", [](const bool* flag, int* f) { return ResumeWhenSet(flag, f); }, 5},
    {"While", [](const bool* flag, int* f) { return ResumeWhenNoLongerClear(flag, f); }, 5},
    {"UntilAlreadyMet", [](const bool*, int* f) { return ResumeWhenSet(&kSet, f); }, 3},
    {"Nested", [](const bool*, int* f) { return ResumeAfterNested(f); }, 5},
};

class WaitTest : public CoreFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, ResumesInTheExpectedFrame) {
    bool flag = false;
    int resumed = -1;
    Probe* probe = GameObject::Create("o")->AddComponent<Probe>();
    Host* host = probe->gameObject().AddComponent<Host>();
    probe->onUpdate = [&](Probe&) {
        if (Time::frameCount() == 3) host->StartCoroutine(GetParam().make(&flag, &resumed));
        if (Time::frameCount() == 5) flag = true;
    };
    // Ends as soon as the routine has gone on. Forty frames leave room for the latest case, 33; a
    // routine that stays suspended leaves -1 and fails the comparison.
    for (int frame = 1; frame <= 40 && resumed < 0; ++frame) engine::Engine::Step();
    EXPECT_EQ(resumed, GetParam().expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WaitTest, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.name); });

Routine LoopOnMetCondition(int* rounds) {
    for (;;) {
        // Even a condition already met suspends the routine; otherwise this loop would never hand
        // control back.
        co_await engine::WaitUntil{[] { return true; }};
        ++*rounds;
    }
}

class RoutineTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        host_ = GameObject::Create("host")->AddComponent<Host>();
    }

    Host* host_ = nullptr;
};

Routine Record(Journal* journal) {
    journal->push_back("first");
    co_await NextFrame{};
    journal->push_back("second");
}

TEST_F(RoutineTest, FirstStepRunsInsideStartCoroutine) {
    Journal journal;
    // Runs up to the first co_await before returning, so "first" is there without a frame being
    // stepped.
    RoutineHandle handle = host_->StartCoroutine(Record(&journal));
    EXPECT_EQ(journal, Journal{"first"});
    EXPECT_TRUE(handle.running());
    Steps(1);
    EXPECT_EQ(journal, (Journal{"first", "second"}));
    EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, ConditionLoopRunsOncePerFrame) {
    int rounds = 0;
    host_->StartCoroutine(LoopOnMetCondition(&rounds));
    EXPECT_EQ(rounds, 0);
    Steps(3);
    EXPECT_EQ(rounds, 3);
}

TEST_F(RoutineTest, GameTimeStandsStillAtTimeScaleZero) {
    int game = -1;
    int real = -1;
    Time::SetTimeScale(0);
    // Real time reaches 0.5 s in frame 30. The game-time wait gains nothing from the 100 frozen
    // frames and needs 30 more, ending in frame 130.
    host_->StartCoroutine(ResumeAfterSeconds(0.5f, &game));
    host_->StartCoroutine(ResumeAfterRealtime(0.5f, &real));
    Steps(29);
    EXPECT_EQ(real, -1);
    Steps(1);
    EXPECT_EQ(real, 30);
    Steps(70);
    EXPECT_EQ(game, -1);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 100.0f / 60);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 100.0f / 60);

    Time::SetTimeScale(1);
    Steps(30);
    EXPECT_EQ(game, 130);
}

// The tag is taken by value so that it lives in the routine's frame; a reference to the caller's
// temporary would dangle after the first suspension.
Routine TagAfterSeconds(float seconds, Journal* journal, std::string tag) {
    co_await engine::WaitForSeconds{seconds};
    journal->push_back(tag);
}

Routine TagNextFrame(Journal* journal, std::string tag) {
    co_await NextFrame{};
    journal->push_back(tag);
}

Routine TagWhenSet(const bool* flag, Journal* journal, std::string tag) {
    co_await engine::WaitUntil{[flag] { return *flag; }};
    journal->push_back(tag);
}

TEST_F(RoutineTest, DueRoutinesResumeInStartOrder) {
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    Journal journal;
    bool flag = false;
    // Three kinds of wait on two owners fall due together in frame 1, so the order a, b, c, d
    // follows from the order of starting, not from the owner or the kind of wait.
    other->StartCoroutine(TagWhenSet(&flag, &journal, "a"));
    host_->StartCoroutine(TagAfterSeconds(1.0f / 60, &journal, "b"));
    other->StartCoroutine(TagNextFrame(&journal, "c"));
    host_->StartCoroutine(TagAfterSeconds(0, &journal, "d"));
    flag = true;
    Steps(1);
    EXPECT_EQ(journal, (Journal{"a", "b", "c", "d"}));
}

Routine CallThenWait(Journal* journal, bool* gone, std::function<void()> handler) {
    FrameGuard guard{gone};
    co_await NextFrame{};
    journal->push_back("before");
    handler();
    // Written even if the handler has just stopped this routine: its frame has to stay alive until
    // the next co_await.
    journal->push_back("after handler");
    co_await NextFrame{};
    journal->push_back("resumed");
}

struct StopCase {
    const char* name;
    std::function<void(Host&)> stop;
};

const StopCase kStops[] = {
    {"StopCoroutine", [](Host& h) { h.StopCoroutine(h.handle); }},
    {"StopAllCoroutines", [](Host& h) { h.StopAllCoroutines(); }},
    {"DisableOwner", [](Host& h) { h.SetEnabled(false); }},
    {"DeactivateOwner", [](Host& h) { h.gameObject().SetActive(false); }},
    {"DestroyOwner", [](Host& h) { GameObject::Destroy(&h.gameObject()); }},
};

class StopFromInsideTest : public CoreFixture, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopFromInsideTest, RunsOnToTheNextSuspensionThenEnds) {
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    Journal journal;
    bool gone = false;
    // The handler first runs in frame 1, by which time host->handle is set for the StopCoroutine
    // case.
    host->handle = host->StartCoroutine(
        CallThenWait(&journal, &gone, [host, stop = GetParam().stop] { stop(*host); }));
    // A copy, because the DestroyOwner case takes the host and its own handle away during the
    // steps.
    const RoutineHandle handle = host->handle;
    Steps(3);
    EXPECT_EQ(journal, (Journal{"before", "after handler"}));
    EXPECT_TRUE(gone);
    EXPECT_FALSE(handle.running());
}

INSTANTIATE_TEST_SUITE_P(Ways, StopFromInsideTest, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

Routine StopOwnerAtOnce(Host* host, bool* gone, bool* after) {
    FrameGuard guard{gone};
    // Called while StartCoroutine is still running the first step, before the caller has a handle.
    // The routine goes on to its co_await and is destroyed there, so gone is already set when
    // StartCoroutine returns.
    host->StopAllCoroutines();
    co_await NextFrame{};
    *after = true;
}

TEST_F(RoutineTest, StoppedDuringItsFirstStep) {
    bool gone = false;
    bool after = false;
    RoutineHandle handle = host_->StartCoroutine(StopOwnerAtOnce(host_, &gone, &after));
    EXPECT_TRUE(gone);
    EXPECT_FALSE(handle.running());
    Steps(2);
    EXPECT_FALSE(after);
}

Routine Inner(Journal* journal, bool* gone, std::function<void()> handler) {
    FrameGuard guard{gone};
    journal->push_back("inner start");
    // Resumes in frame 6. The wait after it would end some 600 frames later, which is why the
    // tests step 700 to show that "inner end" stays away.
    co_await engine::WaitForSeconds{0.1f};
    if (handler) handler();
    co_await engine::WaitForSeconds{10};
    journal->push_back("inner end");
}

Routine Outer(Journal* journal, bool* innerGone, bool* outerGone, std::function<void()> handler) {
    FrameGuard guard{outerGone};
    co_await Inner(journal, innerGone, std::move(handler));
    journal->push_back("outer end");
}

TEST_F(RoutineTest, StoppingARoutineStopsTheOneItAwaits) {
    Journal journal;
    bool innerGone = false;
    bool outerGone = false;
    RoutineHandle handle = host_->StartCoroutine(Outer(&journal, &innerGone, &outerGone, {}));
    // Ten frames put Inner in its second wait, with Outer suspended on it.
    Steps(10);
    EXPECT_FALSE(innerGone);
    host_->StopCoroutine(handle);
    EXPECT_TRUE(innerGone);
    EXPECT_TRUE(outerGone);
    Steps(700);
    EXPECT_EQ(journal, Journal{"inner start"});
}

TEST_F(RoutineTest, NestedRoutineStopsItsOuterRoutine) {
    Journal journal;
    bool innerGone = false;
    bool outerGone = false;
    // The handler runs inside Inner in frame 6 and stops the Outer that awaits it; Inner is itself
    // still running at that moment.
    host_->handle = host_->StartCoroutine(
        Outer(&journal, &innerGone, &outerGone, [this] { host_->StopCoroutine(host_->handle); }));
    Steps(700);
    EXPECT_TRUE(innerGone);
    EXPECT_TRUE(outerGone);
    EXPECT_EQ(journal, Journal{"inner start"});
    EXPECT_FALSE(host_->handle.running());
}

Routine ThrowAfterAFrame() {
    co_await NextFrame{};
    throw std::runtime_error("broken step");
}

Routine AwaitThrowing(bool* gone, bool* after) {
    FrameGuard guard{gone};
    // The exception passes through this co_await into the outer routine, skipping the line below
    // but still destroying the guard.
    co_await ThrowAfterAFrame();
    *after = true;
}

TEST_F(RoutineTest, ExceptionEndsTheWholeRoutineAndIsLogged) {
    bool gone = false;
    bool after = false;
    RoutineHandle handle = host_->StartCoroutine(AwaitThrowing(&gone, &after));
    // The exception is thrown in frame 1 and does not leave Step: it ends up as one error line,
    // and a further frame runs.
    Steps(2);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(after);
    EXPECT_FALSE(handle.running());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("broken step"), std::string::npos);
}

TEST_F(RoutineTest, InactiveBehaviourRefusesToStart) {
    Journal journal;
    host_->gameObject().SetActive(false);
    // Refused outright: not even the first step runs, and one error is logged.
    RoutineHandle handle = host_->StartCoroutine(Record(&journal));
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(errors_.size(), 1u);
}

Routine CountFrames(int* frames, bool* gone) {
    FrameGuard guard{gone};
    for (;;) {
        co_await NextFrame{};
        ++*frames;
    }
}

struct OwnerEnd {
    const char* name;
    std::function<void(Host&)> end;
    int framesAfter;  // Resumptions still due in the frame the owner ends.
};

// Disabling or deactivating ends the routine at once. Destruction waits for the end of the frame,
// so the routine resumes once more: 2 + 1 = 3.
const OwnerEnd kOwnerEnds[] = {
    {"DisableBehaviour", [](Host& h) { h.SetEnabled(false); }, 0},
    {"DeactivateObject", [](Host& h) { h.gameObject().SetActive(false); }, 0},
    {"DeactivateParent", [](Host& h) { h.gameObject().parent()->SetActive(false); }, 0},
    {"DestroyObject", [](Host& h) { GameObject::Destroy(&h.gameObject()); }, 1},
    {"DestroyBehaviour", [](Host& h) { GameObject::Destroy(&h); }, 1},
};

class OwnerEndTest : public CoreFixture, public ::testing::WithParamInterface<OwnerEnd> {};

TEST_P(OwnerEndTest, RoutinesAndDelayedCallsDieWithTheOwner) {
    GameObject* parent = GameObject::Create("parent");
    Host* host = GameObject::Create("child", parent)->AddComponent<Host>();
    int frames = 0;
    int pings = 0;
    bool gone = false;
    host->RegisterMethod("Ping", [&pings] { ++pings; });
    RoutineHandle handle = host->StartCoroutine(CountFrames(&frames, &gone));
    // First due in frame 30, well within the 103 frames stepped, so zero pings means the repeating
    // call was dropped.
    host->InvokeRepeating("Ping", 0.5f, 0.5f);
    Steps(2);
    // In the destroy cases host dangles after the next step, so the later checks use the locals
    // and the handle.
    GetParam().end(*host);
    Steps(1);
    EXPECT_EQ(frames, 2 + GetParam().framesAfter);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(handle.running());
    Steps(100);
    EXPECT_EQ(frames, 2 + GetParam().framesAfter);
    EXPECT_EQ(pings, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, OwnerEndTest, ::testing::ValuesIn(kOwnerEnds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
