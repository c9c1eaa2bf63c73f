#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"
#include "match/MatchManager.h"

// A started stage with an empty 9x9 floor; pieces are placed from a picture of letters:
// R Y G B P O ordinary pieces, '.' empty.
class MatchFixture {
public:
    MatchFixture() {
        engine::Random::InitState(42);
        Stage stage;
        stage.appearColor.fill(true);
        stage.items.fill(ItemType::None);
        stage.limit_Move = 20;
        for (auto& cell : stage.panels)
            cell.listinfo.push_back({PanelType::Default_Full, 1, 0, ""});
        mgr.StartGame(stage);
    }

    static ColorType ColorOf(char c) {
        switch (c) {
            case 'R':
                return ColorType::RED;
            case 'Y':
                return ColorType::YELLOW;
            case 'G':
                return ColorType::GREEN;
            case 'B':
                return ColorType::BLUE;
            case 'P':
                return ColorType::PURPLE;
            case 'O':
                return ColorType::ORANGE;
            default:
                return ColorType::None;
        }
    }

    void Fill(const std::vector<std::string>& rows) {
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                const ColorType color = ColorOf(rows[y][x]);
                if (color != ColorType::None) {
                    Put(static_cast<int>(x), static_cast<int>(y), ItemType::Normal, color);
                }
            }
        }
    }

    Item* Put(int x, int y, ItemType type, ColorType color) {
        return At(x, y)->GenItem(type, color, 0, false, false, false);
    }

    Board* At(int x, int y) const { return mgr.GetBoard(x, y); }
    Item* ItemAt(int x, int y) const { return At(x, y)->m_Item.get(); }

    MatchManager mgr;
};
