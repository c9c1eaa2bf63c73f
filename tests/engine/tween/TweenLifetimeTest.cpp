/*
 * Checks how long tweens live and what ends them: a destroyed target, a kill by target, a handle
 * that outlived its tween, or a callback that acts during the update. The tests create tweens on
 * game objects or plain lambdas, step the engine by whole frames of a sixtieth of a second, and
 * then look at callbacks, handles and the counts in Tweens. The last one fills the pools past
 * their capacity and checks that the handles made before still work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

TEST_F(TweenTest, TweenDiesSilentlyWithItsTarget) {
    GameObject* doomed = Make("doomed");
    Swatch* swatch = Make("label")->AddComponent<Swatch>();
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    // Completion and kill share one counter, so zero at the end proves that neither was reported.
    Tween move =
        Tween::LocalMove(doomed->transform(), {5, 5, 0}, 1).OnComplete(count).OnKill(count);
    Tween fade = Tween::Fade(*swatch, 0, 1).OnComplete(count).OnKill(count).OnUpdate([] {});
    Steps(10);

    GameObject::Destroy(doomed);
    GameObject::Destroy(swatch);
    Steps(1);  // destroyed at the end of this frame
    // The target was still there when the tweens ran in this frame, so the tween only ends in a
    // later one.
    EXPECT_TRUE(move.IsActive());
    // Any write to the freed transform or component would be caught by AddressSanitizer.
    Steps(60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweens::tweenCount(), 0);
}

TEST_F(TweenTest, SequenceGoesOnWhenOneOfItsTargetsDies) {
    GameObject* doomed = Make("doomed");
    GameObject* survivor = Make("survivor");
    std::vector<std::string> log;
    Sequence::Create()
        .Append(Tween::LocalMoveX(doomed->transform(), 1, 0.5f))
        .Join(Tween::LocalMoveX(survivor->transform(), 1, 1))
        .InsertCallback(0.75f, [&] { log.push_back("late"); })
        .OnComplete([&] { log.push_back("done"); });
    // Only the part with the dead target drops out. The time line keeps its length, so the
    // callback still fires at 0.75 s and the end comes at 1 s, both within these 65 frames.
    Steps(5);
    GameObject::Destroy(doomed);
    Steps(60);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "done"}));
    EXPECT_EQ(survivor->transform().localPosition().x, 1);
}

TEST_F(TweenTest, SequenceLinkedToATargetDiesWithIt) {
    GameObject* owner = Make("owner");
    bool called = false;
    float value = 0;
    Sequence sequence = Sequence::Create()
                            .Append(Tween::Value(0, 1, 1, [&](float v) { value = v; }))
                            .AppendCallback([&] { called = true; })
                            .SetTarget(*owner);
    Steps(10);
    GameObject::Destroy(owner);
    Steps(60);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(called);
    EXPECT_LT(value, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    Swatch* swatch = a->AddComponent<Swatch>();
    std::vector<std::string> killed;
    // The name is copied into the returned callback, which outlives the call to note. The list is
    // held by reference.
    auto note = [&](std::string name) { return [&killed, name] { killed.push_back(name); }; };

    Tween::LocalMoveX(a->transform(), 5, 1).OnKill(note("a move"));
    Tween::Value(0, 1, 1, [](float) {}).SetTarget(*a).OnKill(note("a value"));
    Tween::LocalMoveX(b->transform(), 5, 1).OnKill(note("b move"));
    Tween::Fade(*swatch, 0, 1).OnKill(note("a fade"));
    Sequence::Create()
        .Append(Tween::Scale(a->transform(), 2, 1).OnKill(note("a nested")))
        .OnKill(note("untargeted sequence"));
    Steps(3);

    // The transform stands for its game object.
    EXPECT_EQ(Tweens::Kill(a->transform()), 2);
    // The fade belongs to the swatch, not to its game object, and the nested tween belongs to its
    // sequence. Neither counts here.
    EXPECT_EQ(killed, (std::vector<std::string>{"a move", "a value"}));
    EXPECT_EQ(Tweens::Kill(*a), 0);
    // A widget is the same target as a component and as a colour target.
    const IColorTarget& asColor = *swatch;
    // Both views of the widget lead to the same target: the kill through the interface leaves
    // nothing for the kill through the component.
    EXPECT_EQ(Tweens::Kill(asColor), 1);
    EXPECT_EQ(Tweens::Kill(*swatch), 0);

    const float bBefore = b->transform().localPosition().x;
    Steps(1);
    EXPECT_GT(b->transform().localPosition().x, bBefore);
    // Two tweens of the object and one of the swatch. The nested tween, its sequence and the tween
    // on b are untouched.
    EXPECT_EQ(killed.size(), 3u);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    GameObject* a = Make("a");
    bool completed = false;
    Tween::LocalMove(a->transform(), {2, 3, 0}, 1).OnComplete([&] { completed = true; });
    Steps(5);
    // The second argument completes the tweens instead of just stopping them: after 5 of 60 frames
    // the end value is written and OnComplete runs.
    Tweens::Kill(a->transform(), true);
    EXPECT_TRUE(completed);
    EXPECT_EQ(a->transform().localPosition(), (Vector3{2, 3, 0}));
}

TEST_F(TweenTest, HandlesOfFinishedTweensAreInert) {
    float first = 0;
    float second = 0;
    Tween old = Tween::Value(0, 1, 0.1f, [&](float v) { first = v; });
    // 0.1 s is six frames, so the tween has just finished.
    Steps(6);
    EXPECT_FALSE(old.IsActive());

    // The freed slot is handed out again; the old handle must not reach the new tween.
    Tween fresh = Tween::Value(0, 1, 1, [&](float v) { second = v; });
    // Makes sure the slot really is reused; without that, the calls below would prove nothing.
    EXPECT_EQ(fresh.ref().index, old.ref().index);
    old.Kill();
    old.Pause();
    // Setters on a dead handle must still chain, and must not hang this callback on the tween that
    // now has the slot.
    old.SetLoops(3).SetEase(Ease::InBack).OnComplete([] { FAIL(); });
    old.Complete();
    Steps(6);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_GT(second, 0);

    // A handle that never had a tween behaves like one whose tween is over.
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Duration(), 0);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensDuringTheUpdate) {
    GameObject* object = Make("chain");
    Transform& t = object->transform();
    std::vector<int> order;
    float victim = 0;
    // Declared before they are assigned, because the callbacks capture the handles by reference.
    Tween victimTween;
    Tween killer;
    int madeInCallback = 0;

    // Made first, so it is updated before the victim and kills it in the same update.
    killer = Tween::Value(0, 1, 0.25f, [](float) {}).OnComplete([&] {
        order.push_back(Time::frameCount());
        victimTween.Kill();
        // A chained tween made here starts with the next frame.
        Tween::LocalMoveX(t, 4, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            order.push_back(Time::frameCount());
        });
        // Enough new tweens to grow the pool while the update walks it.
        for (int i = 0; i < 300; ++i) {
            Tween::Value(0, 1, 0.1f, [&madeInCallback](float) { ++madeInCallback; });
        }
    });
    victimTween = Tween::Value(0, 1, 1, [&](float v) { victim = v; }).SetEase(Ease::Linear);

    // A tween that kills itself from its own update, and one that restarts itself.
    int selfUpdates = 0;
    Tween self;
    self = Tween::Value(0, 1, 1, [](float) {}).OnUpdate([&] {
        // Kills the tween while its own update is running. The count must stay at 3 afterwards.
        if (++selfUpdates == 3) self.Kill();
    });

    Steps(15);
    // 0.25 s is 15 frames.
    EXPECT_EQ(order, (std::vector<int>{15}));
    const float victimAtKill = victim;
    EXPECT_NEAR(victimAtKill, 14.0f / 60, 1e-5f);  // it did not move in frame 15
    // The new tweens are not updated in the frame that made them, so none has written a value yet.
    EXPECT_EQ(madeInCallback, 0);
    Steps(1);
    // One frame of a move that covers 4 units in 30 frames.
    EXPECT_NEAR(t.localPosition().x, 4.0f / 30, 1e-5f);
    EXPECT_EQ(madeInCallback, 300);
    Steps(29);
    // The chained tween runs for 30 frames after frame 15 and so ends in frame 45.
    EXPECT_EQ(order, (std::vector<int>{15, 45}));
    EXPECT_EQ(victim, victimAtKill);
    EXPECT_EQ(selfUpdates, 3);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, CallbackMayCompleteOrRestartItsOwnSequence) {
    std::vector<std::string> log;
    float value = 0;
    Sequence sequence;
    sequence = Sequence::Create()
                   .Append(Tween::Value(0, 1, 1, [&](float v) { value = v; }))
                   .InsertCallback(0.25f,
                                   [&] {
                                       log.push_back("quarter");
                                       // Completes the sequence from inside one of its own
                                       // callbacks. The rest must still run once and in order:
                                       // "half", then "done", with the value at 1.
                                       sequence.Complete();
                                   })
                   .InsertCallback(0.5f, [&] { log.push_back("half"); })
                   .OnComplete([&] { log.push_back("done"); });
    Steps(20);
    EXPECT_EQ(log, (std::vector<std::string>{"quarter", "half", "done"}));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(sequence.IsActive());

    int restarts = 0;
    Sequence looping;
    looping = Sequence::Create()
                  .Append(Tween::Value(0, 1, 0.5f, [&](float v) { value = v; }))
                  .AppendCallback([&] {
                      // Restarts from a callback at the very end, before the sequence counts as
                      // finished. Three passes of 30 frames fit into the 100 below.
                      if (++restarts < 3) looping.Restart();
                  });
    Steps(100);
    EXPECT_EQ(restarts, 3);
    EXPECT_FALSE(looping.IsActive());
}

TEST_F(TweenTest, GoingPastTheCapacityGrowsWithOneWarning) {
    Tweens::SetCapacity(3000, 1000);
    LogCapture log;
    std::vector<Tween> tweens;
    for (int i = 0; i < 3000; ++i) tweens.push_back(Tween::Value(0, 1, 1, [](float) {}));
    // No handle is kept, yet the sequences stay in the pool and count, because a handle does not
    // own what it refers to.
    for (int i = 0; i < 1000; ++i) Sequence::Create();
    EXPECT_TRUE(log.Warnings().empty());

    // The first tween over the limit doubles the pool to 6000, which holds all the rest, so there
    // is one warning for the tweens and likewise one for the sequences.
    for (int i = 0; i < 3000; ++i) tweens.push_back(Tween::Value(0, 1, 1, [](float) {}));
    for (int i = 0; i < 1000; ++i) Sequence::Create();
    ASSERT_EQ(log.Warnings().size(), 2u);
    EXPECT_EQ(log.Warnings()[0], "Tweens: capacity of 3000 tweens reached, growing to 6000");
    EXPECT_EQ(log.Warnings()[1], "Tweens: capacity of 1000 sequences reached, growing to 2000");
    EXPECT_EQ(Tweens::tweenCount(), 6000);
    EXPECT_EQ(Tweens::sequenceCount(), 2000);
    Steps(1);
    // The handles made before the pool grew must still reach their tweens.
    EXPECT_TRUE(tweens.front().IsActive());
    EXPECT_TRUE(tweens.back().IsActive());
}

}  // namespace
}  // namespace engine
