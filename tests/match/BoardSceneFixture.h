#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "StageScene.h"
#include "TestStages.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "match/MatchManager.h"
#include "match/steps/BaseStep.h"
#include "match/view/BoardView.h"

// A test on a headless stage scene. The stage is a full board of plain pieces in four colours
// without runs; tests paint single cells before starting it.
class BoardSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<StageScene>();
        runner = &scene->Runner();

        engine::Random::InitState(7);
        stage = TestStages::FourColours();
        stage.defaultSpawnLine.fill(true);
    }

    void TearDown() override { scene.reset(); }

    void Paint(int x, int y, ColorType color, ItemType type = ItemType::Normal) {
        const auto i = static_cast<std::size_t>(x + 9 * y);
        stage.colors[i] = color;
        stage.items[i] = type;
    }

    void AddPanel(int x, int y, PanelType type, int defence) {
        stage.panels[static_cast<std::size_t>(x + 9 * y)].listinfo.push_back(
            {type, defence, 0, ""});
    }

    // A move has settled: the gimmicks act once.
    void SettleAfterAMove() {
        BaseStep::isItemStep = true;
        mgr().SetStep(StepType::Matching);
    }

    void Start() {
        runner->StartGame(stage);
        engine::Engine::Step();
    }

    MatchManager& mgr() { return runner->Match(); }
    Board* At(int x, int y) { return mgr().GetBoard(x, y); }

    // Presses on one cell, drags onto another and releases there.
    void Swipe(int fromX, int fromY, int toX, int toY) {
        const auto from =
            engine::InputDriver::ScreenPointOf(*runner->View()->CellObject(At(fromX, fromY)));
        const auto to =
            engine::InputDriver::ScreenPointOf(*runner->View()->CellObject(At(toX, toY)));
        ASSERT_TRUE(from && to);
        engine::InputDriver::Drag(*from, *to);
    }

    // Runs frames until the board waits for the next move, or the move has ended the stage
    // (the Clear or Fail step stays current); false when neither happens.
    bool RunUntilWaiting(int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            const StepType step = mgr().m_StepType;
            const bool settled =
                step == StepType::Wait || step == StepType::Clear || step == StepType::Fail;
            if (settled && !mgr().IsSwitching()) return true;
            engine::Engine::Step();
        }
        return false;
    }

    int PlaysOf(std::string_view clip) const {
        int n = 0;
        for (const auto& play : scene->Audio().Plays()) n += play.clip == clip;
        return n;
    }

    Stage stage;
    std::unique_ptr<StageScene> scene;
    MatchRunner* runner = nullptr;
};
