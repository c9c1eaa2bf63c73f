#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPorts.h"
#include "board/Board.h"
#include "board/BoardGrid.h"
#include "board/IMatchContext.h"
#include "board/gravity/Gravity.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/panels/PanelManager.h"
#include "data/stage/Stage.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

// A 9x9 stage built the way the stage start builds it (cell Init, then panels by kind),
// with gravity run frame by frame at the fixed 1/60 s step. Errors logged meanwhile are kept.
class GravityFixture : public IMatchContext {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    GravityFixture() : grid(this), gravity(items) {
        engine::Random::InitState(7);
        items.LoadTemplates();
        panels.LoadTemplates();
        stage.CreateGravity();
        stage.defaultSpawnLine.fill(true);
        stage.items.fill(ItemType::None);
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
        gravity.OnLanded = [this](Board& bd) { landed.push_back(&bd); };
        test_support::RegisterForTest<IMissionSink>(noGoals);
        test_support::RegisterForTest<IFoodSpawner>(noFood);
    }

    // The goal keeper is no part of these boards.
    test_support::IdleMissionSink noGoals;
    test_support::IdleFoodSpawner noFood;
    ~GravityFixture() override { engine::Log::RemoveListener(listener); }
    GravityFixture(const GravityFixture&) = delete;
    GravityFixture& operator=(const GravityFixture&) = delete;

    Board* GetBoard(int x, int y) const override { return grid.GetBoard(x, y); }
    const std::vector<ColorType>& AppearColor() const override { return appear; }
    int CrazyColorProb() const override { return 0; }
    int ComboCount() const override { return 1; }
    bool IsBonusTime() const override { return bonusTime; }

    Board* At(int x, int y) const { return grid.GetBoard(x, y); }
    static int Cell(int x, int y) { return x + 9 * y; }

    void AddPanel(int x, int y, PanelType type, int value = 0) {
        stage.panels[static_cast<std::size_t>(Cell(x, y))].listinfo.push_back({type, 1, value, ""});
    }
    void SetDir(int x, int y, std::vector<DROP_DIR> dirs) {
        stage.DropDirs[static_cast<std::size_t>(Cell(x, y))] = std::move(dirs);
    }
    void SetAllDirs(DROP_DIR dir) {
        for (auto& dirs : stage.DropDirs) dirs = {dir};
    }

    // Cells, registries and panels for the current stage record.
    void Build() {
        for (Board* bd : grid.Cells()) bd->Init(bd->X, bd->Y, stage);
        Board::AddMgrVarClear();
        Board::SpecialPanelDestory();
        for (Board* bd : grid.Cells()) {
            for (const PanelData& d :
                 stage.panels[static_cast<std::size_t>(bd->Index())].listinfo) {
                const int v = static_cast<int>(d.paneltype);
                if (d.paneltype == PanelType::Default_Full) {
                    bd->DefaultPanel(d.paneltype, d.defence, d.value, d.addData);
                } else if ((v >= -33 && v <= -30) || d.paneltype == PanelType::ConveyerBelt) {
                    bd->GenSpecialPanel(d.paneltype, d.defence, d.value, d.addData);
                } else {
                    bd->GenPanel(d.paneltype, d.defence, d.value, d.addData);
                }
            }
        }
        gravity.Reset();
    }

    // Plain pieces on every cell that may hold one, colours cycling so that nothing matches.
    void FillAll() {
        for (Board* bd : grid.Cells()) {
            if (!bd->IsNowItemEmpty()) continue;
            const auto color = static_cast<ColorType>(1 + (bd->X + 2 * bd->Y) % 5);
            bd->GenItem(ItemType::Normal, color, 0, false, false, false);
        }
    }

    // Frames of pass-then-motion over `starts` until nothing moves and no pass starts a
    // move; answers the number of frames, or -1 when the board is still moving after `limit`.
    int Settle(const std::vector<Board*>& starts, int limit = 2000) {
        for (int frame = 1; frame <= limit; ++frame) {
            for (Board* start : starts) gravity.GravityDropItemRow(*start);
            if (!gravity.AnyMoving()) return frame;
            gravity.Update(kFrame);
        }
        return -1;
    }

    int EmptyCells() const {
        int n = 0;
        for (const Board* bd : grid.Cells()) n += bd->IsNowItemEmpty() ? 1 : 0;
        return n;
    }

    std::vector<ColorType> appear{ColorType::RED,  ColorType::YELLOW, ColorType::GREEN,
                                  ColorType::BLUE, ColorType::PURPLE, ColorType::ORANGE};
    ItemManager items;
    PanelManager panels;
    Stage stage;
    BoardGrid grid;
    Gravity gravity;
    bool bonusTime = false;
    std::vector<std::string> errors;
    std::vector<Board*> landed;
    int listener = 0;
};
