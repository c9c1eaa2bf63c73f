#pragma once

#include <initializer_list>
#include <string>

#include "data/stage/Stage.h"

// Builds a stage record the way a designer paints one: a board of floors and holes,
// pieces of drawn colours, panels on cells, goals and scores.
class StageBuilder {
public:
    StageBuilder();

    // Rows from the top, one character per column: '.' floor, ' ' hole.
    StageBuilder& Shape(std::initializer_list<const char*> rows);
    StageBuilder& Colours(std::initializer_list<ColorType> colours);
    // A panel on top of the cell's stack.
    StageBuilder& Panel(int x, int y, PanelType type, int defence, int value = 0);
    // A blocker that holds no piece (bread, fixed block, ice cream).
    StageBuilder& Blocker(int x, int y, PanelType type, int defence);
    StageBuilder& Piece(int x, int y, ItemType type, ColorType colour = ColorType::Rnd);
    // Cakes spawn in the middle columns, one at a time, and are served on the bottom row; one
    // cake starts on the board.
    StageBuilder& FoodRun();
    StageBuilder& Goal(MissionType type, MissionKind kind, int count);
    StageBuilder& Moves(int moves);
    StageBuilder& Stars(std::int64_t one, std::int64_t two, std::int64_t three);
    StageBuilder& Group(MissionType type);

    Stage& Record() { return stage_; }
    Stage Build() const { return stage_; }

    static int Cell(int x, int y) { return x + 9 * y; }

private:
    Stage stage_;
};
