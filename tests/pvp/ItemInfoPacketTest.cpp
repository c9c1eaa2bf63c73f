/*
 * Checks how ToItemInfoPacket turns a live board cell into a packet. The fixture fills a Stage,
 * StartGame sets up the board from it, and each test converts a cell fetched with GetBoard. Stage
 * edits therefore have to come before StartGame, while the next kind is set on the cell
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "TestPorts.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "data/stage/Stage.h"
#include "match/MatchManager.h"
#include "pvp/ItemInfoPacket.h"

namespace {

struct PacketCase {
    int x;
    int y;
    ItemType piece;
    ColorType colour;
    ItemType next;  // the kind the cell turns into
};

class ItemInfoPacketTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage.appearColor.fill(true);
        stage.items.fill(ItemType::None);
        for (auto& cell : stage.panels) {
            cell.listinfo.push_back({PanelType::Default_Full, 1, 0, ""});
        }
    }
    // Declared before mgr, so it is constructed first and destroyed after it.
    test_support::IdleMatchNeighbours neighbours;
    Stage stage;
    MatchManager mgr;
};

TEST_F(ItemInfoPacketTest, RecordCarriesColourNextKindAndCellOnly) {
    const std::vector<PacketCase> cases = {
        {0, 0, ItemType::Normal, ColorType::RED, ItemType::None},
        {8, 0, ItemType::Normal, ColorType::ORANGE, ItemType::Line_X},
        {0, 8, ItemType::Bomb, ColorType::BLUE, ItemType::None},
        {4, 7, ItemType::Normal, ColorType::PURPLE, ItemType::Rainbow},
    };
    for (const PacketCase& c : cases) {
        // Row-major index into the nine-wide stage arrays: (4, 7) gives 4 + 63 = 67.
        const auto i = static_cast<std::size_t>(c.x + 9 * c.y);
        stage.items[i] = c.piece;
        stage.colors[i] = c.colour;
    }
    mgr.StartGame(stage);
    for (const PacketCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Board* bd = mgr.GetBoard(c.x, c.y);
        ASSERT_NE(bd->m_Item, nullptr);
        // Differs from the placed piece in each case, so a packet that copied the piece's own type
        // would fail below.
        bd->m_NextItemType = c.next;
        const auto packet = ToItemInfoPacket(*bd);
        EXPECT_EQ(packet.ColorType(), static_cast<int>(c.colour));
        EXPECT_EQ(packet.ItemType(), static_cast<int>(c.next)) << "the kind, not the piece's";
        EXPECT_EQ(packet.PositionX(), c.x);
        EXPECT_EQ(packet.PositionY(), c.y);
        EXPECT_FALSE(packet.HasScore());
        EXPECT_FALSE(packet.HasJamType());
    }
}

TEST_F(ItemInfoPacketTest, EmptyCellGivesItsPlaceWithoutAColour) {
    // No piece was placed, so the colour must be absent rather than zero, while the position is
    // still written.
    mgr.StartGame(stage);
    const auto packet = ToItemInfoPacket(*mgr.GetBoard(5, 3));
    EXPECT_FALSE(packet.HasColorType());
    EXPECT_EQ(packet.PositionX(), 5);
    EXPECT_EQ(packet.PositionY(), 3);
}

}  // namespace
