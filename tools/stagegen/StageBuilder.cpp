/*
 * Fills one Stage record through chained calls, each changing the same private record and
 * returning the builder. Panels and goals pile up in call order, while colours, moves and stars
 * replace what was set before. Shape resets the cells it turns into holes, so it belongs before
 * the calls that put panels or pieces there. Cell turns column and row into an index without a
 * range check, so both must lie in 0 to 8.
 */
#include "StageBuilder.h"

#include <stdexcept>
#include <string_view>

StageBuilder::StageBuilder() {
    // The floor is the bottom entry of every stack; later panels go on top of it.
    for (auto& cell : stage_.panels) cell.listinfo = {{PanelType::Default_Full, -1, 0, {}}};
    stage_.colors.fill(ColorType::Rnd);
    stage_.defaultSpawnLine.fill(true);
    stage_._SRKey = -1;
}

// Only carves holes: floor cells stay as they are, so a second call does not fill earlier holes. A
// row of the wrong length throws after the rows above it have been applied.
StageBuilder& StageBuilder::Shape(std::initializer_list<const char*> rows) {
    if (rows.size() != Stage::LineCount) throw std::invalid_argument("a board has nine rows");
    int y = 0;
    stage_.defaultSpawnLine.fill(false);
    for (std::string_view row : rows) {
        if (row.size() != Stage::LineCount) throw std::invalid_argument("a row has nine cells");
        for (int x = 0; x < 9; ++x) {
            int cell = Cell(x, y);
            if (row[static_cast<std::size_t>(x)] == ' ') {
                stage_.panels[static_cast<std::size_t>(cell)].listinfo = {
                    {PanelType::Default_Empty, -1, 0, {}}};
                stage_.items[static_cast<std::size_t>(cell)] = ItemType::None;
                stage_.colors[static_cast<std::size_t>(cell)] = ColorType::None;
            } else {
                // One floor cell anywhere in a column is enough to let it spawn, even below a hole
                // in the top row.
                stage_.defaultSpawnLine[static_cast<std::size_t>(x)] = true;
            }
        }
        ++y;
    }
    return *this;
}

// Replaces the whole set. Colour number n is stored at index n - 1, so a colour numbered 0 must
// not be passed.
StageBuilder& StageBuilder::Colours(std::initializer_list<ColorType> colours) {
    stage_.appearColor.fill(false);
    for (ColorType colour : colours)
        stage_.appearColor[static_cast<std::size_t>(colour) - 1] = true;
    return *this;
}

StageBuilder& StageBuilder::Panel(int x, int y, PanelType type, int defence, int value) {
    stage_.panels[static_cast<std::size_t>(Cell(x, y))].listinfo.push_back(
        {type, defence, value, {}});
    return *this;
}

// The piece is removed at the time of the call; a later Piece on the same cell puts one back.
StageBuilder& StageBuilder::Blocker(int x, int y, PanelType type, int defence) {
    Panel(x, y, type, defence);
    stage_.items[static_cast<std::size_t>(Cell(x, y))] = ItemType::None;
    stage_.colors[static_cast<std::size_t>(Cell(x, y))] = ColorType::None;
    return *this;
}

StageBuilder& StageBuilder::Piece(int x, int y, ItemType type, ColorType colour) {
    stage_.items[static_cast<std::size_t>(Cell(x, y))] = type;
    stage_.colors[static_cast<std::size_t>(Cell(x, y))] = colour;
    return *this;
}

// Sets neither the mission group nor a goal; the caller adds both. Shape has to come first, as it
// would wipe the arrival panels from holes in the bottom row.
StageBuilder& StageBuilder::FoodRun() {
    for (int x = 0; x < 9; ++x) Panel(x, 8, PanelType::FoodArrive, -1);
    for (int x = 1; x <= 7; ++x) stage_.foodSpawnLine[static_cast<std::size_t>(x)] = true;
    stage_.food_MaxExist = 2;
    stage_.food_Interval = 2;
    stage_.food_SpawnCnt = 1;
    return Piece(4, 1, ItemType::Misson_Food1, ColorType::None);
}

StageBuilder& StageBuilder::Goal(MissionType type, MissionKind kind, int count) {
    stage_.missionInfo.push_back({type, kind, count});
    return *this;
}

StageBuilder& StageBuilder::Moves(int moves) {
    stage_.limit_Move = moves;
    return *this;
}

StageBuilder& StageBuilder::Stars(std::int64_t one, std::int64_t two, std::int64_t three) {
    stage_.scoreStar1 = one;
    stage_.scoreStar2 = two;
    stage_.scoreStar3 = three;
    return *this;
}

// Flags add up over several calls and none is cleared, while missionType holds the last one.
StageBuilder& StageBuilder::Group(MissionType type) {
    stage_.missionType = type;
    switch (type) {
        case MissionType::OrderN:
            stage_.isOrderNMission = true;
            break;
        case MissionType::OrderS:
            stage_.isOrderSMission = true;
            break;
        case MissionType::Wafer:
            stage_.isWaferMission = true;
            break;
        case MissionType::Food:
            stage_.isFoodMission = true;
            break;
        case MissionType::Bear:
            stage_.isBearMission = true;
            break;
        case MissionType::IceCream:
            stage_.isIceCreamMission = true;
            break;
        case MissionType::Jam:
            stage_.isJamMission = true;
            break;
        case MissionType::EnemyJam:
            stage_.isPVPJamMission = true;
            break;
        // A stele mission has no flag of its own here; missionType alone marks it.
        case MissionType::Stele:
            break;
        case MissionType::PVP:
            stage_.isPVPMission = true;
            break;
    }
    return *this;
}
