#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ColorRows.h"
#include "TestPorts.h"
#include "board/Board.h"
#include "board/BoardGrid.h"
#include "board/IMatchContext.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/panels/PanelManager.h"
#include "data/stage/Stage.h"

// A 9x9 board with the shipped templates, filled from a picture of letters:
// R Y G B P O are ordinary pieces of that colour, '.' leaves the cell empty.
class BoardFixture : public IMatchContext {
public:
    BoardFixture() : grid(this) {
        items.LoadTemplates();
        panels.LoadTemplates();
        stage.CreateGravity();
        Board::AddMgrVarClear();
        Board::SpecialPanelDestory();
        for (Board* bd : grid.Cells()) bd->Init(bd->X, bd->Y, stage);
        test_support::RegisterForTest<IMissionSink>(noGoals);
        test_support::RegisterForTest<IFoodSpawner>(noFood);
    }

    // The goal keeper is no part of these boards.
    test_support::IdleMissionSink noGoals;
    test_support::IdleFoodSpawner noFood;

    Board* GetBoard(int x, int y) const override { return grid.GetBoard(x, y); }
    const std::vector<ColorType>& AppearColor() const override { return appear; }
    int CrazyColorProb() const override { return crazyProb; }
    int ComboCount() const override { return combo; }
    bool IsBonusTime() const override { return bonusTime; }
    void ScoreTextShow(int score, Board* /*board*/, ColorType /*color*/) override {
        shownScores.push_back(score);
    }
    void BrustEffect(const Board& /*at*/, ColorType /*color*/, float scale) override {
        effectScales.push_back(scale);
    }
    void PlayEffect(BoardEffect effect, const Board& /*at*/, int index,
                    ColorType /*color*/) override {
        shownEffects.push_back({effect, index});
    }
    void FlyPiece(const PieceFlight& flight) override {
        flights.push_back({flight.piece->m_ItemType, flight.piece->m_Color, flight});
    }

    // Rows from the top; missing rows and columns stay empty.
    void Fill(const std::vector<std::string>& rows) {
        ForEachColorLetter(rows, [this](int x, int y, ColorType color) {
            At(x, y)->GenItem(ItemType::Normal, color, 0, false, false, false);
        });
    }

    Board* At(int x, int y) const { return grid.GetBoard(x, y); }

    std::vector<ColorType> appear{ColorType::RED,  ColorType::YELLOW, ColorType::GREEN,
                                  ColorType::BLUE, ColorType::PURPLE, ColorType::ORANGE};
    int crazyProb = 0;
    int combo = 1;
    bool bonusTime = false;
    // Every number the cells showed, in order.
    std::vector<int> shownScores;
    // The size of every burst effect the pieces showed, in order.
    std::vector<float> effectScales;
    // Every gimmick effect the cells showed, with its variant, in order.
    struct ShownEffect {
        BoardEffect effect;
        int index;
        bool operator==(const ShownEffect&) const = default;
    };
    std::vector<ShownEffect> shownEffects;
    // Every piece copy the gimmicks threw, in order, with the kind and colour it showed.
    struct Thrown {
        ItemType type;
        ColorType color;
        PieceFlight flight;
    };
    std::vector<Thrown> flights;
    ItemManager items;
    PanelManager panels;
    Stage stage;
    BoardGrid grid;
};

// Cells as (x, y) pairs, for readable expectations.
inline std::vector<std::pair<int, int>> Coords(const std::vector<Board*>& cells) {
    std::vector<std::pair<int, int>> out;
    for (const Board* bd : cells) out.emplace_back(bd->X, bd->Y);
    return out;
}
