/*
 * Loads the stage files and the tables that go with them and checks that each stage can be started
 * and played. Faults does most of the work: it takes a loaded Stage, checks its goals, colours,
 * floor and spawn columns, then plays through the first colour fill and returns a message for each
 * fault found. The tests walk ranges of stage numbers and expect that list to be empty. Shipped
 * stages and special missions come from the normal resource root; the gimmick and goal group tests
 * switch the root to the test stage folder and back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "data/DataManager.h"
#include "engine/base/Random.h"
#include "engine/io/Resources.h"

namespace {

using engine::LogLevel;

constexpr int kShippedStages = 292;
// The gimmick stages wait among the test stages for their place in the stage list.
constexpr int kFirstGimmickStage = 9100;
constexpr int kGimmickStages = 7;
// Rows of the world table, counted apart from the stage files. The first test compares the two
// number by number, so adding stages means raising both counts.
constexpr int kWorldStages = 292;
// The test stage for a goal group has this number plus the numeric value of its MissionType, so
// the value 3 belongs to stage 9003.
constexpr int kFirstTestStage = 9000;
// Special missions: 10001 + 10 x part + level, five levels for each row of the mission
// reward table.
constexpr int kFirstSpecialStage = 10001;
constexpr int kSpecialParts = 15;
constexpr int kSpecialLevels = 5;

// Cells are numbered row by row on a 9 x 9 board: x 4, y 2 is cell 22. The reverse is cell % 9 for
// x and cell / 9 for y.
int At(int x, int y) {
    return x + 9 * y;
}

// Only the first panel of a cell decides. A cell with no panels at all is not a hole; Faults
// reports it as having no floor.
bool IsHole(const Stage& stage, int cell) {
    const auto& list = stage.panels[static_cast<std::size_t>(cell)].listinfo;
    return !list.empty() && list.front().paneltype == PanelType::Default_Empty;
}

// The cells that start with a plain piece, and their colours (Rnd drawn at the start).
struct Fill {
    std::array<bool, 81> plain{};
    std::array<ColorType, 81> colour{};

    bool Same(int x, int y, ColorType c) const {
        // Without this check a step off the left edge would land in the row above: x -1, y 1 would
        // give cell 8.
        if (x < 0 || x > 8 || y < 0 || y > 8) return false;
        return plain[static_cast<std::size_t>(At(x, y))] &&
               colour[static_cast<std::size_t>(At(x, y))] == c;
    }

    // Part of a run of three in a row or column, or of a 2 x 2 square.
    bool InRun(int cell) const {
        // Looks at the colour of the cell but not at its plain flag, so callers ask only about
        // cells they know to be plain.
        int x = cell % 9;
        int y = cell / 9;
        ColorType c = colour[static_cast<std::size_t>(cell)];
        auto run = [&](int dx, int dy) {
            // Starts at 1 for the cell itself and counts matches both ways, so the middle and the
            // ends of a run of three all give 3.
            int n = 1;
            for (int k = 1; Same(x + k * dx, y + k * dy, c); ++k) ++n;
            for (int k = 1; Same(x - k * dx, y - k * dy, c); ++k) ++n;
            return n >= 3;
        };
        if (run(1, 0) || run(0, 1)) return true;
        // The cell may be any corner of a square, so the four squares that contain it are tried.
        for (int dx : {-1, 1}) {
            for (int dy : {-1, 1}) {
                if (Same(x + dx, y, c) && Same(x, y + dy, c) && Same(x + dx, y + dy, c))
                    return true;
            }
        }
        return false;
    }
};

// What a designer must get right for a stage to start and be playable.
std::vector<std::string> Faults(const Stage& stage) {
    // Faults are collected and not returned at the first one, so a failing test shows everything
    // wrong with the stage at once. An empty list means none was found.
    std::vector<std::string> faults;
    auto fault = [&](std::string text) { faults.push_back(std::move(text)); };
    if (stage.limit_Move <= 0) fault("no moves");
    if (!(0 < stage.scoreStar1 && stage.scoreStar1 < stage.scoreStar2 &&
          stage.scoreStar2 < stage.scoreStar3)) {
        fault("star scores do not rise");
    }
    if (stage.missionInfo.empty() || stage.missionInfo.size() > 4) fault("one to four goals");

    std::vector<ColorType> appearing;
    // appearColor counts from 0 while the colours count from 1, so entry 0 stands for colour 1.
    for (int c = 1; c <= 6; ++c) {
        if (stage.appearColor[static_cast<std::size_t>(c - 1)])
            appearing.push_back(static_cast<ColorType>(c));
    }
    if (appearing.size() < 3) fault("fewer than three colours");
    auto appears = [&](ColorType c) {
        return std::find(appearing.begin(), appearing.end(), c) != appearing.end();
    };

    // Adds up the defence of all panels of each type on the board, counting negative values as 0.
    std::map<PanelType, int> defence;
    for (const Pannels& cell : stage.panels) {
        for (const PanelData& panel : cell.listinfo)
            defence[panel.paneltype] += std::max(panel.defence, 0);
    }
    // Goals that are met by breaking panels. Their count must equal the total defence of that
    // panel type: two Bread_Block panels with defence 2 and 1 need a goal of exactly 3. If the
    // board has no such panel, the sum is 0 and a goal above that is a fault.
    const std::map<MissionKind, PanelType> counted = {
        {MissionKind::Bread, PanelType::Bread_Block},
        {MissionKind::LollyCage, PanelType::Lolly_Cage},
        {MissionKind::IceCage, PanelType::Ice_Cage},
        {MissionKind::Wafer, PanelType::Wafer_floor},
        {MissionKind::IceCream, PanelType::IceCream_Block},
    };
    for (const MissionInfo& goal : stage.missionInfo) {
        int kind = static_cast<int>(goal.kind);
        // Goal kinds 1 to 6 have the same numbers as the colours, which makes the cast below
        // valid. A colour goal may ask for at most two pieces per move: with 20 moves 40 passes
        // and 41 is a fault.
        if (kind >= 1 && kind <= 6) {
            if (!appears(static_cast<ColorType>(kind))) fault("goal colour does not appear");
            if (goal.count > 2 * stage.limit_Move) fault("colour goal beyond reach");
        }
        if (auto it = counted.find(goal.kind);
            it != counted.end() && goal.count != defence[it->second]) {
            fault("goal count differs from the panels' defence");
        }
    }

    Fill fill;
    for (int cell = 0; cell < 81; ++cell) {
        const auto& list = stage.panels[static_cast<std::size_t>(cell)].listinfo;
        // The first panel of a cell must be Default_Full or Default_Empty. The test for an empty
        // list comes first, because front() needs an element.
        if (list.empty() ||
            (list.front().paneltype != PanelType::Default_Full && !IsHole(stage, cell))) {
            fault("cell " + std::to_string(cell) + " has no floor");
        }
        if (IsHole(stage, cell) && stage.items[static_cast<std::size_t>(cell)] != ItemType::None) {
            fault("piece in hole " + std::to_string(cell));
        }
        // Every cell that is not a hole needs a spawn at the head of its column, so cell 40
        // depends on spawn entry 4. A missing spawn is reported once for each such cell in the
        // column.
        if (!IsHole(stage, cell) && !stage.defaultSpawnLine[static_cast<std::size_t>(cell % 9)]) {
            fault("column " + std::to_string(cell % 9) + " has no spawn");
        }
        if (stage.items[static_cast<std::size_t>(cell)] == ItemType::Normal &&
            !IsHole(stage, cell)) {
            ColorType c = stage.colors[static_cast<std::size_t>(cell)];
            if (c != ColorType::Rnd && !appears(c))
                fault("cell " + std::to_string(cell) + " colour does not appear");
            fill.plain[static_cast<std::size_t>(cell)] = true;
            fill.colour[static_cast<std::size_t>(cell)] = c;
        }
    }

    // The first fill: drawn colours are redrawn while they stand in a run; fixed colours
    // never change, so they must not stand in one.
    Fill fixed = fill;
    std::array<bool, 81> drawn{};
    for (int cell = 0; cell < 81; ++cell) {
        drawn[static_cast<std::size_t>(cell)] =
            fill.plain[static_cast<std::size_t>(cell)] &&
            fill.colour[static_cast<std::size_t>(cell)] == ColorType::Rnd;
        if (drawn[static_cast<std::size_t>(cell)])
            fixed.plain[static_cast<std::size_t>(cell)] = false;
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (fixed.plain[static_cast<std::size_t>(cell)] && fixed.InRun(cell)) {
            fault("ready-made run at cell " + std::to_string(cell));
        }
    }
    // The fixed seed gives the same draws on every run, so a stage either settles each time or
    // fails each time.
    engine::RandomGenerator random(1);
    auto draw = [&] {
        return appearing[static_cast<std::size_t>(
            random.Range(0, static_cast<int>(appearing.size())))];
    };
    for (int cell = 0; cell < 81; ++cell) {
        if (drawn[static_cast<std::size_t>(cell)])
            fill.colour[static_cast<std::size_t>(cell)] = draw();
    }
    bool settled = false;
    // A new colour can complete a run with cells already passed, so passes repeat until one finds
    // nothing to change. The limit of 1000 ends the search on boards where the fixed colours leave
    // no way out.
    for (int pass = 0; pass < 1000 && !settled; ++pass) {
        settled = true;
        for (int cell = 0; cell < 81; ++cell) {
            if (drawn[static_cast<std::size_t>(cell)] && fill.InRun(cell)) {
                settled = false;
                ColorType old = fill.colour[static_cast<std::size_t>(cell)];
                // Draws again until the colour really changes, since the old one would leave the
                // run standing.
                while (fill.colour[static_cast<std::size_t>(cell)] == old)
                    fill.colour[static_cast<std::size_t>(cell)] = draw();
            }
        }
    }
    if (!settled) fault("the drawn colours do not settle without runs");
    return faults;
}

std::filesystem::path TestStageRoot() {
    return PELORIN_TEST_STAGE_DIR;
}

TEST(ShippedStagesTest, EveryShippedStageLoadsAndIsPlayable) {
    WorldData world = DataManager::LoadWorld(0);
    for (int number = 1; number <= kShippedStages; ++number) {
        SCOPED_TRACE("stage " + std::to_string(number));
        store_test::LoggedLines log;
        auto stage = DataManager::LoadStage(number, 0);
        ASSERT_TRUE(stage.has_value());
        EXPECT_TRUE(log.At(LogLevel::Error).empty());
        // Warnings count as failures here, while the special and gimmick stages are checked for
        // errors only.
        EXPECT_TRUE(log.At(LogLevel::Warning).empty());
        EXPECT_EQ(Faults(*stage), std::vector<std::string>{});
        // The world table repeats the mission type held in each stage file, so changing one
        // without the other fails here.
        EXPECT_EQ(world.m_DicMissionType[std::to_string(number)], stage->missionType);
    }
}

// A stage of the current resource root, loaded without a logged error.
std::optional<Stage> LoadWithoutErrors(int number) {
    store_test::LoggedLines log;
    auto stage = DataManager::LoadStage(number, 0);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used
    // in a function that returns one. Callers check for an empty optional themselves.
    EXPECT_TRUE(log.At(LogLevel::Error).empty());
    return stage;
}

TEST(ShippedStagesTest, EverySpecialMissionLoadsAndIsPlayable) {
    for (int part = 0; part < kSpecialParts; ++part) {
        for (int level = 0; level < kSpecialLevels; ++level) {
            // Part 2, level 3 is 10001 + 20 + 3 = 10024. The last five numbers of each ten are
            // unused.
            const int number = kFirstSpecialStage + 10 * part + level;
            SCOPED_TRACE("stage " + std::to_string(number));
            auto stage = LoadWithoutErrors(number);
            ASSERT_TRUE(stage.has_value());
            EXPECT_EQ(Faults(*stage), std::vector<std::string>{});
            EXPECT_NE(stage->missionType, MissionType::EnemyJam);
            EXPECT_NE(stage->missionType, MissionType::PVP);
        }
    }
}

TEST(ShippedStagesTest, EveryGimmickStageLoadsWithoutFaults) {
    auto previous = engine::Resources::Root();
    // LoadStage finds its files under this shared root, so it is switched before the first load
    // and the old one is kept to be put back.
    engine::Resources::SetRoot(TestStageRoot());
    for (int number = kFirstGimmickStage; number < kFirstGimmickStage + kGimmickStages; ++number) {
        SCOPED_TRACE("stage " + std::to_string(number));
        auto stage = LoadWithoutErrors(number);
        ASSERT_TRUE(stage.has_value());
        EXPECT_EQ(Faults(*stage), std::vector<std::string>{});
        EXPECT_FALSE(stage->missionInfo.empty());
    }
    engine::Resources::SetRoot(previous);
}

TEST(ShippedStagesTest, TablesLoad) {
    store_test::LoggedLines log;
    WorldData world = DataManager::LoadWorld(0);
    // With the size fixed here and every number from 1 on found below, the table can hold no other
    // keys.
    ASSERT_EQ(world.m_DicMissionType.size(), std::size_t(kWorldStages));
    for (int number = 1; number <= kWorldStages; ++number) {
        auto it = world.m_DicMissionType.find(std::to_string(number));
        ASSERT_NE(it, world.m_DicMissionType.end()) << number;
        EXPECT_NE(it->second, MissionType::EnemyJam);
        EXPECT_NE(it->second, MissionType::PVP);
    }
    auto mystery = DataManager::LoadMysteryData(0);
    auto tree = DataManager::LoadSTreeData(0);
    ASSERT_TRUE(mystery.has_value());
    ASSERT_TRUE(tree.has_value());
    // InitTotal works on a copy. If the copy still equals the loaded data, the loaded totals
    // already agree with what it works out.
    MysteryData recounted = *mystery;
    recounted.InitTotal();
    EXPECT_EQ(recounted, *mystery);
    for (int total : mystery->total) EXPECT_GT(total, 0);
    for (int total : tree->total) EXPECT_GT(total, 0);
    EXPECT_TRUE(log.At(LogLevel::Error).empty());
}

TEST(ShippedStagesTest, TestStageOfEveryGoalGroupLoads) {
    auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(TestStageRoot());
    // Walks the enum table and not a fixed list, so a new MissionType entry needs a test stage of
    // its own before this passes.
    for (const EnumEntry& group : EnumTable::Entries<MissionType>()) {
        SCOPED_TRACE(std::string(group.name));
        store_test::LoggedLines log;
        auto stage = DataManager::LoadStage(kFirstTestStage + group.value, 0);
        ASSERT_TRUE(stage.has_value());
        EXPECT_TRUE(log.At(LogLevel::Error).empty());
        EXPECT_EQ(stage->missionType, static_cast<MissionType>(group.value));
        EXPECT_EQ(Faults(*stage), std::vector<std::string>{});
    }
    engine::Resources::SetRoot(previous);
}

}  // namespace
