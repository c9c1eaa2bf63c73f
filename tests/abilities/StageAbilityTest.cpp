#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "../match/BoardSceneFixture.h"
#include "TestPorts.h"
#include "abilities/AbilitiesShell.h"
#include "board/ports/IAbilityRunner.h"
#include "board/ports/IMissionSink.h"

namespace {

using CellXY = std::pair<int, int>;

// Keeps the cells of the pieces the board reports destroyed.
class CellSink : public IMissionSink {
public:
    void MissionApply(const Item& item) override {
        if (item.m_Board != nullptr) cells.insert({item.m_Board->X, item.m_Board->Y});
    }
    void MissionApply(const Panel& /*panel*/) override {}
    void MoveCount() override {}
    std::set<CellXY> cells;
};

// A headless stage with the scene's ability object, as the game scene builds it.
class StageAbilityTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        CreateAbilityObject();
        sink = std::make_shared<CellSink>();
        test_support::RegisterForTest<IMissionSink>(*sink);
    }
    void TearDown() override {
        BoardSceneFixture::TearDown();
        EXPECT_FALSE(engine::Port<IAbilityRunner>::IsRegistered());
    }

    std::shared_ptr<CellSink> sink;
};

TEST_F(StageAbilityTest, LinePieceMadeByARunOfFourBurstsItsWholeLine) {
    // Row 0 reads R R G R with a red under the green: pushing it up makes four in a row.
    Paint(0, 0, ColorType::RED);
    Paint(1, 0, ColorType::RED);
    Paint(2, 0, ColorType::GREEN);
    Paint(3, 0, ColorType::RED);
    Paint(2, 1, ColorType::RED);
    Start();
    ASSERT_NE(engine::Port<IAbilityRunner>::Get(), nullptr);
    Swipe(2, 1, 2, 0);
    ASSERT_TRUE(RunUntilWaiting());

    Item* line = At(2, 0)->m_Item.get();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->m_ItemType == ItemType::Line_X || line->m_ItemType == ItemType::Line_Y)
        << static_cast<int>(line->m_ItemType);
    const bool row = line->m_ItemType == ItemType::Line_X;
    ASSERT_EQ(line->m_Color, ColorType::RED);

    // Two reds below the green that went down: moving the line piece down runs three.
    At(2, 2)->m_Item->SetColor(ColorType::RED);
    At(2, 3)->m_Item->SetColor(ColorType::RED);
    sink->cells.clear();
    Swipe(2, 0, 2, 1);
    ASSERT_TRUE(RunUntilWaiting());

    for (int i = 0; i < 9; ++i) {
        const CellXY cell = row ? CellXY{i, 1} : CellXY{2, i};
        EXPECT_EQ(sink->cells.count(cell), 1u) << cell.first << "," << cell.second;
    }
    for (Board* bd : mgr().m_ListBoard) {
        ASSERT_TRUE(bd->m_Item) << bd->X << "," << bd->Y;
        EXPECT_FALSE(bd->IsBusy());
        EXPECT_EQ(bd->m_Item->m_Position, bd->GetBoardPos());
    }
    // The shake has put every piece sprite back on its cell.
    for (engine::Transform* holder : runner->View()->PieceSprites())
        EXPECT_EQ(holder->localPosition(), engine::Vector3{});
}

TEST_F(StageAbilityTest, TwoLinePiecesSwappedTogetherBurstAsACombination) {
    // No run forms: the swap is accepted only as a combination of the two line pieces.
    Paint(4, 4, ColorType::RED, ItemType::Line_X);
    Paint(5, 4, ColorType::GREEN, ItemType::Line_Y);
    Start();
    Swipe(4, 4, 5, 4);
    ASSERT_TRUE(RunUntilWaiting());

    // The row and the column through the cell swiped onto are cleared.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(sink->cells.count({i, 4}), 1u) << i << ",4";
        EXPECT_EQ(sink->cells.count({5, i}), 1u) << "5," << i;
    }
    for (Board* bd : mgr().m_ListBoard) EXPECT_FALSE(bd->IsBusy());
}

TEST_F(StageAbilityTest, RainbowSwipedOntoAPlainPieceClearsItsColour) {
    Paint(4, 4, ColorType::None, ItemType::Rainbow);
    Start();
    std::set<CellXY> blues;
    for (Board* bd : mgr().m_ListBoard) {
        if (bd->m_Item && bd->m_Item->m_Color == ColorType::BLUE) blues.insert({bd->X, bd->Y});
    }
    ASSERT_EQ(At(5, 4)->m_Item->m_Color, ColorType::BLUE);
    Swipe(4, 4, 5, 4);
    ASSERT_TRUE(RunUntilWaiting(1800));

    for (const CellXY& cell : blues)
        EXPECT_EQ(sink->cells.count(cell), 1u) << cell.first << "," << cell.second;
    for (Board* bd : mgr().m_ListBoard) {
        ASSERT_TRUE(bd->m_Item) << bd->X << "," << bd->Y;
        EXPECT_FALSE(bd->IsBusy());
        EXPECT_NE(bd->m_Item->m_ItemType, ItemType::Rainbow);
    }
}

TEST_F(StageAbilityTest, RainbowSwipedOntoALinePieceTurnsItsColourIntoLinesThatFire) {
    Paint(4, 4, ColorType::None, ItemType::Rainbow);
    Paint(5, 4, ColorType::BLUE, ItemType::Line_X);
    Start();
    int blues = 0;
    for (Board* bd : mgr().m_ListBoard)
        blues += bd->m_Item && bd->m_Item->m_Color == ColorType::BLUE;
    Swipe(4, 4, 5, 4);
    // Targets are taken at 0.2 s; by 0.6 s the first ones have become line pieces.
    for (int i = 0; i < 36; ++i) engine::Engine::Step();
    int lines = 0;
    for (Board* bd : mgr().m_ListBoard) {
        const Item* piece = bd->m_Item.get();
        lines += piece != nullptr && piece->m_Color == ColorType::BLUE &&
                 (piece->m_ItemType == ItemType::Line_X || piece->m_ItemType == ItemType::Line_Y);
    }
    EXPECT_GT(lines, 1);
    EXPECT_TRUE(mgr().SpecialEffect);
    ASSERT_TRUE(RunUntilWaiting(3600));
    EXPECT_FALSE(mgr().SpecialEffect);
    EXPECT_GT(static_cast<int>(sink->cells.size()), blues);
    for (Board* bd : mgr().m_ListBoard) EXPECT_FALSE(bd->IsBusy());
}

TEST_F(StageAbilityTest, BombShakesThePieceSpritesOfTheSceneAndPutsThemBack) {
    Paint(0, 0, ColorType::RED);
    Paint(1, 0, ColorType::RED, ItemType::Bomb);
    Paint(2, 0, ColorType::GREEN);
    Paint(3, 0, ColorType::RED);
    Start();
    Swipe(3, 0, 2, 0);
    const engine::Transform& holder =
        runner->View()->CellObject(At(8, 8))->FindChild("Shake")->transform();
    const engine::Transform& sprite =
        runner->View()->CellObject(At(8, 8))->FindChild("Item")->transform();
    bool shaken = false;
    for (int i = 0; i < 1200 && !(shaken && mgr().m_StepType == StepType::Wait); ++i) {
        engine::Engine::Step();
        if (holder.localPosition() != engine::Vector3{}) {
            shaken = true;
            // The drawn piece follows its holder while its cell's piece stays put.
            EXPECT_EQ(sprite.localPosition(), holder.localPosition());
            EXPECT_EQ(At(8, 8)->m_Item->m_Position, At(8, 8)->GetBoardPos());
        }
    }
    EXPECT_TRUE(shaken);
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_EQ(holder.localPosition(), engine::Vector3{});
    EXPECT_EQ(sprite.localPosition(), engine::Vector3{});
}

}  // namespace
