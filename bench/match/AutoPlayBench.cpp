/*
 * Times how long the board AI takes to pick a move on a crowded board. GimmickStage lays out the
 * pieces, panels and goals, a MatchManager starts the stage, and the AutoPlayManager built over it
 * searches again in each iteration. The loop itself plays no move.
 */
#include <benchmark/benchmark.h>

#include "../QuietStage.h"
#include "TestStages.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"
#include "match/MatchManager.h"
#include "match/ai/AutoPlayManager.h"
#include "match/mission/MissionManager.h"

namespace {

// A full board of four colours with gimmick pieces (donuts, time bombs, keys, a jelly
// monster) and panels (cages, wafers, ice, crackers) under four goals.
Stage GimmickStage() {
    Stage stage = TestStages::EmptyFloor();
    const ColorType colours[] = {ColorType::RED, ColorType::YELLOW, ColorType::GREEN,
                                 ColorType::BLUE};
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const auto i = static_cast<std::size_t>(x + 9 * y);
            stage.items[i] = ItemType::Normal;
            // Fixed arithmetic, so the board is the same each run. At x = 4, y = 2 the sum is 28 +
            // 6 + 0 = 34, and 34 % 4 = 2 picks GREEN.
            stage.colors[i] = colours[(x * 7 + y * 3 + (x * y) % 4) % 4];
        }
    }
    // Replaces only the type; the cell keeps the colour given by the loop above. Cell (1, 1) is
    // index 10.
    auto piece = [&stage](int x, int y, ItemType type) {
        stage.items[static_cast<std::size_t>(x + 9 * y)] = type;
    };
    // Appends to the cell's list, so panels that are already there stay.
    auto panel = [&stage](int x, int y, PanelType type, int defence) {
        stage.panels[static_cast<std::size_t>(x + 9 * y)].listinfo.push_back(
            {type, defence, 0, ""});
    };
    piece(1, 1, ItemType::Donut);
    piece(7, 2, ItemType::Donut);
    piece(4, 6, ItemType::TimeBomb);
    piece(2, 7, ItemType::Key);
    piece(6, 4, ItemType::JellyMon);
    for (int x = 2; x <= 6; ++x) panel(x, 3, PanelType::Lolly_Cage, 1);
    for (int x = 0; x <= 8; ++x) panel(x, 8, PanelType::Wafer_floor, 2);
    for (int y = 4; y <= 6; ++y) panel(0, y, PanelType::Ice_Cage, 1);
    panel(8, 5, PanelType::Cracker, 1);
    stage.limit_Move = 8;
    stage.isOrderNMission = true;
    // Three goals equal what is laid out above: 5 cages in row 3, 9 wafer cells in row 8 and 2
    // donuts. Change the layout and these counts together.
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 20},
                         {MissionType::OrderN, MissionKind::LollyCage, 5},
                         {MissionType::Wafer, MissionKind::Wafer, 9},
                         {MissionType::OrderN, MissionKind::Donut, 2}};
    return stage;
}

// One decision of the board AI: the search with its look-ahead and the move choice.
void BM_AutoPlayDecision(benchmark::State& state) {
    QuietStage();
    const Stage stage = GimmickStage();
    MatchManager mgr;
    MissionManager mission;
    // Seeded before StartGame, so that random choices made during the start repeat from run to
    // run.
    engine::Random::InitState(1);
    mgr.StartGame(stage);
    mgr.m_Mission = &mission;
    mission.List_MsInfo_PC = stage.missionInfo;
    AutoPlayManager ai(mgr);
    std::size_t candidates = 0;
    for (auto _ : state) {
        // The search comes first: the candidates and the chosen move are read from the same AI
        // object after it.
        ai.FindMachDatas();
        candidates = ai.Candidates().size();
        benchmark::DoNotOptimize(ai.GetAutoMatchData());
    }
    // `mission` is declared after `mgr` and so is destroyed before it; clearing the pointer keeps
    // `mgr` from outliving what it points to.
    mgr.m_Mission = nullptr;
    state.counters["candidates"] = static_cast<double>(candidates);
    // With no candidates there was nothing to choose between, and the time would not stand for a
    // decision.
    if (candidates == 0) state.SkipWithError("the board offers no swap");
}
BENCHMARK(BM_AutoPlayDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
