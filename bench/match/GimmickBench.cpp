#include <benchmark/benchmark.h>

#include <string>
#include <tuple>
#include <utility>

#include "../QuietStage.h"
#include "TestStages.h"
#include "board/Board.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"
#include "match/MatchManager.h"
#include "match/steps/BaseStep.h"

namespace {

void AddPanel(Stage& stage, int x, int y, PanelType type, int defence, int value = 0,
              std::string addData = {}) {
    stage.panels[static_cast<std::size_t>(x + 9 * y)].listinfo.push_back(
        {type, defence, value, std::move(addData)});
}

void Paint(Stage& stage, int x, int y, ItemType type, ColorType colour = ColorType::RED) {
    stage.items[static_cast<std::size_t>(x + 9 * y)] = type;
    stage.colors[static_cast<std::size_t>(x + 9 * y)] = colour;
}

// A full board holding every gimmick kind at once: a belt across row 4, ice cream with its
// spawner, chameleons on magic-colour cells, bears with their starts, time bombs, a cake,
// a stele under covers, both trees, wafer, crackers and cages.
Stage EveryGimmick() {
    Stage stage = TestStages::FourColours();
    stage.IceCream_Interval = 1;
    stage.IceCreamCreator_Interval = 1;
    stage.Bear_MaxExist = 4;
    stage.Bear_Interval = 1;
    for (int x = 1; x <= 7; ++x) {
        const char* type = x == 1 ? "Start" : x == 7 ? "End" : "Mid";
        AddPanel(stage, x, 4, PanelType::ConveyerBelt, 1, 0,
                 std::string("{\"Type\":\"") + type +
                     R"(","Dir_In":"Left","Dir_Out":"Right","WaropIndex":37})");
    }
    Paint(stage, 2, 4, ItemType::TimeBomb);
    Paint(stage, 5, 4, ItemType::JellyMon, ColorType::GREEN);
    Paint(stage, 0, 8, ItemType::None, ColorType::None);
    AddPanel(stage, 0, 8, PanelType::IceCream_Block, 2);
    Paint(stage, 8, 8, ItemType::None, ColorType::None);
    AddPanel(stage, 8, 8, PanelType::IceCream_Creator, 1);
    for (int x : {1, 3, 5, 7}) {
        Paint(stage, x, 6, ItemType::Chameleon, ColorType::BLUE);
        AddPanel(stage, x, 7, PanelType::MagicColor, 1);
    }
    for (int x : {2, 6}) {
        AddPanel(stage, x, 8, PanelType::JellyBearStart, 1);
        Paint(stage, x, 5, ItemType::JellyBear, ColorType::YELLOW);
    }
    for (auto [x, y, type] : {std::tuple{0, 0, PanelType::Cake_A},
                              {1, 0, PanelType::Cake_B},
                              {0, 1, PanelType::Cake_C},
                              {1, 1, PanelType::Cake_D},
                              {7, 0, PanelType::OrvaneTree_A},
                              {8, 0, PanelType::OrvaneTree_B},
                              {7, 1, PanelType::OrvaneTree_C},
                              {8, 1, PanelType::OrvaneTree_D}}) {
        Paint(stage, x, y, ItemType::None, ColorType::None);
        AddPanel(stage, x, y, type, 3);
    }
    for (auto [x, y] : {std::pair{3, 2}, {4, 2}, {3, 3}, {4, 3}}) {
        AddPanel(stage, x, y, PanelType::Stele, 3, 3 + 9 * 2);
        AddPanel(stage, x, y, PanelType::Stele_Hide, 1);
    }
    AddPanel(stage, 6, 2, PanelType::Wafer_floor, 2);
    AddPanel(stage, 2, 2, PanelType::Lolly_Cage, 2);
    Paint(stage, 5, 0, ItemType::None, ColorType::None);
    AddPanel(stage, 5, 0, PanelType::Cracker, 1);
    return stage;
}

// The gimmick steps of one settled move on the board holding every kind: the bomb check,
// the ice-cream spread, the belt's carry of seven cells, four chameleons, four magic-colour
// cells, two bear jumps and a spawn, handed over up to the Mission step. Logic-only, so
// every animation ends at once and the whole turn falls into one frame.
void BM_GimmickTurnOnEveryKind(benchmark::State& state) {
    QuietStage();
    const Stage stage = EveryGimmick();
    MatchManager mgr;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Random::InitState(1);
        mgr.StartGame(stage);
        mgr.SetMatchState(MatchState::Playing);
        BaseStep::isItemStep = true;
        state.ResumeTiming();
        mgr.SetStep(StepType::TimeBomb);
        benchmark::DoNotOptimize(mgr.m_StepType);
    }
    if (Board::m_ListConveyerBeltPanel.size() != 7) state.SkipWithError("the belt is missing");
}
BENCHMARK(BM_GimmickTurnOnEveryKind)->Unit(benchmark::kMicrosecond);

}  // namespace
