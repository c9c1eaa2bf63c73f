/*
 * Builds the ten opening stages as fixed data. Each stage function starts from one of two board
 * outlines, adds palette, move limit, obstacles and goals through StageBuilder calls, then sets
 * the star scores and returns the built Stage. No builder is shared, so editing one stage leaves
 * the others alone. Obstacle goals are plain numbers equal to the placed cells times the last
 * argument of their placement, so placements and goals have to be edited together.
 */
#include "StarterStages.h"

#include "StageBuilder.h"

namespace {

using C = ColorType;
using K = MissionKind;
using P = PanelType;

// Passed to both Group and Goal, so a stage's group and its goals stay matched.
constexpr MissionType N = MissionType::OrderN;

// Board without the two outer columns.
StageBuilder Narrow() {
    StageBuilder b;
    // Columns 0 and 8 are blank in all nine rows, so whatever is placed on this board has to keep
    // x within 1 to 7.
    b.Shape({" ....... ", " ....... ", " ....... ", " ....... ", " ....... ", " ....... ",
             " ....... ", " ....... ", " ....... "});
    return b;
}

// Full board with the two bottom corners cut.
StageBuilder Rounded() {
    StageBuilder b;
    // Only (0, 8) and (8, 8) are missing; x may still be 0 or 8 in rows 0 to 7, which stage 9
    // relies on.
    b.Shape({".........", ".........", ".........", ".........", ".........", ".........",
             ".........", ".........", " ....... "});
    return b;
}

Stage Stage1() {
    StageBuilder b = Narrow();
    b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE}).Group(N).Goal(N, K::Red, 12).Moves(20);
    return b.Stars(1500, 3500, 5500).Build();
}

Stage Stage2() {
    StageBuilder b = Narrow();
    b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE}).Group(N).Moves(22);
    b.Goal(N, K::Yellow, 15).Goal(N, K::Blue, 15);
    return b.Stars(2000, 4500, 7000).Build();
}

Stage Stage3() {
    StageBuilder b = Rounded();
    b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE, C::PURPLE}).Group(N).Moves(20);
    b.Goal(N, K::Green, 18);
    return b.Stars(2000, 4500, 7000).Build();
}

Stage Stage4() {
    StageBuilder b = Rounded();
    b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE, C::PURPLE}).Group(N).Moves(22);
    // The first entry names std::pair so that the list's element type can be deduced; the bare
    // braces after it convert to that type.
    for (auto [x, y] : {std::pair{3, 4}, {4, 4}, {5, 4}, {4, 3}}) b.Panel(x, y, P::Lolly_Cage, 1);
    // A few pieces placed in their colours, none next to one of the same colour.
    b.Piece(1, 1, ItemType::Normal, C::RED).Piece(7, 1, ItemType::Normal, C::RED);
    b.Piece(2, 6, ItemType::Normal, C::BLUE).Piece(6, 6, ItemType::Normal, C::BLUE);
    b.Goal(N, K::LollyCage, 4).Goal(N, K::Red, 15);
    return b.Stars(2500, 5500, 8500).Build();
}

Stage Stage5() {
    StageBuilder b = Rounded();
    b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE, C::PURPLE}).Group(N).Moves(24);
    // Four cells at x = 1, 3, 5, 7, then two at x = 2 and 6 one row down, make the bread goal of
    // 6.
    for (int x = 1; x <= 7; x += 2) b.Blocker(x, 4, P::Bread_Block, 1);
    for (int x = 2; x <= 6; x += 4) b.Blocker(x, 5, P::Bread_Block, 1);
    b.Goal(N, K::Bread, 6).Goal(N, K::Blue, 18);
    return b.Stars(2500, 6000, 9000).Build();
}

Stage Stage6() {
    StageBuilder b = Narrow();
    b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE, C::PURPLE}).Group(N).Moves(25);
    // Four cages at 2 apiece give the goal of 8, not 4.
    for (auto [x, y] : {std::pair{2, 2}, {6, 2}, {2, 6}, {6, 6}}) b.Panel(x, y, P::Lolly_Cage, 2);
    b.Goal(N, K::LollyCage, 8).Goal(N, K::Purple, 15);
    return b.Stars(3000, 6500, 10000).Build();
}

Stage Stage7() {
    StageBuilder b = Rounded();
    b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE, C::PURPLE}).Group(N).Moves(24);
    // Five cells in row 7 and one above their middle make the ice goal of 6.
    for (int x = 2; x <= 6; ++x) b.Panel(x, 7, P::Ice_Cage, 1);
    b.Panel(4, 6, P::Ice_Cage, 1);
    b.Goal(N, K::IceCage, 6).Goal(N, K::Yellow, 20);
    return b.Stars(3000, 6500, 10000).Build();
}

Stage Stage8() {
    StageBuilder b = Narrow();
    b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE, C::PURPLE}).Group(N).Moves(26);
    // A striped top row: red and yellow alternate, so no run or square is ready-made.
    for (int x = 1; x <= 7; ++x) b.Piece(x, 0, ItemType::Normal, x % 2 == 1 ? C::RED : C::YELLOW);
    // Three cells here and one below the middle, at 2 apiece, give the bread goal of 8.
    for (int x = 2; x <= 6; x += 2) b.Blocker(x, 5, P::Bread_Block, 2);
    b.Blocker(4, 6, P::Bread_Block, 2);
    for (auto [x, y] : {std::pair{1, 7}, {3, 7}, {5, 7}, {7, 7}}) b.Panel(x, y, P::Lolly_Cage, 1);
    b.Goal(N, K::Bread, 8).Goal(N, K::LollyCage, 4);
    return b.Stars(3500, 7500, 11000).Build();
}

Stage Stage9() {
    StageBuilder b = Rounded();
    // Orange takes the place of purple because this stage has an orange goal, and a goal colour
    // has to be among the drawn ones.
    b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE, C::ORANGE}).Group(N).Moves(25);
    for (int x = 0; x <= 8; x += 4) b.Blocker(x, 3, P::Bread_Block, 1);
    for (int x = 2; x <= 6; x += 2) b.Panel(x, 6, P::Ice_Cage, 1);
    b.Goal(N, K::Orange, 18).Goal(N, K::Green, 18).Goal(N, K::Bread, 3).Goal(N, K::IceCage, 3);
    return b.Stars(3500, 7500, 11000).Build();
}

Stage Stage10() {
    StageBuilder b = Rounded();
    b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE, C::PURPLE}).Group(N).Moves(28);
    for (auto [x, y] : {std::pair{1, 2}, {4, 2}, {7, 2}, {1, 6}, {4, 6}, {7, 6}}) {
        b.Panel(x, y, P::Lolly_Cage, 2);
    }
    // Four of these six surround (4, 4) on its sides. None shares a cell with a cage.
    for (auto [x, y] : {std::pair{2, 4}, {3, 4}, {5, 4}, {6, 4}, {4, 5}, {4, 3}}) {
        b.Blocker(x, y, P::Bread_Block, 1);
    }
    b.Goal(N, K::LollyCage, 12).Goal(N, K::Bread, 6).Goal(N, K::Red, 20);
    return b.Stars(4000, 8500, 13000).Build();
}

}  // namespace

std::vector<Stage> StarterStages::All() {
    return {Stage1(), Stage2(), Stage3(), Stage4(), Stage5(),
            Stage6(), Stage7(), Stage8(), Stage9(), Stage10()};
}
