#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "../match/BoardSceneFixture.h"
#include "TestPorts.h"
#include "abilities/AbilitiesShell.h"
#include "board/items/JellyMon.h"
#include "board/ports/IMissionSink.h"
#include "board/TouchState.h"

namespace {

using CellXY = std::pair<int, int>;

// Counts the pieces the board reports destroyed, per cell.
class CellCountSink : public IMissionSink {
public:
    void MissionApply(const Item& item) override {
        if (item.m_Board != nullptr) ++pieces[{item.m_Board->X, item.m_Board->Y}];
        reds += item.m_Color == ColorType::RED;
    }
    void MissionApply(const Panel& /*panel*/) override {}
    void MoveCount() override {}
    std::map<CellXY, int> pieces;
    int reds = 0;
};

// A headless stage with the scene's abilities and a full jelly monster at (0, 0); refills
// never bring red, so the red at the landing cell (4, 4) is the only one.
class JellyMonFlightTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        CreateAbilityObject();
        test_support::RegisterForTest<IMissionSink>(*sink);
        stage.appearColor.fill(false);
        for (ColorType colour : TestStages::Base)
            stage.appearColor[static_cast<std::size_t>(colour) - 1] = true;
        stage.missionInfo = {{MissionType::OrderN, static_cast<MissionKind>(ColorType::RED), 30}};
        Paint(0, 0, TestStages::BaseColour(0, 0), ItemType::JellyMon);
        Start();
        ASSERT_TRUE(RunUntilWaiting());
        monster = dynamic_cast<JellyMon*>(At(0, 0)->m_Item.get());
        ASSERT_NE(monster, nullptr);
        monster->CopyJellyMon(JellyMon::MaxEatCnt);
        At(4, 4)->m_Item->SetColor(ColorType::RED);
    }

    void Tap(int x, int y) {
        ASSERT_TRUE(engine::InputDriver::Tap(*runner->View()->CellObject(At(x, y))));
        engine::Engine::Step();
    }

    std::shared_ptr<CellCountSink> sink = std::make_shared<CellCountSink>();
    JellyMon* monster = nullptr;
};

TEST_F(JellyMonFlightTest, TapsSelectDeselectAndSelectAgainAndATapOnAPlainCellIsTheTarget) {
    Tap(0, 0);
    EXPECT_EQ(JellyMon::m_BrustJellyMon, monster);
    EXPECT_EQ(mgr().m_TouchState, TouchState::JellyMonDrop);
    Tap(0, 0);
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
    EXPECT_EQ(mgr().m_TouchState, TouchState::Switching);
    Tap(0, 0);
    ASSERT_EQ(JellyMon::m_BrustJellyMon, monster);

    Tap(4, 4);
    EXPECT_TRUE(JellyMon::JellyMon_Fly);
    // Half way: at twice its size, half way along the line to the target.
    for (int i = 0; i < 29; ++i) engine::Engine::Step();
    EXPECT_NEAR(monster->m_Scale, 2.0f, 0.05f);
    const engine::Vector3 mid = (At(0, 0)->GetBoardPos() + At(4, 4)->GetBoardPos()) * 0.5f;
    EXPECT_NEAR(monster->m_Position.x, mid.x, 0.1f);
    EXPECT_NEAR(monster->m_Position.y, mid.y, 0.1f);
    for (int i = 0; i < 32; ++i) engine::Engine::Step();
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(mgr().m_TouchState, TouchState::Switching);

    // The landing holds the board in its Wait step until the landing cell's burst ends.
    for (int i = 0; i < 60; ++i) engine::Engine::Step();
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
    ASSERT_TRUE(RunUntilWaiting());
    // One hungry monster of another colour, made on the landing cell and fallen down its
    // column into the blasted cells below.
    std::vector<JellyMon*> monsters;
    for (Board* bd : mgr().m_ListBoard)
        if (auto* found = dynamic_cast<JellyMon*>(bd->m_Item.get())) monsters.push_back(found);
    ASSERT_EQ(monsters.size(), 1u);
    EXPECT_EQ(monsters[0]->m_Board->X, 4);
    EXPECT_GE(monsters[0]->m_Board->Y, 4);
    EXPECT_FALSE(monsters[0]->m_IsFull);
    EXPECT_NE(monsters[0]->m_Color, ColorType::RED);
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
    // The landing burst the cell and its eight neighbours; the red there counted once.
    for (int y = 3; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x) EXPECT_GE((sink->pieces[{x, y}]), 1) << x << "," << y;
    EXPECT_EQ(sink->reds, 1);
}

TEST_F(JellyMonFlightTest, ADragInTargetModeAndATapOnTheMonsterSendNothing) {
    Tap(0, 0);
    Swipe(4, 4, 5, 4);
    engine::Engine::Step();
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(mgr().m_TouchState, TouchState::JellyMonDrop);
    Tap(0, 0);
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(mgr().m_TouchState, TouchState::Switching);
}

TEST_F(JellyMonFlightTest, RestartInFlightEndsTheFlightAndNothingLands) {
    Tap(0, 0);
    Tap(4, 4);
    for (int i = 0; i < 20; ++i) engine::Engine::Step();
    ASSERT_TRUE(JellyMon::JellyMon_Fly);

    runner->StartGame(stage);
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
    EXPECT_EQ(mgr().m_TouchState, TouchState::Switching);
    sink->pieces.clear();
    for (int i = 0; i < 120; ++i) engine::Engine::Step();
    EXPECT_TRUE(sink->pieces.empty());
    auto* fresh = dynamic_cast<JellyMon*>(At(0, 0)->m_Item.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->m_Position, At(0, 0)->GetBoardPos());
    EXPECT_EQ(fresh->m_Scale, 1.0f);
    EXPECT_EQ(sink->reds, 0);
}

}  // namespace
