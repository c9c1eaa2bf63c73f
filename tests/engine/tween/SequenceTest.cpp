/*
 * Checks how a Sequence lays tweens, intervals and callbacks on one time line and plays them as a
 * unit. Most layouts run from a table: each case builds a sequence on a Probes object, the test
 * advances the clock in fixed steps, and at each checkpoint it compares the written values and the
 * log. The other tests step whole engine frames and cover start values taken late, parts that are
 * refused, control of nested tweens, and Complete and Restart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

using Log_ = std::vector<std::string>;

// Records what the tweens and callbacks do. Both values begin at -1, outside the 0 to 1 range the
// tweens use by default, so -1 at a checkpoint means nothing has been written yet. The lambdas
// capture this, so the object must stay in place and outlive any update of its tweens.
struct Probes {
    float a = -1;
    float b = -1;
    Log_ log;

    Tween A(float duration, float from = 0, float to = 1) {
        return Tween::Value(from, to, duration, [this](float v) { a = v; }).SetEase(Ease::Linear);
    }
    Tween B(float duration) {
        return Tween::Value(0, 1, duration, [this](float v) { b = v; }).SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { log.push_back(text); };
    }
};

// Expected state at a time counted from the creation of the sequence. Times within a case must
// rise and be multiples of kStep, since the clock only moves forward in such steps.
struct Checkpoint {
    float time;
    float a;
    float b;
    Log_ log;
};

// The sequence is built by a function and not stored ready-made, because its tweens must be
// created after SetUp has installed a fresh tween system.
struct LayoutCase {
    std::string name;
    std::function<Sequence(Probes&)> build;
    std::vector<Checkpoint> checkpoints;
};

constexpr float kStep = 0.05f;

TEST_F(TweenTest, SequenceLayoutsPlayTheirPartsAtTheirTimes) {
    const std::vector<LayoutCase> cases = {
        {"append",
         [](Probes& p) { return Sequence::Create().Append(p.A(1)).Append(p.B(1)); },
         {{0.5f, 0.5f, -1, {}}, {1.5f, 1, 0.5f, {}}, {2, 1, 1, {"done"}}}},
        {"join",
         [](Probes& p) { return Sequence::Create().Append(p.A(1)).Join(p.B(0.5f)); },
         {{0.25f, 0.25f, 0.5f, {}}, {0.75f, 0.75f, 1, {}}, {1, 1, 1, {"done"}}}},
        {"insert",
         [](Probes& p) { return Sequence::Create().Append(p.A(1)).Insert(0.5f, p.B(1)); },
         {{0.25f, 0.25f, -1, {}}, {1, 1, 0.5f, {}}, {1.5f, 1, 1, {"done"}}}},
        {"intervals and callbacks",
         [](Probes& p) {
             // PrependInterval moves everything already placed by 0.5: the quarter callback from
             // 0.25 to 0.75, the tween from 0.5 to 1, and the end callback from 1.5 to 2.
             return Sequence::Create()
                 .AppendInterval(0.5f)
                 .Append(p.A(1))
                 .AppendCallback(p.Note("end"))
                 .InsertCallback(0.25f, p.Note("quarter"))
                 .PrependInterval(0.5f);
         },
         {{0.7f, -1, -1, {}},
          {0.8f, -1, -1, {"quarter"}},
          {1.5f, 0.5f, -1, {"quarter"}},
          {2, 1, -1, {"quarter", "end", "done"}}}},
        {"later tween wins, finished tween lets go",
         [](Probes& p) { return Sequence::Create().Insert(0, p.A(1)).Insert(0, p.A(0.5f, 5, 6)); },
         {{0.25f, 5.5f, -1, {}}, {0.75f, 0.75f, -1, {}}}},
        {"yoyo plays back through its callbacks",
         [](Probes& p) {
             // The callback at 0.5 is passed twice, at 0.5 going forward and at 1.5 coming back.
             return Sequence::Create()
                 .Append(p.A(1))
                 .InsertCallback(0.5f, p.Note("middle"))
                 .SetLoops(2, LoopType::Yoyo);
         },
         {{0.5f, 0.5f, -1, {"middle"}},
          {1, 1, -1, {"middle"}},
          {1.5f, 0.5f, -1, {"middle", "middle"}},
          {2, 0, -1, {"middle", "middle", "done"}}}},
        {"restart rewinds and fires again",
         [](Probes& p) {
             // A callback at time 0 fires with the first step of each loop. At 1 the first loop is
             // just ending, so the second "start" comes only at 1.05.
             return Sequence::Create()
                 .Append(p.A(1))
                 .InsertCallback(0, p.Note("start"))
                 .SetLoops(2, LoopType::Restart);
         },
         {{0.05f, 0.05f, -1, {"start"}},
          {1, 1, -1, {"start"}},
          {1.05f, 0.05f, -1, {"start", "start"}},
          {2, 1, -1, {"start", "start", "done"}}}},
        {"delays of the sequence and of a tween in it",
         [](Probes& p) { return Sequence::Create().Append(p.A(1).SetDelay(0.5f)).SetDelay(0.5f); },
         {{0.95f, -1, -1, {}}, {1.5f, 0.5f, -1, {}}, {2, 1, -1, {"done"}}}},
        {"eased as a whole",
         [](Probes& p) { return Sequence::Create().Append(p.A(1)).SetEase(Ease::InQuad); },
         {{0.5f, 0.25f, -1, {}}, {1, 1, -1, {"done"}}}},
        {"a looping tween inside",
         [](Probes& p) {
             // Both loops of the inner tween count towards its length, so it fills 0 to 1 and
             // returns to 0 before the second tween starts.
             return Sequence::Create()
                 .Append(p.A(0.5f).SetLoops(2, LoopType::Yoyo))
                 .Append(p.B(0.5f));
         },
         {{0.25f, 0.5f, -1, {}}, {0.75f, 0.5f, -1, {}}, {1.25f, 0, 0.5f, {}}}},
        {"tween ends before a callback at the same time",
         [](Probes& p) {
             // Both events fall at 0.5. The tween was placed first and must report its end before
             // the callback runs.
             return Sequence::Create()
                 .Append(p.A(0.5f).OnComplete(p.Note("a ended")))
                 .AppendCallback(p.Note("callback"))
                 .AppendInterval(0.5f);
         },
         {{0.45f, 0.9f, -1, {}}, {0.5f, 1, -1, {"a ended", "callback"}}}},
    };
    for (const LayoutCase& c : cases) {
        // Resets the engine for each case. Some cases stop with their sequence still running, and
        // its tweens point into the Probes of the previous round, so they must be gone before the
        // next update.
        SetUp();
        Probes p;
        c.build(p).OnComplete(p.Note("done"));
        int steps = 0;
        for (const Checkpoint& at : c.checkpoints) {
            // Rounding matters because a float quotient can land just below the whole number and
            // truncation would lose a step. The step count carries over from one checkpoint to the
            // next.
            for (const int until = static_cast<int>(std::lround(at.time / kStep)); steps < until;
                 ++steps) {
                Tweens::Update(kStep, kStep);
            }
            EXPECT_NEAR(p.a, at.a, 1e-5f) << c.name << " at " << at.time;
            EXPECT_NEAR(p.b, at.b, 1e-5f) << c.name << " at " << at.time;
            EXPECT_EQ(p.log, at.log) << c.name << " at " << at.time;
        }
    }
}

TEST_F(TweenTest, SequenceTweensTakeTheirStartWhenReachedAndRelativeMovesAddUp) {
    GameObject* object = Make("butterfly");
    Transform& t = object->transform();
    t.SetLocalPosition({1, 0, 0});
    const float p = 1;  // the sideways swing
    // Tweens that overlap on scale override each other, the later one winning, while the relative
    // moves add up. The last scale tween must take its start, 1.5, when it is reached at 0.5 s;
    // the scale at creation is 1, and starting from that it would never move.
    Sequence::Create()
        .Append(Tween::Scale(t, 1, 1).SetEase(Ease::Linear))
        .Insert(0, Tween::Scale(t, 1.5f, 0.5f).SetEase(Ease::Linear))
        .Insert(0.5f, Tween::Scale(t, 1, 0.5f).SetEase(Ease::Linear))
        .Insert(0, Tween::LocalMoveX(t, 4, 1).SetRelative().SetEase(Ease::Linear))
        .Insert(0, Tween::LocalMoveX(t, 0.5f * p, 0.25f).SetRelative().SetEase(Ease::Linear))
        .Insert(0.25f, Tween::LocalMoveX(t, -p, 0.5f).SetRelative().SetEase(Ease::Linear))
        .Insert(0.75f, Tween::LocalMoveX(t, 0.5f * p, 0.25f).SetRelative().SetEase(Ease::Linear));
    // At frame 45 the long move has added 3, the first swing 0.5 and the second -1, which makes 1
    // + 3 - 0.5. By frame 60 the swings cancel out.
    const std::vector<std::tuple<int, float, float>> frames = {
        {15, 1.25f, 1 + 1 + 0.5f}, {30, 1.5f, 1 + 2}, {45, 1.25f, 1 + 3 - 0.5f}, {60, 1, 1 + 4}};
    int frame = 0;
    for (const auto& [at, scale, x] : frames) {
        Steps(at - frame);
        frame = at;
        EXPECT_NEAR(t.localScale().x, scale, 1e-5f) << "frame " << at;
        EXPECT_NEAR(t.localPosition().x, x, 1e-4f) << "frame " << at;
    }
}

TEST_F(TweenTest, SequenceRefusesWhatItCannotPlace) {
    LogCapture log;
    Probes p;
    Tween playing = p.A(1);
    Steps(2);
    Tween endless = p.B(1).SetLoops(-1);
    // The first tween is already running and the second never ends, so nothing could follow it.
    // Each is refused with an error and takes no room, which leaves only the last 0.5 s.
    Sequence sequence = Sequence::Create().Append(playing).Append(endless).Append(p.A(0.5f));
    EXPECT_EQ(sequence.Duration(), 0.5f);
    EXPECT_EQ(log.Errors().size(), 2u);

    Steps(1);
    // Once the sequence has started its layout is fixed: these three additions bring the errors
    // from two to five.
    sequence.Append(p.B(1)).AppendInterval(1).AppendCallback([] {});
    EXPECT_EQ(sequence.Duration(), 0.5f);
    EXPECT_EQ(log.Errors().size(), 5u);
}

TEST_F(TweenTest, TweensInsideASequenceAnswerToIt) {
    LogCapture log;
    Log_ killed;
    Probes p;
    Tween inner = p.A(1).OnKill([&] { killed.push_back("inner"); });
    Sequence sequence =
        Sequence::Create().Append(inner).OnKill([&] { killed.push_back("sequence"); });
    // A nested tween is steered by its sequence. Each of these calls logs an error and changes
    // nothing, as the value of 0.25 after 15 frames shows: neither pause nor delay took hold.
    inner.Kill();
    inner.Pause();
    inner.SetDelay(3);
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_TRUE(inner.IsActive());
    Steps(15);
    EXPECT_NEAR(p.a, 0.25f, 1e-5f);

    sequence.Pause();
    EXPECT_FALSE(inner.IsPlaying());
    sequence.Kill();
    EXPECT_FALSE(inner.IsActive());
    // Killing the sequence kills its parts first, so their OnKill comes before its own.
    EXPECT_EQ(killed, (Log_{"inner", "sequence"}));
}

TEST_F(TweenTest, SequenceCompleteAndRestart) {
    Probes p;
    Sequence sequence = Sequence::Create()
                            .Append(p.A(1))
                            .InsertCallback(0.5f, p.Note("half"))
                            .Append(p.B(1))
                            .OnComplete(p.Note("done"));
    Steps(75);
    EXPECT_NEAR(p.b, 0.25f, 1e-5f);
    // Restart writes the start values at once, including that of the second tween, without waiting
    // for a frame.
    sequence.Restart();
    EXPECT_EQ(p.a, 0);
    EXPECT_EQ(p.b, 0);
    Steps(15);
    EXPECT_NEAR(p.a, 0.25f, 1e-5f);
    sequence.Complete();
    EXPECT_EQ(p.a, 1);
    EXPECT_EQ(p.b, 1);
    // The restarted run had only reached 0.25 s, so Complete still has to pass the callback at
    // 0.5. That is the second "half", and it comes before "done".
    EXPECT_EQ(p.log, (Log_{"half", "half", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace engine
