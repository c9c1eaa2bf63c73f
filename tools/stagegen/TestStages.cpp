/*
 * Builds one small fixed stage for each of ten goal groups and pairs it with a number. The stage
 * functions start from a common board with the same five colours and star scores, then add only
 * what their own group needs before calling Build. Goals that count placed panels are plain
 * numbers, so they have to follow any change to the placement loops.
 */
#include "TestStages.h"

#include "StageBuilder.h"
#include "data/enums/SteleType.h"

namespace {

using C = ColorType;
using K = MissionKind;
using M = MissionType;
using P = PanelType;

// Stars are set here, so callers only add panels and goals and then build.
StageBuilder Board(M group, int moves) {
    StageBuilder b;
    b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE, C::PURPLE}).Group(group).Moves(moves);
    b.Stars(2000, 5000, 8000);
    return b;
}

Stage OrderN() {
    StageBuilder b = Board(M::OrderN, 25);
    b.Panel(2, 4, P::Lolly_Cage, 1).Panel(6, 4, P::Lolly_Cage, 1);
    b.Blocker(4, 3, P::Bread_Block, 1).Blocker(4, 5, P::Bread_Block, 1);
    b.Goal(M::OrderN, K::Red, 15).Goal(M::OrderN, K::LollyCage, 2).Goal(M::OrderN, K::Bread, 2);
    return b.Build();
}

Stage OrderS() {
    StageBuilder b = Board(M::OrderS, 30);
    b.Goal(M::OrderS, K::Line, 3).Goal(M::OrderS, K::Bomb, 2);
    return b.Build();
}

Stage Wafer() {
    StageBuilder b = Board(M::Wafer, 25);
    // Nine cells in a 3 by 3 square, at 2 apiece, give the goal of 18.
    for (int y = 3; y <= 5; ++y) {
        for (int x = 3; x <= 5; ++x) b.Panel(x, y, P::Wafer_floor, 2);
    }
    b.Goal(M::Wafer, K::Wafer, 18);
    return b.Build();
}

Stage Food() {
    StageBuilder b = Board(M::Food, 25);
    b.FoodRun();
    b.Goal(M::Food, K::StrawberryCake, 2).Goal(M::Food, K::MintCake, 2);
    return b.Build();
}

Stage Bear() {
    StageBuilder b = Board(M::Bear, 25);
    for (int x = 2; x <= 6; x += 2) b.Panel(x, 8, P::JellyBearStart, -1);
    // These fields have no builder call in use here, so they are written straight to the record,
    // before Build returns the stage.
    b.Record().Bear_MaxExist = 2;
    b.Record().Bear_Interval = 3;
    b.Goal(M::Bear, K::Bear, 4);
    return b.Build();
}

Stage IceCream() {
    StageBuilder b = Board(M::IceCream, 25);
    for (int y = 6; y <= 7; ++y) {
        // Six columns in two rows give the goal of 12; columns 3 to 5 stay free.
        for (int x : {0, 1, 2, 6, 7, 8}) b.Blocker(x, y, P::IceCream_Block, 1);
    }
    b.Goal(M::IceCream, K::IceCream, 12);
    return b.Build();
}

// Serves both jam groups, which differ only in group, panel and goal kind. The goal of 78 plus the
// three cells laid here makes 81, the cell count of a nine by nine board.
Stage Jam(M group, P jam, K kind) {
    StageBuilder b = Board(group, 30);
    for (int x = 3; x <= 5; ++x) b.Panel(x, 4, jam, -1);
    b.Goal(group, kind, 78);
    return b.Build();
}

Stage Stele() {
    StageBuilder b = Board(M::Stele, 25);
    auto place = [&](int headX, int headY, SteleType type,
                     std::initializer_list<std::pair<int, int>> cells) {
        // All cells of one stele carry the index of the same head cell, which ties them together
        // as one piece.
        int head = StageBuilder::Cell(headX, headY);
        for (auto [x, y] : cells) {
            b.Panel(x, y, P::Stele, static_cast<int>(type), head);
            b.Panel(x, y, P::Stele_Hide, 1);
        }
    };
    place(2, 2, SteleType::Stele_2X2, {{2, 2}, {3, 2}, {2, 3}, {3, 3}});
    place(5, 6, SteleType::Stele_2X1, {{5, 6}, {6, 6}});
    // The goal of 2 counts whole steles, not their six cells. The blue goal belongs to a second
    // group, hence the flag set below.
    b.Goal(M::Stele, K::Stele, 2).Goal(M::OrderN, K::Blue, 10);
    b.Record().isOrderNMission = true;
    return b.Build();
}

Stage Pvp() {
    StageBuilder b = Board(M::PVP, 20);
    b.Goal(M::PVP, K::PVP, 1);
    return b.Build();
}

// The number follows the enum value, not the position in the list, so reordering All keeps the
// numbers while renumbering MissionType changes them.
int Number(M group) {
    return TestStages::FirstNumber + static_cast<int>(group);
}

}  // namespace

std::vector<std::pair<int, Stage>> TestStages::All() {
    return {
        {Number(M::OrderN), OrderN()},
        {Number(M::OrderS), OrderS()},
        {Number(M::Wafer), Wafer()},
        {Number(M::Food), Food()},
        {Number(M::Bear), Bear()},
        {Number(M::IceCream), IceCream()},
        {Number(M::Jam), Jam(M::Jam, P::Jam, K::Jam)},
        {Number(M::EnemyJam), Jam(M::EnemyJam, P::EnemyJam, K::EnemyJam)},
        {Number(M::Stele), Stele()},
        {Number(M::PVP), Pvp()},
    };
}
