#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/Board.h"
#include "board/items/JellyMon.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/ConveyerBeltPanel.h"

namespace {

std::string Record(const char* type, const char* in, const char* out, int belt) {
    return std::string("{\"Type\":\"") + type + "\",\"Dir_In\":\"" + in + "\",\"Dir_Out\":\"" +
           out + "\",\"WaropIndex\":" + std::to_string(belt) + "}";
}

class ConveyerBeltTest : public ::testing::Test, public BoardFixture {
protected:
    void Belt(int x, int y, const std::string& record) {
        At(x, y)->GenSpecialPanel(PanelType::ConveyerBelt, 1, 0, record);
    }

    // One move of every belt, as the belt step runs it: every piece is lifted first, and the
    // start cells copy their end's piece before it slides out.
    void MoveBelts(int* completions) {
        const auto belts = Board::m_ListConveyerBeltPanel;
        for (const auto& belt : belts) belt->ConveyerBeltInItSetting();
        for (bool starts : {true, false})
            for (const auto& belt : belts)
                if ((belt->m_ConveyerBeltInfo.Type == ConveyerBeltType::Start) == starts)
                    belt->ConveyerBeltMove([completions] { *completions += 1; });
    }
};

TEST_F(ConveyerBeltTest, ThreeCellsCarryTheirPiecesOnAndTheLastComesRoundAsACopy) {
    Belt(2, 4, Record("Start", "Left", "Right", 38));
    Belt(3, 4, Record("Mid", "Left", "Right", 38));
    Belt(4, 4, Record("End", "Left", "Right", 38));
    stage.TimeBomb_FirstCount = 9;
    At(2, 4)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    auto* monster = static_cast<JellyMon*>(
        At(3, 4)->GenItem(ItemType::JellyMon, ColorType::GREEN, 0, false, false, false));
    monster->CopyJellyMon(6);
    auto* bomb = static_cast<TimeBombItem*>(
        At(4, 4)->GenItem(ItemType::TimeBomb, ColorType::BLUE, 0, false, false, false));
    bomb->SetTimeBombCnt(3);
    int completions = 0;
    MoveBelts(&completions);
    EXPECT_EQ(completions, 3);
    ASSERT_TRUE(At(2, 4)->m_Item && At(3, 4)->m_Item && At(4, 4)->m_Item);
    EXPECT_EQ(At(2, 4)->m_Item->m_ItemType, ItemType::TimeBomb);
    EXPECT_EQ(static_cast<TimeBombItem&>(*At(2, 4)->m_Item).m_TimeBombCnt(), 3);
    EXPECT_EQ(At(3, 4)->m_Item->m_Color, ColorType::RED);
    EXPECT_EQ(At(4, 4)->m_Item->m_ItemType, ItemType::JellyMon);
    EXPECT_EQ(static_cast<JellyMon&>(*At(4, 4)->m_Item).m_EatCnt, 6);
    EXPECT_EQ(TimeBombItem::m_Count, 1);
    for (int x = 2; x <= 4; ++x) EXPECT_TRUE(At(x, 4)->m_MatchingCheck) << x;

    // A second move brings the monster round with what it ate.
    MoveBelts(&completions);
    ASSERT_TRUE(At(2, 4)->m_Item);
    EXPECT_EQ(static_cast<JellyMon&>(*At(2, 4)->m_Item).m_EatCnt, 6);
    EXPECT_EQ(At(3, 4)->m_Item->m_ItemType, ItemType::TimeBomb);
}

TEST_F(ConveyerBeltTest, CornerSegmentsCarryRoundTheBend) {
    // (0,0) -> (1,0) -> down to (1,1).
    Belt(0, 0, Record("Start", "Left", "Right", 0));
    Belt(1, 0, Record("Mid", "Left", "Bottom", 0));
    Belt(1, 1, Record("End", "Top", "Right", 0));
    At(0, 0)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    At(1, 0)->GenItem(ItemType::Normal, ColorType::BLUE, 0, false, false, false);
    At(1, 1)->GenItem(ItemType::Normal, ColorType::GREEN, 0, false, false, false);
    int completions = 0;
    MoveBelts(&completions);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(At(0, 0)->m_Item->m_Color, ColorType::GREEN);
    EXPECT_EQ(At(1, 0)->m_Item->m_Color, ColorType::RED);
    EXPECT_EQ(At(1, 1)->m_Item->m_Color, ColorType::BLUE);
    EXPECT_EQ(At(1, 0)->m_Item->m_Board, At(1, 0));
}

TEST_F(ConveyerBeltTest, SegmentLooksFollowTheirSides) {
    struct Case {
        const char *in, *out;
        bool straight;
        float rotation;
    };
    const Case cases[] = {
        {"Left", "Right", true, 0.0f},   {"Top", "Bottom", true, -90.0f},
        {"Left", "Bottom", false, 0.0f}, {"Left", "Top", false, 0.0f},
        {"Top", "Right", false, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.in) + " " + c.out);
        Board* bd = At(4, 4);
        bd->Init(4, 4, stage);
        Board::m_ListConveyerBeltPanel.clear();
        Belt(4, 4, Record("Mid", c.in, c.out, 40));
        ASSERT_EQ(Board::m_ListConveyerBeltPanel.size(), 1u);
        const auto& belt = *Board::m_ListConveyerBeltPanel.front();
        EXPECT_EQ(belt.isStraight, c.straight);
        EXPECT_EQ(belt.SpriteIndex(), c.straight ? 0 : 1);
        EXPECT_FLOAT_EQ(belt.m_LocalRotation, c.rotation);
    }
}

TEST_F(ConveyerBeltTest, OpenEndsMaskTheNeighbourOnTheirOpenSideOnly) {
    const float c = 0.72f;
    struct Case {
        const char *type, *in, *out;
        engine::Vector3 point;  // relative to the belt cell's centre
        bool covered;
    };
    const Case cases[] = {
        {"Start", "Left", "Right", {-c, 0, 0}, true},
        {"Start", "Left", "Right", {-c * 0.45f, 0, 0}, false},
        {"Start", "Left", "Right", {c, 0, 0}, false},
        {"Start", "Top", "Bottom", {0, c, 0}, true},
        {"End", "Left", "Right", {c, 0, 0}, true},
        {"End", "Left", "Right", {-c, 0, 0}, false},
        {"End", "Top", "Right", {c, c * 0.3f, 0}, true},
        {"End", "Top", "Bottom", {0, -c, 0}, true},
        {"Mid", "Left", "Right", {-c, 0, 0}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.type) + " " + k.in + " " + k.out);
        Board* bd = At(4, 4);
        bd->Init(4, 4, stage);
        Board::m_ListConveyerBeltPanel.clear();
        Belt(4, 4, Record(k.type, k.in, k.out, 40));
        ASSERT_EQ(Board::m_ListConveyerBeltPanel.size(), 1u);
        const auto& mask = Board::m_ListConveyerBeltPanel.front()->m_Mask;
        EXPECT_EQ(mask.has_value() && mask->Covers(k.point), k.covered);
    }
}

TEST_F(ConveyerBeltTest, StartWithoutAnEndCompletesAndABrokenRecordMeansNoBelt) {
    Belt(0, 0, Record("Start", "Left", "Right", 0));
    Belt(5, 5, "{not json");
    Belt(6, 6, "{\"Type\":\"Sideways\"}");
    EXPECT_TRUE(At(0, 0)->m_IsConveyerBeltBoard);
    EXPECT_FALSE(At(5, 5)->m_IsConveyerBeltBoard);
    EXPECT_FALSE(At(6, 6)->m_IsConveyerBeltBoard);
    ASSERT_EQ(Board::m_ListConveyerBeltPanel.size(), 1u);
    At(0, 0)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    int completions = 0;
    MoveBelts(&completions);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(At(0, 0)->m_Item, nullptr);
}

}  // namespace
