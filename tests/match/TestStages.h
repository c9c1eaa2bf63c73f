#pragma once

#include <cstddef>

#include "data/enums/ColorType.h"
#include "data/enums/ItemType.h"
#include "data/enums/PanelType.h"
#include "data/stage/Stage.h"

// Stages the match tests and benchmarks build on.
struct TestStages {
    // Four colours laid so that no row or column holds a run, nor can make one by a swap.
    static constexpr ColorType Base[4] = {ColorType::YELLOW, ColorType::BLUE, ColorType::PURPLE,
                                          ColorType::ORANGE};
    static ColorType BaseColour(int x, int y) {
        return Base[static_cast<std::size_t>((x + 2 * y) % 4)];
    }

    // Every colour, 20 moves, a floor on every cell and no pieces.
    static Stage EmptyFloor() {
        Stage stage;
        stage.appearColor.fill(true);
        stage.items.fill(ItemType::None);
        stage.limit_Move = 20;
        for (auto& cell : stage.panels)
            cell.listinfo.push_back({PanelType::Default_Full, 1, 0, ""});
        return stage;
    }

    // The empty floor filled with plain pieces in the base colours.
    static Stage FourColours() {
        Stage stage = EmptyFloor();
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                const auto i = static_cast<std::size_t>(x + 9 * y);
                stage.items[i] = ItemType::Normal;
                stage.colors[i] = BaseColour(x, y);
            }
        }
        return stage;
    }

    // FourColours with one swap open: (2,2) with (2,3) lines up column 2's top three.
    static Stage FourColoursWithAMove() {
        Stage stage = FourColours();
        stage.colors[2] = Base[0];
        return stage;
    }
};
