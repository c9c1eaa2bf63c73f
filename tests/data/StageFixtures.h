/*
 * Supplies ready-made stages to the data tests. PlainStage fills a bare board, and RichStage
 * starts from it and changes single cells, goals and settings, so a change to the plain board
 * reaches both. BeltRecord produces the text that belt cells carry as extra data. Both stage
 * functions return a new value on each call, which lets a test alter its stage freely.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/DataManager.h"
#include "data/enums/ConveyerBelt.h"
#include "data/json/JsonLayout.h"
#include "data/stage/Stage.h"
#include "engine/io/Resources.h"

namespace stage_test {

// A 9 x 9 board of plain floors with drawn colours, five colours and one colour goal.
inline Stage PlainStage() {
    Stage stage;
    // Each cell gets one floor entry, so what RichStage appends to a cell lies behind its floor.
    for (auto& cell : stage.panels) cell.listinfo.push_back({PanelType::Default_Full, -1, 0, {}});
    stage.colors.fill(ColorType::Rnd);
    stage.defaultSpawnLine.fill(true);
    for (std::size_t i = 0; i < 5; ++i) stage.appearColor[i] = true;
    stage.scoreStar1 = 1000;
    stage.scoreStar2 = 2000;
    stage.scoreStar3 = 3000;
    stage.limit_Move = 20;
    stage.isOrderNMission = true;
    stage.missionInfo.push_back({MissionType::OrderN, MissionKind::Red, 10});
    // A new record has 0 here, so a reader that drops this member gives a stage that no longer
    // compares equal.
    stage._SRKey = -1;
    return stage;
}

// A belt cell's record as the editor writes it into the panel's extra data.
inline std::string BeltRecord(ConveyerBeltType type, ConveyerBeltDir in, ConveyerBeltDir out,
                              int warp) {
    // The ordered type keeps the keys in the order they are added, whereas the default JSON object
    // would sort them and change the text. The names are dereferenced without a check, so the
    // three enumeration values must have one.
    nlohmann::ordered_json record;
    record["Type"] = std::string(*EnumTable::NameOf(type));
    record["Dir_In"] = std::string(*EnumTable::NameOf(in));
    record["Dir_Out"] = std::string(*EnumTable::NameOf(out));
    record["WaropIndex"] = warp;
    return JsonLayout::Indented(record);
}

// A stage with a three-cell belt along the top row, holes, cages, gimmick settings, own
// drop directions and several goals: most members of the record carry a value.
inline Stage RichStage() {
    Stage stage = PlainStage();
    using D = ConveyerBeltDir;
    // The exits and entries of the belt cells meet: cell 0 leaves to the right into cell 1, which
    // turns down into cell 10, nine cells further and so one row below, entered from the top.
    stage.panels[0].listinfo.push_back({PanelType::ConveyerBelt, -1, 0,
                                        BeltRecord(ConveyerBeltType::Start, D::Left, D::Right, 0)});
    stage.panels[1].listinfo.push_back(
        {PanelType::ConveyerBelt, -1, 0, BeltRecord(ConveyerBeltType::Mid, D::Left, D::Bottom, 0)});
    stage.panels[10].listinfo.push_back(
        {PanelType::ConveyerBelt, -1, 0, BeltRecord(ConveyerBeltType::End, D::Top, D::Right, 0)});
    // Assigned rather than appended, so the hole replaces the floor instead of lying on it. Item
    // and colour of the cell are cleared to match.
    stage.panels[80].listinfo = {{PanelType::Default_Empty, -1, 0, {}}};
    stage.items[80] = ItemType::None;
    stage.colors[80] = ColorType::None;
    stage.panels[40].listinfo.push_back({PanelType::Lolly_Cage, 2, 0, {}});
    stage.panels[41].listinfo.push_back({PanelType::Warp_In, -1, 1, {}});
    stage.panels[49].listinfo.push_back({PanelType::Warp_Out, -1, 1, {}});
    stage.items[22] = ItemType::TimeBomb;
    stage.items[23] = ItemType::Misson_Food3;
    stage.colors[30] = ColorType::BLUE;
    stage.isUseGravity = true;
    // Has to run before the next line, because the list of drop directions is empty until this
    // call adds an entry per cell.
    stage.CreateGravity();
    stage.DropDirs[7] = {DROP_DIR::L, DROP_DIR::List};
    stage.focus = {3, 4, 12};
    stage.KeySpawnLine[2] = true;
    // The row flags of a new stage are true and the column flags false, so false here and true in
    // the column lists are the values that differ from the default.
    stage.KeySpawnLineY[5] = false;
    stage.TimeBombSpawnLine[8] = true;
    stage.missionType = MissionType::Food;
    stage.isFoodMission = true;
    stage.isOrderSMission = true;
    stage.missionInfo.push_back({MissionType::Food, MissionKind::Parfait, 4});
    stage.missionInfo.push_back({MissionType::OrderS, MissionKind::Bomb_Cross, 2});
    stage.food_MaxExist = 2;
    stage.food_Interval = 3;
    stage.food_SpawnCnt = 1;
    stage.TimeBomb_MaxExist = 1;
    stage.TimeBomb_FirstCount = 12;
    stage.Mystery_SettingType = MysterySettingType::Mystery_Hard;
    stage.S_Tree_SettingType = S_TreeSettingType::Easy;
    stage.OrvaneTreeItem[1] = ItemType::Bomb;
    stage.OrvaneTreeItemColor[2] = ColorType::None;
    // Larger than 2147483647, so the score survives a round trip only if it is kept and read as a
    // 64-bit number.
    stage.scoreStar3 = 9000000000;
    return stage;
}

}  // namespace stage_test
