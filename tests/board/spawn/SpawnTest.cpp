/*
 * Covers how new pieces enter the board: the gates that allow a special kind, the spawner that
 * picks a piece for a top cell or below a spawner panel, and the tables behind mystery outcomes.
 * Limits and column masks live in stage, while running counters live in items, which the gates and
 * the spawner both work on. A gate that opens also records the spawn, so asking it changes later
 * answers. Panels are added before a Build, single pieces after it. The table tests stand apart
 * and depend on the process-wide resource root and log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../gravity/GravityFixture.h"
#include "TestPorts.h"
#include "board/items/MysteryItem.h"
#include "board/items/SpiralItem.h"
#include "board/panels/CreatorPanel.h"
#include "board/spawn/IFoodSpawner.h"
#include "board/spawn/PieceSpawner.h"
#include "board/spawn/SpawnGates.h"
#include "board/spawn/SpawnTables.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"

namespace {

class SpawnTest : public ::testing::Test, public GravityFixture {
protected:
    // The spiral gate starts open: no interval, room for 5 on the board, 5 spawns and every column
    // allowed. Where a test wants another kind to come through, it sets Spiral_MaxExist to 0,
    // which closes the gate.
    SpawnTest() : gates(items), spawner(items) {
        stage.Spiral_MaxExist = 5;
        stage.Spiral_MinExist = 0;
        stage.Spiral_Interval = 0;
        stage.Spiral_SpawnCnt = 5;
        stage.SpiralSpawnLine.fill(true);
        Build();
    }

    // Sets the limits and the column mask but leaves interval and minimum as they are. Spiral has
    // no case here because the constructor has already opened it.
    void OpenGate(GateKind kind) {
        switch (kind) {
            case GateKind::TimeBomb:
                stage.TimeBomb_MaxExist = 5;
                stage.TimeBomb_SpawnCnt = 5;
                stage.TimeBombSpawnLine.fill(true);
                break;
            case GateKind::Key:
                stage.Key_MaxExist = 5;
                stage.Key_SpawnCnt = 5;
                stage.KeySpawnLine.fill(true);
                break;
            case GateKind::Donut:
                stage.Donut_MaxExist = 5;
                stage.Donut_SpawnCnt = 5;
                stage.DonutSpawnLine.fill(true);
                break;
            default:
                break;
        }
    }

    SpawnGates gates;
    PieceSpawner spawner;
};

TEST_F(SpawnTest, GateRulesAndCountingOfASpawn) {
    struct Case {
        const char* name;
        // The setups capture nothing, so the lambdas convert to plain function pointers.
        void (*setup)(SpawnTest&);
        bool istop;
        bool expected;
    };
    const Case cases[] = {
        {"open", [](SpawnTest&) {}, true, true},
        {"interval not reached", [](SpawnTest& t) { t.stage.Spiral_Interval = 2; }, true, false},
        {"board holds the most",
         [](SpawnTest& t) {
             t.stage.Spiral_MaxExist = 1;
             t.At(0, 8)->GenItem(ItemType::Spiral, ColorType::None, 0, false, false, false);
         },
         true, false},
        {"spawn count used up",
         [](SpawnTest& t) {
             t.stage.Spiral_SpawnCnt = 1;
             t.items.Spiral_SpawnCnt = 1;
         },
         true, false},
        {"column outside the top spawn mask",
         [](SpawnTest& t) { t.stage.SpiralSpawnLine[4] = false; }, true, false},
        {"spawner panels ignore the mask", [](SpawnTest& t) { t.stage.SpiralSpawnLine[4] = false; },
         false, true},
        {"row outside the mask with gravity",
         [](SpawnTest& t) {
             t.stage.isUseGravity = true;
             t.stage.SpiralSpawnLineY[0] = false;
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        items.Spiral_Create = false;
        items.Spiral_SpawnCnt = 0;
        items.Spiral_Interval = 0;
        // Stage and counters are put back by hand so that nothing carries over from the previous
        // case. The setup runs after Build because one case places a spiral on the finished board.
        stage = Stage{};
        stage.CreateGravity();
        stage.defaultSpawnLine.fill(true);
        stage.items.fill(ItemType::None);
        stage.Spiral_MaxExist = 5;
        stage.Spiral_SpawnCnt = 5;
        stage.SpiralSpawnLine.fill(true);
        Build();
        c.setup(*this);
        // Read after the setup, since the used-up case starts from 1. An open gate adds one and a
        // refusal leaves the count alone.
        const int before = items.Spiral_SpawnCnt;
        // Column 4 and row 0 are the mask entries that the setups switch off. With istop false the
        // column mask is not applied.
        EXPECT_EQ(gates.IsCreateSpiral(*At(4, 0), c.istop), c.expected);
        EXPECT_EQ(items.Spiral_Create, c.expected);
        EXPECT_EQ(items.Spiral_SpawnCnt, before + (c.expected ? 1 : 0));
    }
}

TEST_F(SpawnTest, BelowTheMinimumOnBoardTheSpawnCountDoesNotStopTheGate) {
    stage.Spiral_MinExist = 2;
    stage.Spiral_SpawnCnt = 1;
    Board* c = At(3, 0);
    // This uses up the one spawn that the limit allows.
    EXPECT_TRUE(gates.IsCreateSpiral(*c, true));
    At(0, 8)->GenItem(ItemType::Spiral, ColorType::None, 0, false, false, false);
    // One spiral on the board is still below the minimum of 2, so the used-up count is ignored.
    // The second one placed below meets the minimum, and then the limit closes the gate.
    EXPECT_TRUE(gates.IsCreateSpiral(*c, true));
    At(1, 8)->GenItem(ItemType::Spiral, ColorType::None, 0, false, false, false);
    EXPECT_FALSE(gates.IsCreateSpiral(*c, true));
}

TEST_F(SpawnTest, IntervalRestartsAfterTheMoveFollowingASpawn) {
    stage.Spiral_Interval = 3;
    items.Spiral_Interval = 5;
    ASSERT_TRUE(gates.IsCreateSpiral(*At(2, 0), true));
    // The counter at 5 has passed the interval of 3, so the gate opens once. After that it refuses
    // following the first and second advance and opens following the third.
    const bool expected[] = {false, false, true};
    for (bool open : expected) {
        items.AdvanceSpawnPacing();
        EXPECT_EQ(gates.IsCreateSpiral(*At(2, 0), true), open) << items.Spiral_Interval;
    }
}

TEST_F(SpawnTest, KeysNeedABottleCageAndTimedKindsStopInBonusTime) {
    OpenGate(GateKind::Key);
    OpenGate(GateKind::TimeBomb);
    Build();
    // The limits are already open here, so the refusal comes from the absent bottle cage.
    EXPECT_FALSE(gates.IsCreateKey(*At(4, 0), true, false));
    AddPanel(0, 8, PanelType::Bottle_Cage);
    Build();
    EXPECT_TRUE(gates.IsCreateKey(*At(4, 0), true, false));
    EXPECT_FALSE(gates.IsCreateKey(*At(4, 0), true, true));
    // The last argument is the bonus time flag. It closes the key and time bomb gates, while the
    // spiral gate takes no such argument.
    EXPECT_FALSE(gates.IsCreateTimeBomb(*At(4, 0), true, true));
    EXPECT_TRUE(gates.IsCreateTimeBomb(*At(4, 0), true, false));
    EXPECT_TRUE(gates.IsCreateSpiral(*At(4, 0), true));
}

TEST_F(SpawnTest, PerStageResetClearsOnlyThreeKinds) {
    items.Spiral_Interval = items.Donut_Interval = items.TimeBomb_Interval = 4;
    items.Mystery_Interval = items.Key_Interval = 4;
    items.Spiral_Create = true;
    gates.Init();
    EXPECT_EQ(items.Spiral_Interval, 0);
    EXPECT_EQ(items.Donut_Interval, 0);
    EXPECT_EQ(items.TimeBomb_Interval, 0);
    // Mystery and key keep their 4, so their pacing carries on across the reset, and so does the
    // spiral's create flag below.
    EXPECT_EQ(items.Mystery_Interval, 4);
    EXPECT_EQ(items.Key_Interval, 4);
    EXPECT_TRUE(items.Spiral_Create);
}

TEST_F(SpawnTest, TutorialSeedsComeFirstInOrder) {
    // Seeds and flag are static, so they are shared by every board in the process. The spawner
    // clears the flag itself once the third seed is used.
    Board::List_Seed = {ColorType::BLUE, ColorType::RED, ColorType::BLUE};
    Board::isTutorialSeed = true;
    for (ColorType expected : {ColorType::BLUE, ColorType::RED, ColorType::BLUE}) {
        Item* made = spawner.TopSpawnItem(*At(5, 0));
        ASSERT_NE(made, nullptr);
        // The spiral gate is open all this time, so a plain piece here shows that seeds are taken
        // before the gates are asked.
        EXPECT_EQ(made->m_ItemType, ItemType::Normal);
        EXPECT_EQ(made->m_Color, expected);
    }
    EXPECT_FALSE(Board::isTutorialSeed);
    Item* next = spawner.TopSpawnItem(*At(5, 0));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->m_ItemType, ItemType::Spiral) << "the open spiral gate is asked again";
}

TEST_F(SpawnTest, TopSpawnAsksTheStageForItsBonusTime) {
    // With spirals closed, the time bomb gate decides the result: a plain piece during bonus time,
    // a time bomb afterwards.
    stage.Spiral_MaxExist = 0;
    OpenGate(GateKind::TimeBomb);
    Build();
    bonusTime = true;
    Item* inBonus = spawner.TopSpawnItem(*At(3, 0));
    ASSERT_NE(inBonus, nullptr);
    EXPECT_EQ(inBonus->m_ItemType, ItemType::Normal);
    bonusTime = false;
    Item* afterBonus = spawner.TopSpawnItem(*At(3, 0));
    ASSERT_NE(afterBonus, nullptr);
    EXPECT_EQ(afterBonus->m_ItemType, ItemType::TimeBomb);
}

TEST_F(SpawnTest, TopSpawnHonoursTheSpawnLine) {
    stage.defaultSpawnLine[6] = false;
    EXPECT_EQ(spawner.TopSpawnItem(*At(6, 0)), nullptr);
    // A column outside the line gets no piece at all, not even a plain one.
    EXPECT_EQ(At(6, 0)->m_Item, nullptr);
    stage.Spiral_MaxExist = 0;
    Item* made = spawner.TopSpawnItem(*At(5, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_ItemType, ItemType::Normal);
    // The random colour has to be settled by the time the piece is returned.
    EXPECT_NE(made->m_Color, ColorType::Rnd);
}

class FakeFood : public IFoodSpawner {
public:
    explicit FakeFood(bool place) : m_Place(place) {}
    // Claims a spawn in both modes, so a test can separate the claim from the piece that should
    // back it.
    bool CreatFoodItem(Board& bd, bool /*istop*/) override {
        if (m_Place) bd.GenItem(ItemType::Misson_Food1, ColorType::None, 0, true, false, false);
        return true;
    }

private:
    bool m_Place;
};

TEST_F(SpawnTest, FoodThatReportsASpawnMustHaveMadeOne) {
    stage.Spiral_MaxExist = 0;
    struct Case {
        bool places;
        ItemType expected;
        std::size_t errorCount;
    };
    for (const Case& c :
         {Case{true, ItemType::Misson_Food1, 0}, Case{false, ItemType::Normal, 1}}) {
        FakeFood food(c.places);
        test_support::RegisterForTest<IFoodSpawner>(food);
        // Empties the cell so that the food made in the first case cannot pass for a piece made in
        // the second, where the false claim must end in a plain piece and one logged error.
        At(2, 0)->ItemDestroy();
        errors.clear();
        Item* made = spawner.TopSpawnItem(*At(2, 0));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->m_ItemType, c.expected);
        EXPECT_EQ(errors.size(), c.errorCount);
    }
}

TEST_F(SpawnTest, SpawnerPanelsMakeTheirKindOrAPlainPiece) {
    struct Case {
        PanelType panel;
        bool gateOpen;
        ItemType expected;
    };
    // When the gates are open, spiral and time bomb are both open and the key gate is not. The
    // spiral and time bomb panel therefore yields a spiral, and the key and time bomb panel falls
    // through to its time bomb.
    const Case cases[] = {
        {PanelType::Creator_Sprial, true, ItemType::Spiral},
        {PanelType::Creator_Sprial, false, ItemType::Normal},
        {PanelType::Creator_TimeBomb, true, ItemType::TimeBomb},
        {PanelType::Creator_Sprial_TimeBomb, true, ItemType::Spiral},
        {PanelType::Creator_Key_TimeBomb, true, ItemType::TimeBomb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.panel));
        stage = Stage{};
        stage.CreateGravity();
        stage.defaultSpawnLine.fill(true);
        stage.items.fill(ItemType::None);
        if (c.gateOpen) {
            stage.Spiral_MaxExist = 5;
            stage.Spiral_SpawnCnt = 5;
            OpenGate(GateKind::TimeBomb);
        }
        AddPanel(4, 3, c.panel);
        Build();
        Item* made = spawner.CreatorSpawnItem(*At(4, 4), *At(4, 3));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->m_ItemType, c.expected);
        auto* creator = dynamic_cast<CreatorPanel*>(At(4, 3)->GetPanel(c.panel));
        ASSERT_NE(creator, nullptr);
        // The handle turns once, back to rest after half a second.
        const float now = engine::Time::time();
        // Halfway through, the handle is already beyond 300 of its 360 degrees, where an even turn
        // would be at 180, so it starts fast and slows down.
        EXPECT_LT(creator->HandleRotation(now + 0.25f), -300.0f);
        EXPECT_GT(creator->HandleRotation(now + 0.25f), -360.0f);
        EXPECT_EQ(creator->HandleRotation(now + 0.5f), 0.0f);
    }
    // No spawner panel stands at (1, 3), so nothing is made, not even a plain piece.
    EXPECT_EQ(spawner.CreatorSpawnItem(*At(1, 4), *At(1, 3)), nullptr);
}

TEST(SpawnTablesTest, MissingTablesDrawPlainPiecesWithALoggedError) {
    const std::filesystem::path root = engine::Resources::Root();
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / "pelorin_spawn_tables_empty";
    std::filesystem::create_directories(empty);
    std::vector<std::string> errors;
    // The listener holds a reference to errors, so it has to be removed before that vector goes
    // out of scope.
    const int id = engine::Log::AddListener([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    engine::Resources::SetRoot(empty);
    SpawnTables tables;
    tables.Init();
    // The root is shared by the whole process; leaving it on the empty directory would make later
    // tests miss their resources.
    engine::Resources::SetRoot(root);
    engine::Log::RemoveListener(id);

    // Failing to find the files still counts as loaded, with usable fallback data in place.
    EXPECT_TRUE(tables.IsLoaded());
    EXPECT_GE(errors.size(), 2u);
    for (std::size_t row = 0; row < MysteryData::RowCount; ++row) {
        EXPECT_EQ(MysteryItem::ChooseOutcome(tables.m_MysteryData,
                                             static_cast<MysterySettingType>(row), false),
                  MysteryItemType::Normal);
        // The fallback rows keep a positive total, so they still carry weight to draw from.
        EXPECT_GT(tables.m_MysteryData.total[row], 0);
    }
    for (int total : tables.m_S_TreeData.total) EXPECT_GT(total, 0);
}

TEST(SpawnTablesTest, ShippedTablesLoadOnce) {
    SpawnTables tables;
    tables.Init();
    const MysteryData first = tables.m_MysteryData;
    tables.Init();
    // A second Init must not add to what is there; totals summed twice, for example, would make
    // this comparison fail.
    EXPECT_EQ(tables.m_MysteryData, first);
    ASSERT_EQ(tables.m_MysteryData.total.size(), MysteryData::RowCount);
}

}  // namespace
