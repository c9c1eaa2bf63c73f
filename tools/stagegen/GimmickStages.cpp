/*
 * Lays out seven boards by hand, each from its own StageBuilder: colours and move limit first,
 * then the mission group, panels and pieces, goals and star scores, until Build copies the record
 * out. All hands them over in a fixed order, and stagegen numbers them by that order. The boards
 * share no state, so one can change without touching the others. Coordinates are column, then row,
 * counted from 0 at the top left.
 */
#include "GimmickStages.h"

#include <string>

#include "StageBuilder.h"

namespace {

using C = ColorType;
using I = ItemType;
using K = MissionKind;
using P = PanelType;

constexpr MissionType N = MissionType::OrderN;

// Shape is not called, so the board keeps the constructor's full floor and spawns in all nine
// columns.
StageBuilder Full(int moves) {
    StageBuilder b;
    b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE, C::PURPLE}).Moves(moves);
    return b;
}

// The text is pasted together without escaping, so the arguments must not hold quotes or
// backslashes.
std::string BeltRecord(const char* type, const char* in, const char* out, int belt) {
    return std::string("{\"Type\":\"") + type + "\",\"Dir_In\":\"" + in + "\",\"Dir_Out\":\"" +
           out + "\",\"WaropIndex\":" + std::to_string(belt) + "}";
}

// Wafer floors under the middle and coloured crackers around them.
Stage WaferAndCrackers() {
    StageBuilder b = Full(25);
    b.Group(MissionType::Wafer);
    // Fifteen cells, the middle row two layers deep: 5 + 10 + 5 = 20, the wafer goal below. Change
    // the area or the depth and the goal has to follow.
    for (int y = 3; y <= 5; ++y)
        for (int x = 2; x <= 6; ++x) b.Panel(x, y, P::Wafer_floor, y == 4 ? 2 : 1);
    const C colours[] = {C::RED, C::YELLOW, C::GREEN, C::BLUE};
    // A cracker's colour number travels in the defence argument.
    for (int i = 0; i < 4; ++i) b.Blocker(1 + 2 * i, 7, P::Cracker, static_cast<int>(colours[i]));
    b.Goal(MissionType::Wafer, K::Wafer, 20).Goal(N, K::Cracker, 4);
    return b.Stars(3000, 6500, 10000).Build();
}

// Ice cream growing from a spawner in the bottom row.
Stage IceCream() {
    StageBuilder b = Full(26);
    b.Group(MissionType::IceCream);
    b.Record().IceCream_Interval = 2;
    b.Record().IceCreamCreator_Interval = 3;
    b.Blocker(4, 8, P::IceCream_Creator, 1);
    for (auto [x, y] : {std::pair{3, 8}, {5, 8}, {4, 7}}) b.Blocker(x, y, P::IceCream_Block, 1);
    b.Goal(MissionType::IceCream, K::IceCream, 3);
    return b.Stars(3000, 6500, 10000).Build();
}

// Bottle cages opened by keys that lie on the board.
Stage BottlesAndKeys() {
    StageBuilder b = Full(25);
    b.Group(N);
    // Two cages of defence 2 make the goal of 4, matched by four keys. Panel, unlike Blocker,
    // leaves the cell's piece in place.
    b.Panel(2, 2, P::Bottle_Cage, 2).Panel(6, 2, P::Bottle_Cage, 2);
    for (auto [x, y] : {std::pair{1, 6}, {4, 5}, {7, 6}, {4, 0}}) b.Piece(x, y, I::Key);
    b.Goal(N, K::Bottle, 4);
    return b.Stars(2500, 6000, 9000).Build();
}

// Donuts and spirals among chameleons, mystery pieces and magic-colour cells.
Stage ChangingColours() {
    StageBuilder b = Full(26);
    b.Group(N);
    // Donuts and spirals are given no colour; the chameleons and mystery pieces below keep Piece's
    // default, Rnd.
    for (auto [x, y] : {std::pair{1, 1}, {7, 1}, {4, 3}}) b.Piece(x, y, I::Donut, C::None);
    for (auto [x, y] : {std::pair{1, 5}, {7, 5}}) b.Piece(x, y, I::Spiral, C::None);
    for (auto [x, y] : {std::pair{3, 6}, {5, 6}}) b.Piece(x, y, I::Chameleon);
    for (auto [x, y] : {std::pair{2, 3}, {6, 3}}) b.Piece(x, y, I::Mystery);
    for (auto [x, y] : {std::pair{0, 8}, {4, 8}, {8, 8}}) b.Panel(x, y, P::MagicColor, 1);
    b.Goal(N, K::Donut, 3).Goal(N, K::Spiral, 2);
    return b.Stars(3000, 6500, 10000).Build();
}

// A cake, a stele under covers, the item trees and a ring.
Stage CakeSteleAndTrees() {
    StageBuilder b = Full(28);
    b.Group(MissionType::Stele);
    b.Blocker(1, 1, P::Cake_A, 3).Blocker(2, 1, P::Cake_B, 3);
    b.Blocker(1, 2, P::Cake_C, 3).Blocker(2, 2, P::Cake_D, 3);
    // All four stele cells store the index of their top left cell, 5 + 9 * 6 = 59, as their value.
    const int head = StageBuilder::Cell(5, 6);
    for (auto [x, y] : {std::pair{5, 6}, {6, 6}, {5, 7}, {6, 7}}) {
        b.Panel(x, y, P::Stele, 3, head);
        // Pushed after the stele, so the cover lies above it in the cell's stack.
        b.Panel(x, y, P::Stele_Hide, 1);
    }
    b.Blocker(6, 1, P::OrvaneTree_A, 1).Blocker(7, 1, P::OrvaneTree_B, 1);
    b.Blocker(6, 2, P::OrvaneTree_C, 1).Blocker(7, 2, P::OrvaneTree_D, 1);
    Stage& stage = b.Record();
    stage.OrvaneTreeItem = {I::Line_X, I::Line_Y, I::Bomb, I::Line_C};
    stage.OrvaneTreeItemColor = {C::Rnd, C::Rnd, C::Rnd, C::Rnd};
    b.Blocker(1, 5, P::S_Tree, 2);
    b.Panel(4, 4, P::Ring, static_cast<int>(C::Rnd));
    b.Goal(MissionType::Stele, K::Stele, 1);
    return b.Stars(3500, 7500, 11000).Build();
}

// A belt along the fourth row carrying time bombs, and jelly bears climbing to the top.
Stage BeltBombsAndBears() {
    StageBuilder b = Full(24);
    // Both mission flags end up set, but missionType keeps only the last call's value, OrderS.
    b.Group(MissionType::Bear).Group(MissionType::OrderS);
    Stage& stage = b.Record();
    // The seven belt cells share one index, that of the start cell: 1 + 9 * 4 = 37.
    const int belt = StageBuilder::Cell(1, 4);
    for (int x = 1; x <= 7; ++x) {
        const char* type = x == 1 ? "Start" : x == 7 ? "End" : "Mid";
        // Pushed straight onto the stack because Panel leaves the record's last field, which
        // carries the belt text, empty.
        stage.panels[static_cast<std::size_t>(StageBuilder::Cell(x, 4))].listinfo.push_back(
            {P::ConveyerBelt, 1, 0, BeltRecord(type, "Left", "Right", belt)});
    }
    stage.TimeBomb_FirstCount = 15;
    b.Piece(2, 4, I::TimeBomb).Piece(6, 4, I::TimeBomb);
    stage.isBearMission = true;
    stage.Bear_MaxExist = 2;
    stage.Bear_Interval = 3;
    for (int x : {2, 6}) b.Panel(x, 8, P::JellyBearStart, 1);
    b.Goal(MissionType::Bear, K::Bear, 4).Goal(MissionType::OrderS, K::TimeBomb, 2);
    return b.Stars(3000, 6500, 10000).Build();
}

// A ghost among caged pieces.
Stage GhostAndCages() {
    StageBuilder b = Full(24);
    b.Group(N);
    b.Piece(4, 4, I::Ghost, C::None);
    // Four cages of defence 2 make the goal of 8, and the three ice cages of defence 1 make the
    // goal of 3.
    for (int x = 1; x <= 7; x += 2) b.Panel(x, 2, P::Lolly_Cage, 2);
    for (int x = 2; x <= 6; x += 2) b.Panel(x, 6, P::Ice_Cage, 1);
    b.Goal(N, K::LollyCage, 8).Goal(N, K::IceCage, 3);
    return b.Stars(3000, 6500, 10000).Build();
}

}  // namespace

// The position is the stage number: the first is 9100, the last 9106. Add new boards at the end,
// or the later ones are renumbered.
std::vector<Stage> GimmickStages::All() {
    return {WaferAndCrackers(),  IceCream(),          BottlesAndKeys(), ChangingColours(),
            CakeSteleAndTrees(), BeltBombsAndBears(), GhostAndCages()};
}
