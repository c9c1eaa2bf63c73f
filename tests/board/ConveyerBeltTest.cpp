/*
 * Lays conveyor segments on a board from JSON records and checks how they carry pieces, draw
 * themselves and mask their open ends. Belt turns a record into a panel, which joins the static
 * list in Board, and MoveBelts walks that list to run one step. The drawing tests do not compare
 * fixed angles. They put the sprite's sides through the panel's mirror flag and rotation and check
 * where these land. Because the list is static, tests that rebuild the same cell clear it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/Board.h"
#include "board/items/JellyMon.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/ConveyerBeltPanel.h"

namespace {

// The texts are pasted in without escaping, so they must be plain names. Segments meant to form
// one belt pass the same number.
std::string Record(const char* type, const char* in, const char* out, int belt) {
    return std::string("{\"Type\":\"") + type + "\",\"Dir_In\":\"" + in + "\",\"Dir_Out\":\"" +
           out + "\",\"WaropIndex\":" + std::to_string(belt) + "}";
}

// Where a side of the unturned segment sprite ends up on screen once it is mirrored top to
// bottom (when the segment says so) and turned counter-clockwise by the segment's rotation.
ConveyerBeltDir Placed(ConveyerBeltDir side, const ConveyerBeltPanel& belt) {
    // The arithmetic relies on the enum running clockwise from Left as 0 to Bottom as 3. The
    // mirror swaps 1 and 3 and leaves Left and Right alone, and it has to come before the turn. A
    // mirrored Bottom becomes Top, and a rotation of -90 then takes it to Right.
    int s = static_cast<int>(side);
    if (belt.m_Mirrored && s % 2 == 1) s = 4 - s;
    // Each clockwise quarter turn takes a side to the next one: Left, Top, Right, Bottom.
    const int quarters = static_cast<int>(std::lround(-belt.m_LocalRotation / 90.0f));
    // C++ keeps the sign in a remainder, hence the second step. Left turned by +90 degrees gives 0
    // - 1 = -1, which becomes 3, Bottom.
    return static_cast<ConveyerBeltDir>(((s + quarters) % 4 + 4) % 4);
}

// An unrotated mark points along +x, and its angle grows counter-clockwise.
engine::Vector3 Facing(const ConveyerBeltPanel::Mark& mark) {
    const float a = mark.m_LocalRotation * engine::Mathf::Deg2Rad;
    return {std::cos(a), std::sin(a), 0};
}

float Dot(engine::Vector3 a, engine::Vector3 b) {
    return a.x * b.x + a.y * b.y;
}

int Shown(std::span<const ConveyerBeltPanel::Mark* const> marks) {
    int n = 0;
    for (const auto* mark : marks) n += mark->m_Shown ? 1 : 0;
    return n;
}

class ConveyerBeltTest : public ::testing::Test, public BoardFixture {
protected:
    void Belt(int x, int y, const std::string& record) {
        At(x, y)->GenSpecialPanel(PanelType::ConveyerBelt, 1, 0, record);
    }

    // One move of every belt, as the belt step runs it: every piece is lifted first, and the
    // start cells copy their end's piece before it slides out.
    void MoveBelts(int* completions) {
        // The loops walk a copy, so a change to the static list during the move cannot disturb
        // them.
        const auto belts = Board::m_ListConveyerBeltPanel;
        for (const auto& belt : belts) belt->ConveyerBeltInItSetting();
        // Two passes put Start cells ahead of the others whatever order the belts were laid in. If
        // the End moved first, its piece would be gone before the Start could copy it.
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
    // The stage's count of 9 differs from the 3 set on the bomb below, so a bomb made afresh
    // instead of copied would show up as 9.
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
    // The copy at the start replaces the bomb that slid off the end, so the live count must stay
    // at one rather than grow with each round.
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
    // The piece must also point back to its new cell, not just be held by it.
    EXPECT_EQ(At(1, 0)->m_Item->m_Board, At(1, 0));
}

TEST_F(ConveyerBeltTest, EverySegmentShowsItsSidesWithItsSpriteMirroredAndTurned) {
    const char* names[] = {"Left", "Top", "Right", "Bottom"};
    for (int in = 0; in < 4; ++in) {
        for (int out = 0; out < 4; ++out) {
            if (in == out) continue;
            SCOPED_TRACE(std::string(names[in]) + " to " + names[out]);
            Board* bd = At(4, 4);
            // Each pass rebuilds the same cell. Emptying the static list as well makes its front
            // entry the belt of this pass.
            bd->Init(4, 4, stage);
            Board::m_ListConveyerBeltPanel.clear();
            Belt(4, 4, Record("Mid", names[in], names[out], 40));
            ASSERT_EQ(Board::m_ListConveyerBeltPanel.size(), 1u);
            ConveyerBeltPanel& belt = *Board::m_ListConveyerBeltPanel.front();
            // Opposite sides differ by two, so their sum is even: Left 0 and Right 2 run straight.
            // Neighbouring sides such as Left 0 and Bottom 3 give an odd sum and need the corner
            // sprite.
            const bool straight = (in + out) % 2 == 0;
            EXPECT_EQ(belt.SpriteIndex(), straight ? 0 : 1);
            // The unturned straight sprite runs from left to right, the corner from left to
            // bottom.
            const auto exit = straight ? ConveyerBeltDir::Right : ConveyerBeltDir::Bottom;
            EXPECT_EQ(Placed(ConveyerBeltDir::Left, belt), static_cast<ConveyerBeltDir>(in));
            EXPECT_EQ(Placed(exit, belt), static_cast<ConveyerBeltDir>(out));

            belt.SetArrow(true);
            const ConveyerBeltPanel::Mark* arrows[] = {&belt.m_Active_1_1, &belt.m_Active_1_2,
                                                       &belt.m_Active_2_1};
            EXPECT_EQ(Shown(arrows), straight ? 2 : 1);
            // The flow points from the entry side to the exit side and is diagonal on a corner. A
            // positive dot product accepts an arrow within 90 degrees of it, which is enough to
            // catch one that points backwards.
            const engine::Vector3 flow =
                ConveyerBeltPanel::SideOffset(static_cast<ConveyerBeltDir>(out)) -
                ConveyerBeltPanel::SideOffset(static_cast<ConveyerBeltDir>(in));
            for (const auto* arrow : arrows) {
                if (arrow->m_Shown) {
                    EXPECT_GT(Dot(Facing(*arrow), flow), 0.0f);
                }
            }
            belt.ConveyerBeltStop();
            EXPECT_EQ(Shown(arrows), 0);
        }
    }
}

TEST_F(ConveyerBeltTest, OpenEndsMaskTheNeighbourOnTheirOpenSideOnly) {
    const float c = 0.72f;
    struct Case {
        const char *type, *in, *out;
        engine::Vector3 point;  // relative to the belt cell's centre
        bool covered;
    };
    // A Start masks its entry side and an End its exit side, while a Mid masks neither. The second
    // row, 0.324 from the centre, shows that the mask stays off the belt's own cell. The row with
    // c * 0.3 lies 0.216 off the middle line and shows that the mask has width.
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
        const ConveyerBeltPanel& belt = *Board::m_ListConveyerBeltPanel.front();
        EXPECT_EQ(belt.Hides(k.point), k.covered);
        // The open end glows on the cell's edge, facing into the cell, the mask right behind.
        const ConveyerBeltPanel::Mark& glow = belt.m_Particle;
        EXPECT_EQ(glow.m_Shown, std::string(k.type) != "Mid");
        if (!glow.m_Shown) continue;
        const engine::Vector3 edge{glow.m_LocalPosition.x, glow.m_LocalPosition.y, 0};
        EXPECT_GT(Dot(Facing(glow), edge * -1.0f), 0.0f);
        // Stepping 0.05 back from the glow must land under the mask and 0.05 forward must not,
        // which pins the mask's border to the glow within that distance.
        EXPECT_TRUE(belt.Hides(edge - Facing(glow) * 0.05f));
        EXPECT_FALSE(belt.Hides(edge + Facing(glow) * 0.05f));
    }
}

TEST_F(ConveyerBeltTest, StartWithoutAnEndCompletesAndABrokenRecordMeansNoBelt) {
    Belt(0, 0, Record("Start", "Left", "Right", 0));
    // One record is not JSON at all, the other parses but names an unknown type. Neither may mark
    // its cell or enter the static list, so only the Start is left to move.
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
    // The red piece slides out, and with no End on this belt there is nothing to copy in. The cell
    // ends empty, yet the completion still runs, so a caller counting completions is not left
    // waiting.
    EXPECT_EQ(At(0, 0)->m_Item, nullptr);
}

}  // namespace
