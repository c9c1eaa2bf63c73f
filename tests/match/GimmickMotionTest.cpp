/*
 * Plays gimmick animations on a live board scene and compares one number per frame with
 * hand-worked values. Each table entry supplies the set-up, trigger, sound cue, probe and samples.
 * One parameterised test counts its sample times from the frame in which the cue sounded; another
 * restarts the stage during the motion and wants the same frames as a restart from rest. Both
 * paint the stage before Start() and fire the trigger only once the board is waiting. A separate
 * test follows a jelly monster from eating through being full to flying.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BoardSceneFixture.h"
#include "board/Board.h"
#include "board/items/JellyBearItem.h"
#include "board/items/JellyMon.h"
#include "board/items/SwitchingListener.h"
#include "board/panels/IceCreamCreatorPanel.h"
#include "board/panels/IceCreamPanel.h"
#include "engine/input/InputDriver.h"
#include "match/steps/BaseStep.h"

namespace {

// Says that the probed object is not on the board. NaN fails any EXPECT_NEAR, so a missing object
// cannot pass as a correct value; code that accepts absence has to ask isnan.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

// The gimmicks' tweens on a running stage scene, read frame by frame.
class GimmickMotionTest : public BoardSceneFixture {
public:
    // The case table paints and reads the stage from outside.
    using BoardSceneFixture::AddPanel;
    using BoardSceneFixture::At;
    using BoardSceneFixture::Paint;
    using BoardSceneFixture::SettleAfterAMove;
    using BoardSceneFixture::stage;

    // Searches again on each call, because the jump moves the bear from cell (2, 5) to (2, 4) and
    // a probe tied to one cell would lose it. Null when no cell holds a bear.
    Item* Bear() {
        for (Board* bd : mgr().m_ListBoard)
            if (dynamic_cast<JellyBearItem*>(bd->m_Item.get()) != nullptr) return bd->m_Item.get();
        return nullptr;
    }

    // Scans the board because the cases do not fix which neighbour of the creator receives the ice
    // cream. Null until one has been placed.
    Panel* NewIceCream() {
        for (Board* bd : mgr().m_ListBoard)
            if (Panel* cream = bd->GetPanel<IceCreamPanel>()) return cream;
        return nullptr;
    }
};

// One gimmick's motion: how the stage is painted, what sets it off, a sound played at a known
// moment of it (none: the motion starts with the trigger), what is read, and its values at
// times into the motion.
struct MotionCase {
    // Also becomes the GoogleTest name suffix, so it must be unique and hold only letters, digits
    // and underscores.
    std::string name;
    std::function<void(GimmickMotionTest&)> arrange;
    std::function<void(GimmickMotionTest&)> trigger;
    std::string_view cue;
    // Seconds from the start of the motion to the cue, for motions whose sound comes partway
    // through.
    float cueAt = 0;
    std::function<float(GimmickMotionTest&)> probe;
    // Pairs of seconds into the motion and the value wanted at that time.
    std::vector<std::pair<float, float>> expected;
    // Largest accepted difference, in the probe's own unit: a scale, an angle or a frame number.
    float tolerance = 0.02f;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const MotionCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes a member pointer so that the two stretch cases share one lookup and one answer for a
// missing bear.
float BearLook(GimmickMotionTest& t, float Item::*field) {
    Item* bear = t.Bear();
    return bear != nullptr ? bear->*field : kNone;
}

void ArrangeBear(GimmickMotionTest& t) {
    t.Paint(2, 5, ColorType::BLUE, ItemType::JellyBear);
}

void ArrangeMagicColour(GimmickMotionTest& t) {
    t.AddPanel(6, 6, PanelType::MagicColor, 1);
}

void ArrangeCreator(GimmickMotionTest& t) {
    // With both intervals at 1 a single settled move is enough for the creator to give ice cream,
    // and the cue can be heard after one trigger.
    t.stage.IceCream_Interval = 1;
    t.stage.IceCreamCreator_Interval = 1;
    t.Paint(4, 4, ColorType::None, ItemType::None);
    t.AddPanel(4, 4, PanelType::IceCream_Creator, 1);
}

void Settle(GimmickMotionTest& t) {
    t.SettleAfterAMove();
}

const std::vector<MotionCase>& MotionCases() {
    // Built on the first call and kept until the program ends, which makes returning a reference
    // sound.
    static const std::vector<MotionCase> cases = {
        {"BearSquashesThenStretchesUpward",
         ArrangeBear,
         Settle,
         "bear_jump",
         0,
         [](GimmickMotionTest& t) { return BearLook(t, &Item::m_StretchY); },
         {{0.1f, 0.8f}, {0.4f, 1.1f}, {0.5f, 1.0f}}},
        {"BearNarrowsInTheAir",
         ArrangeBear,
         Settle,
         "bear_jump",
         0,
         [](GimmickMotionTest& t) { return BearLook(t, &Item::m_StretchX); },
         {{0.05f, 1.0f}, {0.2f, 0.9f}, {0.4f, 0.9f}, {0.5f, 1.0f}}},
        {"BearJumpsInFrontOfThePieceItSwapsWith",
         ArrangeBear,
         Settle,
         "bear_jump",
         0,
         [](GimmickMotionTest& t) {
             // Depth relative to the cell the bear lands on: -0.3 halfway through the jump, and 0
             // again once it rests there.
             Item* bear = t.Bear();
             return bear != nullptr ? bear->m_Position.z - t.At(2, 4)->GetBoardPos().z : kNone;
         },
         {{0.25f, -0.3f}, {0.5f, 0.0f}}},
        {"BearClimbsOneCellWithAnOvershoot",
         ArrangeBear,
         Settle,
         "bear_jump",
         0,
         [](GimmickMotionTest& t) {
             Item* bear = t.Bear();
             // Scales the climb to 0 at the starting cell and 1 at the cell above, whatever the
             // cell size. At 0.05 s a tenth of the 0.5 s climb has passed, and the in-out-back
             // curve gives 0.04 * (3.5949 * 0.2 - 2.5949) / 2 = -0.0375, slightly behind the
             // start.
             const float from = t.At(2, 5)->GetBoardPos().y;
             const float to = t.At(2, 4)->GetBoardPos().y;
             return bear != nullptr ? (bear->m_Position.y - from) / (to - from) : kNone;
         },
         // In-out-back dips behind its start first and runs past its end before settling.
         {{0.05f, -0.0375f}, {0.25f, 0.5f}, {0.45f, 1.0375f}, {0.5f, 1.0f}}},
        {"PieceOnMagicColourShrinksSpinningAndGrowsBack",
         ArrangeMagicColour,
         Settle,
         "mcolor",
         0.3f,
         [](GimmickMotionTest& t) { return t.At(6, 6)->m_Item->m_Scale; },
         {{0.15f, 0.5f}, {0.3f, 0.0f}, {0.6f, 1.0f}}},
        {"PieceOnMagicColourTurnsOnceBackAndForth",
         ArrangeMagicColour,
         Settle,
         "mcolor",
         0.3f,
         [](GimmickMotionTest& t) { return t.At(6, 6)->m_Item->m_Angle; },
         {{0.15f, -180.0f}, {0.3f, -360.0f}, {0.6f, 0.0f}}},
        {"CreatorGlowFlashesWhenItGivesIceCream",
         ArrangeCreator,
         Settle,
         "icecream_grows",
         0,
         [](GimmickMotionTest& t) {
             // The creator sits on a known cell, so this reads it directly, without the search
             // that the bear and the new ice cream need.
             return t.At(4, 4)->GetPanel<IceCreamCreatorPanel>()->AlphaAnimationRenderer;
         },
         {{0.1f, 0.4f}, {0.25f, 1.0f}, {0.55f, 0.6f}, {1.0f, 0.0f}}},
        {"NewIceCreamGrowsInPastItsSize",
         ArrangeCreator,
         Settle,
         "icecream_grows",
         0,
         [](GimmickMotionTest& t) {
             Panel* cream = t.NewIceCream();
             return cream != nullptr ? cream->m_Scale : kNone;
         },
         {{0.0f, 0.25f}, {0.25f, 1.066f}, {0.5f, 1.0f}}},
        // Frames come at 30 a second against 60 a second here: a frame either way is fine.
        {"ChameleonFadesOutAndBackInItsNewColour",
         [](GimmickMotionTest& t) { t.Paint(4, 4, ColorType::RED, ItemType::Chameleon); },
         Settle,
         "magicbook_color_change",
         0,
         [](GimmickMotionTest& t) {
             // The last character of the sprite name is taken as the frame number, so a name
             // ending in 5 reads as 5. This works for single digits only: a name ending in 10
             // would read as 0. No sprite at all reads as -1, which the samples at 0.33 s and 0.8
             // s expect.
             const std::string* frame = t.At(4, 4)->m_Item->CurrentFrame();
             return frame != nullptr ? static_cast<float>(frame->back() - '0') : -1.0f;
         },
         {{0.05f, 2}, {0.15f, 5}, {0.33f, -1}, {0.45f, 6}, {0.8f, -1}},
         1.0f},
        {"TimeBombWarningPulsesOutAndBackOnce",
         [](GimmickMotionTest& t) {
             // The trigger's one ApplyAll() takes the count from 6 to 5, and the pulse is measured
             // from that moment.
             t.stage.TimeBomb_FirstCount = 6;
             t.Paint(3, 3, ColorType::RED, ItemType::TimeBomb);
         },
         [](GimmickMotionTest& /*t*/) { SwitchingListener::ApplyAll(); },
         {},
         0,
         [](GimmickMotionTest& t) { return t.At(3, 3)->m_Item->m_Scale; },
         {{0.15f, 1.375f}, {0.3f, 1.5f}, {0.45f, 1.375f}, {0.6f, 1.0f}, {0.8f, 1.0f}}},
    };
    return cases;
}

class GimmickMotionCaseTest : public GimmickMotionTest,
                              public ::testing::WithParamInterface<MotionCase> {
protected:
    // 2.5 s at 60 frames a second. The latest sample in the table lies 1.0 s into its motion, so a
    // cue at the start of that motion may come as late as frame 90 and still leave room to read
    // it.
    static constexpr int kTraceFrames = 150;

    // The probe's value right after the trigger and after every frame that follows; `cueFrame`
    // is the first frame in which the cue played (0 without a cue).
    std::vector<float> Trace(const MotionCase& c, int& cueFrame) {
        c.arrange(*this);
        Start();
        // EXPECT and not ASSERT, because the fatal macros return void and cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(RunUntilWaiting());
        // Counted before the trigger, so plays of the same clip during the start of the stage are
        // not taken for the cue.
        const int before = c.cue.empty() ? 0 : PlaysOf(c.cue);
        // -1 means still awaited. If the sound never comes it stays -1, and the caller stops on
        // it.
        cueFrame = c.cue.empty() ? 0 : -1;
        c.trigger(*this);
        // The value at index 0 precedes the first step, so an index into the trace is the same
        // number as the frame in cueFrame.
        std::vector<float> trace{c.probe(*this)};
        for (int frame = 1; frame <= kTraceFrames; ++frame) {
            engine::Engine::Step();
            if (cueFrame < 0 && PlaysOf(c.cue) > before) cueFrame = frame;
            trace.push_back(c.probe(*this));
        }
        return trace;
    }
};

TEST_P(GimmickMotionCaseTest, FollowsItsTweenFrameByFrame) {
    const MotionCase& c = GetParam();
    int cueFrame = 0;
    const std::vector<float> trace = Trace(c, cueFrame);
    ASSERT_GE(cueFrame, 0) << "the cue never played";
    // A cue in frame 40 with cueAt 0.3 puts the start at 40 - 18 = 22, and a sample at 0.15 s is
    // then read from frame 22 + 9 = 31. Rounding keeps a product just below a whole number from
    // losing a frame.
    const int start = cueFrame - static_cast<int>(std::lround(c.cueAt * 60));
    for (const auto& [at, value] : c.expected) {
        const int frame = start + static_cast<int>(std::lround(at * 60));
        // Negative if the cue sounded sooner after the trigger than cueAt allows; both bounds are
        // checked before the trace is indexed.
        ASSERT_GE(frame, 0);
        ASSERT_LT(frame, static_cast<int>(trace.size()));
        EXPECT_NEAR(trace[static_cast<std::size_t>(frame)], value, c.tolerance)
            << "at " << at << " s";
    }
}

// A restart in the middle of the motion leaves nothing of it running: the new board goes
// through the same frames as after a restart from rest, looks and cells marked for matching
// alike.
TEST_P(GimmickMotionCaseTest, RestartMidwayLeavesNothingOfTheMotion) {
    const MotionCase& c = GetParam();
    c.arrange(*this);
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    // Starts the stage again and records, for each frame, the probe's value and the number of
    // cells marked for matching.
    auto restart = [&] {
        runner->StartGame(stage);
        std::vector<std::pair<float, int>> trace;
        for (int frame = 0; frame < kTraceFrames; ++frame) {
            engine::Engine::Step();
            int marked = 0;
            for (const Board* bd : mgr().m_ListBoard) marked += bd->m_MatchingCheck;
            trace.emplace_back(c.probe(*this), marked);
        }
        return trace;
    };
    // The baseline is itself a restart and not the first Start(), so the two traces differ only in
    // what was going on beforehand.
    const auto fromRest = restart();
    ASSERT_TRUE(RunUntilWaiting());

    const int before = c.cue.empty() ? 0 : PlaysOf(c.cue);
    c.trigger(*this);
    // Runs up to the frame in which the cue sounds, so that the restart falls inside the motion.
    // Without a cue the loop is skipped and the single step after it is enough. The frame limit
    // keeps a silent cue from looping forever.
    for (int frame = 0; frame < kTraceFrames && !c.cue.empty() && PlaysOf(c.cue) == before; ++frame)
        engine::Engine::Step();
    engine::Engine::Step();
    const auto midway = restart();
    for (std::size_t frame = 0; frame < midway.size(); ++frame) {
        const auto [look, marked] = midway[frame];
        // A missing object gives NaN in both traces, and ASSERT_NEAR rejects NaN even against NaN,
        // so absence is compared on its own.
        if (std::isnan(fromRest[frame].first)) {
            ASSERT_TRUE(std::isnan(look)) << "frame " << frame;
        } else {
            // Much tighter than the case's tolerance, since two runs of the same start are
            // compared and not a run with rounded values.
            ASSERT_NEAR(look, fromRest[frame].first, 1e-4f) << "frame " << frame;
        }
        ASSERT_EQ(marked, fromRest[frame].second) << "frame " << frame;
    }
    EXPECT_TRUE(RunUntilWaiting());
}

TEST_F(GimmickMotionTest, JellyMonsterEatsFrameByFrameLooksFullAfterItsMealAndFliesFlapping) {
    Paint(0, 0, TestStages::BaseColour(0, 0), ItemType::JellyMon);
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    auto* monster = dynamic_cast<JellyMon*>(At(0, 0)->m_Item.get());
    ASSERT_NE(monster, nullptr);
    const std::string stem = "item_jellymon" + std::to_string(static_cast<int>(monster->m_Color));
    monster->Animation_Eat();
    // The whole meal is counted while the eating animation has barely begun. The monster is full
    // at once, but its look has to lag behind.
    for (int i = 0; i < JellyMon::MaxEatCnt; ++i) monster->EatCount();
    EXPECT_TRUE(monster->m_IsFull);

    // Six eating frames at 20 a second; the full look and its sparkle wait for their end.
    const struct {
        // Total frames since the meal, not an increment, as `stepped` carries over from one look
        // to the next. Each eating frame lasts 3 steps, so step 4 shows _eat1, step 10 _eat3 and
        // step 16 _eat5, and the eating is over after 18.
        int frames;
        std::string sprite;
        bool sparkle;
    } looks[] = {{1, stem + "_eat0", false},
                 {4, stem + "_eat1", false},
                 {10, stem + "_eat3", false},
                 {16, stem + "_eat5", false},
                 {24, stem + "_full", true}};
    int stepped = 0;
    for (const auto& look : looks) {
        for (; stepped < look.frames; ++stepped) engine::Engine::Step();
        const std::string* shown = monster->CurrentFrame();
        ASSERT_NE(shown, nullptr) << look.frames;
        EXPECT_EQ(*shown, look.sprite) << look.frames;
        EXPECT_EQ(monster->TouchEffect, look.sparkle) << look.frames;
    }

    // Taps the full monster's cell and then a second cell, with a frame in between, which sets the
    // flight going.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{4, 4}}) {
        ASSERT_TRUE(engine::InputDriver::Tap(*runner->View()->CellObject(At(x, y))));
        engine::Engine::Step();
    }
    ASSERT_TRUE(JellyMon::JellyMon_Fly);
    for (int frame = 0; frame < 30; frame += 5) {
        const std::string* shown = monster->CurrentFrame();
        ASSERT_NE(shown, nullptr);
        // rfind with position 0 is a prefix test, so any flapping frame is accepted as long as the
        // name starts with the flying stem.
        EXPECT_EQ(shown->rfind(stem + "_fly", 0), 0u) << *shown;
        for (int i = 0; i < 5; ++i) engine::Engine::Step();
    }
    EXPECT_FALSE(monster->TouchEffect);
    ASSERT_TRUE(RunUntilWaiting());
}

INSTANTIATE_TEST_SUITE_P(Gimmicks, GimmickMotionCaseTest, ::testing::ValuesIn(MotionCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
