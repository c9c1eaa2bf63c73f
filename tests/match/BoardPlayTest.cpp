#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BoardSceneFixture.h"
#include "TestPorts.h"
#include "board/items/Item.h"
#include "board/ports/IAbilityRunner.h"
#include "board/ports/IMissionSink.h"
#include "match/steps/BaseStep.h"

namespace {

class CountingSink : public IMissionSink {
public:
    void MissionApply(const Item& item) override { pieces.push_back(&item); }
    void MissionApply(const Panel& /*panel*/) override { ++panels; }
    void MoveCount() override { ++moves; }
    std::vector<const Item*> pieces;
    int panels = 0;
    int moves = 0;
};

// Answers every ability twice, as a faulty ability might.
class TwiceRunner : public IAbilityRunner {
public:
    void RunAbility(Board& /*board*/, Item& /*item*/, ItemAction complete) override {
        ++runs;
        complete();
        complete();
    }
    void RunCombine(Board& /*board*/, Item& /*item*/, ItemType /*partner*/,
                    ItemAction complete) override {
        complete();
        complete();
    }
    int runs = 0;
};

class BoardPlayTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        // Row 0 reads R R G R: swiping the last red onto the green makes a run of three.
        Paint(0, 0, ColorType::RED);
        Paint(1, 0, ColorType::RED);
        Paint(2, 0, ColorType::GREEN);
        Paint(3, 0, ColorType::RED);
    }

    std::vector<ColorType> Colours() {
        std::vector<ColorType> colours;
        for (Board* bd : mgr().m_ListBoard) {
            colours.push_back(bd->m_Item ? bd->m_Item->m_Color : ColorType::None);
        }
        return colours;
    }
};

TEST_F(BoardPlayTest, SwipeThatMakesARunIsPlayedAndTheBoardSettles) {
    auto sink = std::make_shared<CountingSink>();
    test_support::RegisterForTest<IMissionSink>(*sink);
    Start();
    ASSERT_EQ(mgr().m_MatchState, MatchState::Playing);
    ASSERT_EQ(mgr().m_StepType, StepType::Wait);
    Item* A = At(3, 0)->m_Item.get();
    Item* B = At(2, 0)->m_Item.get();

    Swipe(3, 0, 2, 0);
    EXPECT_EQ(Item::Swap_A, A);
    EXPECT_EQ(Item::Swap_B, B);
    EXPECT_FALSE(Item::SwitchStart);
    EXPECT_EQ(PlaysOf("blockchange"), 1);
    ASSERT_TRUE(RunUntilWaiting());

    EXPECT_EQ(sink->moves, 1);
    EXPECT_EQ(PlaysOf("popup"), 0);
    // The green went to the red's cell and stays there; the three reds burst, each reported
    // once, and new pieces filled their cells.
    EXPECT_EQ(At(3, 0)->m_Item.get(), B);
    EXPECT_EQ(B->m_Board, At(3, 0));
    EXPECT_EQ(sink->pieces.size(), 3u);
    EXPECT_EQ(mgr().GameScore, 60);
    for (Board* bd : mgr().m_ListBoard) {
        ASSERT_TRUE(bd->m_Item) << bd->X << "," << bd->Y;
        EXPECT_FALSE(bd->IsBusy());
        EXPECT_FALSE(bd->m_MatchingCheck);
        EXPECT_EQ(bd->m_Item->m_Position, bd->GetBoardPos());
    }
    EXPECT_FALSE(BaseStep::isItemStep);
}

TEST_F(BoardPlayTest, SwipeWithoutARunIsPlayedBackAndCostsNoMove) {
    Start();
    // Row 8 reads Y B at columns 4 and 5; exchanged they make no run.
    Item* A = At(4, 8)->m_Item.get();
    Item* B = At(5, 8)->m_Item.get();
    Swipe(4, 8, 5, 8);
    EXPECT_TRUE(mgr().IsSwitching());
    // No second swap starts while the first animates.
    Swipe(4, 7, 5, 7);
    ASSERT_TRUE(RunUntilWaiting());

    EXPECT_EQ(mgr().m_CSD->limit_Move, 20);
    EXPECT_EQ(PlaysOf("blockchange"), 1);
    EXPECT_EQ(PlaysOf("popup"), 1);
    EXPECT_EQ(At(4, 8)->m_Item.get(), A);
    EXPECT_EQ(At(5, 8)->m_Item.get(), B);
    EXPECT_EQ(A->m_Position, At(4, 8)->GetBoardPos());
    EXPECT_EQ(B->m_Position, At(5, 8)->GetBoardPos());
    EXPECT_FALSE(At(4, 8)->m_MatchingCheck);
    EXPECT_FALSE(BaseStep::isItemStep);
}

TEST_F(BoardPlayTest, AbilityAnsweringTwiceCompletesItsCellOnce) {
    auto sink = std::make_shared<CountingSink>();
    test_support::RegisterForTest<IMissionSink>(*sink);
    auto abilities = std::make_shared<TwiceRunner>();
    test_support::RegisterForTest<IAbilityRunner>(*abilities);
    Paint(1, 0, ColorType::RED, ItemType::Line_X);
    Start();
    Swipe(3, 0, 2, 0);
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_EQ(abilities->runs, 1);
    EXPECT_EQ(sink->pieces.size(), 3u);
    // Two reds and the line piece, each counted once.
    EXPECT_EQ(mgr().GameScore, 20 + 20 + 50);
    EXPECT_TRUE(At(1, 0)->m_Item);
    EXPECT_FALSE(At(1, 0)->IsBusy());
}

TEST_F(BoardPlayTest, SpecialPieceWithoutAbilityRunnerBurstsAsAPlainPiece) {
    Paint(1, 0, ColorType::RED, ItemType::Bomb);
    Start();
    Swipe(3, 0, 2, 0);
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_EQ(mgr().m_CSD->limit_Move, 19);
    for (Board* bd : mgr().m_ListBoard) EXPECT_FALSE(bd->IsBusy());
}

TEST_F(BoardPlayTest, RestartDropsTheBurstsOfThePreviousStage) {
    auto sink = std::make_shared<CountingSink>();
    test_support::RegisterForTest<IMissionSink>(*sink);
    Start();
    Swipe(3, 0, 2, 0);
    // Into the bursts: the reds are hidden and wait to be removed.
    for (int i = 0; i < 60 && !At(0, 0)->m_ItemBrusting; ++i) engine::Engine::Step();
    ASSERT_TRUE(At(0, 0)->m_ItemBrusting);
    sink->pieces.clear();

    runner->StartGame(stage);
    EXPECT_EQ(Item::Swap_A, nullptr);
    EXPECT_EQ(mgr().GameScore, 0);
    for (int i = 0; i < 120; ++i) engine::Engine::Step();
    EXPECT_TRUE(sink->pieces.empty());
    EXPECT_EQ(mgr().GameScore, 0);
    EXPECT_EQ(mgr().m_StepType, StepType::Wait);
    for (Board* bd : mgr().m_ListBoard) {
        EXPECT_FALSE(bd->IsBusy());
        EXPECT_FALSE(bd->m_MatchingCheck);
        EXPECT_EQ(bd->m_NextItemType, ItemType::None);
    }
    EXPECT_EQ(At(0, 0)->m_Item->m_Color, ColorType::RED);
    EXPECT_TRUE(At(0, 0)->m_Item->IsVisible());
}

TEST_F(BoardPlayTest, BurstWhosePieceWasReplacedMeanwhileEndsAndTheBoardSettles) {
    Start();
    Swipe(3, 0, 2, 0);
    for (int i = 0; i < 60 && !At(0, 0)->m_ItemBrusting; ++i) engine::Engine::Step();
    ASSERT_TRUE(At(0, 0)->m_ItemBrusting);
    // A gimmick puts another piece on the cell while the burst waits.
    Item* newcomer = At(0, 0)->GenItem(ItemType::Normal, ColorType::BLUE, 0, false, false, false);

    ASSERT_TRUE(RunUntilWaiting());
    for (Board* bd : mgr().m_ListBoard) EXPECT_FALSE(bd->IsBusy());
    EXPECT_EQ(At(0, 0)->m_Item.get(), newcomer);
}

TEST_F(BoardPlayTest, SettleFrameHandsOverThroughTheGimmickStepsThenToWait) {
    Start();
    Swipe(3, 0, 2, 0);
    for (int i = 0; i < 1200 && mgr().m_StepType != StepType::Matching; ++i) engine::Engine::Step();
    ASSERT_EQ(mgr().m_StepType, StepType::Matching);
    ASSERT_TRUE(BaseStep::isItemStep);
    for (int i = 0; i < 1200 && mgr().m_StepType == StepType::Matching; ++i) {
        engine::Engine::Step();
    }
    // The frame that leaves Matching runs the gimmick steps up to BearJump, which hands over
    // a frame later; then the Mission step ends the move and hands over to Wait.
    EXPECT_EQ(mgr().m_StepType, StepType::BearJump);
    EXPECT_TRUE(BaseStep::isItemStep);
    engine::Engine::Step();
    EXPECT_EQ(mgr().m_StepType, StepType::Wait);
    EXPECT_FALSE(BaseStep::isItemStep);
    EXPECT_TRUE(mgr().IsBoardStill());
}

TEST_F(BoardPlayTest, SameSeedAndSwipesGiveTheSameBoard) {
    std::vector<std::vector<ColorType>> boards;
    for (int run = 0; run < 2; ++run) {
        engine::Random::InitState(99);
        Start();
        Swipe(3, 0, 2, 0);
        ASSERT_TRUE(RunUntilWaiting());
        boards.push_back(Colours());
    }
    EXPECT_EQ(boards[0], boards[1]);
}

}  // namespace
