#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardSceneFixture.h"
#include "TestPorts.h"
#include "board/view/GravityDisplayer.h"
#include "engine/core/Engine.h"
#include "match/guide/HintFocus.h"
#include "match/guide/MoveFinder.h"
#include "match/mission/MissionManager.h"
#include "match/ports/IStageBanners.h"
#include "shell/ports/PopupIndex.h"

namespace {

class RecordingBanners : public IStageBanners {
public:
    void ComboText(int combo) override { combos.push_back(combo); }
    void ShufflingText() override { ++shuffles; }
    void BonusTime() override { ++bonusTimes; }

    std::vector<int> combos;
    int shuffles = 0;
    int bonusTimes = 0;
};

class RecordingPopups : public test_support::IdlePopups {
public:
    void Popup_Push(int index) override { pushed.push_back(index); }
    std::vector<int> pushed;
};

class WaitStepTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        test_support::RegisterForTest<IStageBanners>(banners);
        test_support::RegisterForTest<PopupPort>(popups);
    }
    // Row 0 reads R R G R: swiping the last red onto the green makes a run of three.
    void PaintOneMove() {
        Paint(0, 0, ColorType::RED);
        Paint(1, 0, ColorType::RED);
        Paint(2, 0, ColorType::GREEN);
        Paint(3, 0, ColorType::RED);
    }
    void StartWaiting() {
        Start();
        ASSERT_TRUE(RunUntilWaiting());
    }
    static void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) engine::Engine::Step();
    }
    float ScaleAt(int x, int y) { return At(x, y)->m_Item->m_Scale; }
    int ArrowsPlaying() {
        int playing = 0;
        for (Board* bd : mgr().m_ListBoard) {
            const GravityDisplayer* arrow = GravityDisplayer::Of(bd);
            playing += arrow != nullptr && arrow->AnimationRoutine.running();
        }
        return playing;
    }

    RecordingBanners banners;
    RecordingPopups popups;
};

TEST_F(WaitStepTest, FirstWaitShowsArrowsAndFocusThenAnIdlePlayerGetsAHint) {
    struct Case {
        const char* name;
        std::vector<int> focus;
        bool hintAfter6s;
    };
    const Case cases[] = {
        {"WithoutFocus", {}, true},
        {"FocusHoldsTheHintWhileItPulses", {40}, false},
        // No piece on the focus cell (a hole): the focus ends at once and the hint comes.
        {"FocusOnAnEmptyCell", {80}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PaintOneMove();
        stage.focus = c.focus;
        if (c.focus == std::vector<int>{80}) {
            stage.items[80] = ItemType::None;
            stage.panels[80].listinfo.push_back({PanelType::Default_Empty, 1, 0, ""});
        }
        StartWaiting();
        // Each of the nine drop heads plays its arrow at the first Wait.
        EXPECT_EQ(ArrowsPlaying(), 9);
        EXPECT_EQ(mgr().m_IsFocus, c.focus == std::vector<int>{40});
        Seconds(0.35f);
        if (mgr().m_IsFocus) {
            EXPECT_GT(ScaleAt(4, 4), 1.05f) << "the focus piece pulses";
        }

        Seconds(4.5f);
        EXPECT_FALSE(mgr().m_Hint->m_HintOffer);
        Seconds(1.2f);
        EXPECT_EQ(mgr().m_Hint->m_HintOffer, c.hintAfter6s);
        if (c.hintAfter6s) {
            // The hint pulses the moving red and the two reds it would join.
            float largest[4] = {};
            for (int f = 0; f < 84; ++f) {
                engine::Engine::Step();
                for (int x = 0; x < 4; ++x) largest[x] = std::max(largest[x], ScaleAt(x, 0));
            }
            for (int x : {0, 1, 3}) EXPECT_NEAR(largest[x], 1.3f, 0.02f) << x;
            EXPECT_FLOAT_EQ(largest[2], 1.0f);
        }
        // Default gravity: the arrows are not shown again.
        Seconds(3.0f);
        EXPECT_EQ(ArrowsPlaying(), 0);

        // A move ends the pulses and puts the pieces back to their size.
        Swipe(3, 0, 2, 0);
        ASSERT_TRUE(RunUntilWaiting());
        EXPECT_FALSE(mgr().m_Hint->m_HintOffer);
        EXPECT_FALSE(mgr().m_IsFocus);
        for (Board* bd : mgr().m_ListBoard) {
            if (bd->m_Item) {
                EXPECT_FLOAT_EQ(bd->m_Item->m_Scale, 1.0f);
            }
        }
    }
}

TEST_F(WaitStepTest, HintPrefersTheMoveFurthestDownAndRight) {
    PaintOneMove();
    // A second move in row 8: R R G R again.
    Paint(0, 8, ColorType::RED);
    Paint(1, 8, ColorType::RED);
    Paint(2, 8, ColorType::GREEN);
    Paint(3, 8, ColorType::RED);
    Start();
    std::vector<std::pair<int, int>> cells;
    for (const Board* bd : mgr().m_Moves->GetHintBoard()) cells.emplace_back(bd->X, bd->Y);
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{1, 8}, {0, 8}, {3, 8}}));
}

TEST_F(WaitStepTest, ABoardWithOnlyACombinationLeftIsNotShuffled) {
    Paint(4, 4, ColorType::RED, ItemType::Line_X);
    Paint(5, 4, ColorType::BLUE, ItemType::Bomb);
    Start();
    EXPECT_FALSE(mgr().m_Moves->ShufflingCheck());
    std::vector<std::pair<int, int>> cells;
    for (const Board* bd : mgr().m_Moves->GetHintBoard()) cells.emplace_back(bd->X, bd->Y);
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{5, 4}, {4, 4}}));
}

TEST_F(WaitStepTest, AStuckBoardShufflesWithItsBannerUntilAMoveExists) {
    // The base board offers no swap at all.
    Start();
    ASSERT_TRUE(mgr().m_Moves->ShufflingCheck());
    Seconds(0.2f);
    EXPECT_EQ(mgr().m_StepType, StepType::Shuffling);
    EXPECT_EQ(mgr().m_MatchState, MatchState::Shuffling);
    EXPECT_EQ(banners.shuffles, 1);
    EXPECT_EQ(PlaysOf("shuffle"), 1);
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_EQ(mgr().m_MatchState, MatchState::Playing);
    EXPECT_FALSE(mgr().m_Moves->ShufflingCheck());
    for (Board* bd : mgr().m_ListBoard) {
        ASSERT_TRUE(bd->m_Item);
        EXPECT_TRUE(bd->FindMatchesAround(2).empty()) << bd->X << "," << bd->Y;
        EXPECT_FLOAT_EQ(bd->m_Item->m_Scale, 1.0f);
    }
    EXPECT_EQ(banners.shuffles, 1);
}

TEST_F(WaitStepTest, ABoardNoRecolouringCanFreeFailsWithShufflingOver) {
    // Pieces only on the cells of one colour of a chessboard: none has a neighbour to swap
    // with, whatever its colour.
    for (int i = 0; i < 81; ++i) {
        if ((i % 9 + i / 9) % 2 == 0) continue;
        stage.items[static_cast<std::size_t>(i)] = ItemType::None;
        stage.panels[static_cast<std::size_t>(i)].listinfo.push_back(
            {PanelType::Default_Empty, 1, 0, ""});
    }
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_EQ(mgr().m_StepType, StepType::Fail);
    EXPECT_EQ(mgr().m_MatchState, MatchState::GameFail);
    EXPECT_EQ(mgr().m_FailType, FailType::ShufflingOver);
    EXPECT_EQ(popups.pushed, (std::vector<int>{PopupIndex::ShuffleOver}));
}

}  // namespace
