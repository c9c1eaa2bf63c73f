/*
 * Gives the goal and move tests a HUD that records calls and a base class that wires it to a
 * runner and a goal keeper. A test fills in the stage, calls Start(), reports events to the keeper
 * and then reads the keeper's lists or what the HUD received. Callbacks are held back by the HUD,
 * so the test chooses when an animation ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../TestStages.h"
#include "TestPorts.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"
#include "match/ports/IStageHud.h"
#include "shell/SoundManager.h"

// Records what the goal keeper shows; goal flights stay in the air until Land().
class RecordingHud : public IStageHud {
public:
    // One requested goal flight; action is what the keeper wants done on landing, and steletype
    // stays 0 for flights that are not from a stele.
    struct Flight {
        MissionKind kind;
        int index;
        int sequence;
        bool scale;
        int steletype;
        std::function<void()> action;
    };

    void UI_Init(int) override {}
    void MoveLimitSetting(int cnt) override { moves.push_back(cnt); }
    void CO_ADMoveLimitSetting(int, int, std::function<void()> endCallback) override {
        // Held until the test calls it, which stands for the end of the counting animation.
        adCounting = std::move(endCallback);
    }
    void MoveWarning() override { ++warnings; }
    void MoveWarnig_Effect() override { ++warningSounds; }
    void MoveWaring_Effect2() override { ++labelEffects; }
    void ScoreUIInit(std::int64_t, std::int64_t, std::int64_t) override {}
    void ScoreUpdate(int) override {}
    void ScoreText(int, GoalFlightSource, ColorType) override {}
    void MissionInit(const std::vector<MissionInfo>& listInfo) override { shown = listInfo; }
    void MissionUpdate(int index, const MissionInfo& info) override {
        // at() throws for an index outside the list given to MissionInit, so a wrong index fails
        // the test instead of writing past the end.
        shown.at(static_cast<std::size_t>(index)) = info;
    }
    void GetMissionItemAnim(GoalFlightSource, int index, MissionKind kind, int sequence, bool scale,
                            std::function<void()> action) override {
        flights.push_back({kind, index, sequence, scale, 0, std::move(action)});
    }
    void GetMissionItemAnim_Stele(GoalFlightSource, int index, MissionKind kind, int sequence,
                                  bool scale, int steletype,
                                  std::function<void()> action) override {
        flights.push_back({kind, index, sequence, scale, steletype, std::move(action)});
    }
    // Only counted. The flights stay in the list, so a test can land a cancelled one and check
    // that the keeper ignores it.
    void CancelMissionItemAnims() override { ++cancels; }
    void CashItemUse(Board&) override {}
    int CashUseTotal() const override { return 0; }

    // Lands every flight in the air, oldest first.
    void Land() {
        // The list is emptied before any action runs, so an action may request a new flight
        // without disturbing the loop; that flight waits for the next Land().
        std::vector<Flight> landing = std::move(flights);
        flights.clear();
        for (Flight& f : landing) f.action();
    }

    std::vector<int> moves;
    std::vector<MissionInfo> shown;
    std::vector<Flight> flights;
    std::function<void()> adCounting;
    int warnings = 0;
    int warningSounds = 0;
    int labelEffects = 0;
    int cancels = 0;
};

// A runner on an empty floor, the recording HUD and a goal keeper. Build the stage with
// `stage`, then Start().
class MissionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(7);
        // No clips are loaded here; the stage music would only log their absence.
        SoundManager::Instance().isBGM = false;
        hud = std::make_shared<RecordingHud>();
        test_support::RegisterForTest<IStageHud>(*hud);
        stage = TestStages::EmptyFloor();
    }
    // The sound manager is shared by all tests in the process, so the switch has to be put back.
    void TearDown() override { SoundManager::Instance().isBGM = true; }

    void Start() {
        // The runner must come first, because it provides the stage record that the keeper reads
        // its goals from. Calling Start() again begins a new stage with the same keeper.
        runner.StartGame(stage);
        keeper.MissionSetting(*runner.m_CSD);
    }
    // Valid only after the runner has started a stage.
    Stage& Played() { return *runner.m_CSD; }
    void AddPanel(int x, int y, PanelType type, int defence, int value = 0) {
        // Appends to the cell's list, so the floor panel already there is kept; (1,1) is cell 10.
        stage.panels[static_cast<std::size_t>(x + 9 * y)].listinfo.push_back(
            {type, defence, value, ""});
    }
    std::vector<int> Counts(const std::vector<MissionInfo>& list) const {
        std::vector<int> counts;
        for (const MissionInfo& goal : list) counts.push_back(goal.count);
        return counts;
    }

    Stage stage;
    std::shared_ptr<RecordingHud> hud;
    MatchManager runner;
    MissionManager keeper;
};
