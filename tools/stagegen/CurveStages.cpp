#include "CurveStages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "ContentTables.h"
#include "StageBuilder.h"
#include "data/enums/SteleType.h"

namespace {

using C = ColorType;
using I = ItemType;
using K = MissionKind;
using M = MissionType;
using P = PanelType;

// How hard a stage is within its block of ten.
enum class Tier { Rest, Easy, Medium, Hard };

struct TierRule {
    int moves;   // the move limit before the block's tightening
    int amount;  // goal counts in percent of the base counts
    CurveStages::ClearBand band;
};

constexpr std::array<TierRule, 4> kTiers = {
    TierRule{30, 80, {70, 100}},   // Rest
    TierRule{28, 100, {50, 100}},  // Easy
    TierRule{26, 115, {30, 90}},   // Medium
    TierRule{26, 120, {15, 70}},   // Hard
};

// Each block opens with a rest after the last block's hardest stages, climbs, dips and ends
// on two hard ones.
constexpr std::array<Tier, 10> kBlock = {Tier::Rest, Tier::Easy,   Tier::Easy,   Tier::Medium,
                                         Tier::Easy, Tier::Medium, Tier::Medium, Tier::Hard,
                                         Tier::Hard, Tier::Easy};

// Obstacles of the plain goal group join the map at these stages; each is shown alone on its
// first stage, then mixed with the known ones.
enum class Obstacle { Cages, Bread, Crackers, Sweets, Ghost };

constexpr std::array<std::pair<Obstacle, int>, 5> kObstacles = {{
    {Obstacle::Cages, 11},
    {Obstacle::Bread, 14},
    {Obstacle::Crackers, 25},
    {Obstacle::Sweets, 56},
    {Obstacle::Ghost, 72},
}};

struct Place {
    int number;
    Tier tier;
    int block;  // 0 for stages 11 to 20

    const TierRule& Rule() const { return kTiers[static_cast<std::size_t>(tier)]; }
    // A goal count grown with the tier and, up to 30% more, with the block.
    int Count(int base) const {
        return base * Rule().amount * (100 + std::min(2 * block, 30)) / 10000;
    }
    int Moves() const { return Rule().moves - block / 8; }
    int Variant(int of) const { return number % of; }
};

// Board shapes: '.' floor, ' ' hole. Holes only cut whole columns or the bottoms of columns,
// so every floor cell below a spawn gets pieces; the middle (columns 2 to 6, rows 1 to 6) is
// always floor, where the gimmicks stand.
using Shape = std::array<const char*, 9>;
constexpr std::array<Shape, 6> kShapes = {{
    {".........", ".........", ".........", ".........", ".........", ".........", ".........",
     ".........", "........."},
    {" ....... ", " ....... ", " ....... ", " ....... ", " ....... ", " ....... ", " ....... ",
     " ....... ", " ....... "},
    {".........", ".........", ".........", ".........", ".........", ".........", ".........",
     ".........", " ....... "},
    {".........", ".........", ".........", ".........", ".........", ".........", ".........",
     " ....... ", "  .....  "},
    {".........", ".........", ".........", ".........", ".........", ".........", ". ..... .",
     ". ..... .", ". ..... ."},
    {" ....... ", " ....... ", " ....... ", " ....... ", " ....... ", " ....... ", " ....... ",
     "  .. ..  ", "  .. ..  "},
}};

StageBuilder Board(const Place& place, bool fullBoard) {
    StageBuilder b;
    if (!fullBoard) {
        const Shape& shape = kShapes[static_cast<std::size_t>(place.Variant(6))];
        b.Shape({shape[0], shape[1], shape[2], shape[3], shape[4], shape[5], shape[6], shape[7],
                 shape[8]});
    }
    // Six colours only on the hard stages of the later half.
    if (place.tier == Tier::Hard && place.number > 150)
        b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE, C::PURPLE, C::ORANGE});
    else if (place.tier == Tier::Rest && place.number < 60)
        b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE});
    else
        b.Colours({C::RED, C::YELLOW, C::GREEN, C::BLUE, C::PURPLE});
    b.Moves(place.Moves());
    return b;
}

int Defence(const Stage& stage, PanelType type) {
    int total = 0;
    for (const Pannels& cell : stage.panels) {
        for (const PanelData& panel : cell.listinfo) {
            if (panel.paneltype == type && panel.defence > 0) total += panel.defence;
        }
    }
    return total;
}

// A goal counting every defence of the panels of one kind on the board.
void CountedGoal(StageBuilder& b, M group, K kind, PanelType type) {
    b.Goal(group, kind, Defence(b.Record(), type));
}

void ColourGoal(StageBuilder& b, const Place& place, M group, int base) {
    constexpr std::array<K, 4> kColours = {K::Red, K::Yellow, K::Green, K::Blue};
    b.Goal(group, kColours[static_cast<std::size_t>(place.Variant(4))],
           std::min(place.Count(base), 2 * place.Moves()));
}

void Cages(StageBuilder& b, const Place& place) {
    const int defence = place.tier == Tier::Hard ? 2 : 1;
    for (int x = 2; x <= 6; x += 2) b.Panel(x, 2, P::Lolly_Cage, defence);
    for (int x = 3; x <= 5; ++x) b.Panel(x, 5, P::Ice_Cage, 1);
    CountedGoal(b, M::OrderN, K::LollyCage, P::Lolly_Cage);
    CountedGoal(b, M::OrderN, K::IceCage, P::Ice_Cage);
}

void Bread(StageBuilder& b, const Place& place) {
    const int defence = place.tier == Tier::Hard ? 2 : 1;
    for (int x = 2; x <= 6; x += 2) b.Blocker(x, 4, P::Bread_Block, defence);
    b.Blocker(4, 3, P::Bread_Block, 1);
    CountedGoal(b, M::OrderN, K::Bread, P::Bread_Block);
}

void Crackers(StageBuilder& b) {
    const C colours[] = {C::RED, C::YELLOW, C::GREEN, C::BLUE};
    for (int i = 0; i < 4; ++i)
        b.Blocker(2 + (i < 2 ? i : i + 1), 6, P::Cracker, static_cast<int>(colours[i]));
    b.Goal(M::OrderN, K::Cracker, 4);
}

void Sweets(StageBuilder& b) {
    for (auto [x, y] : {std::pair{2, 3}, {6, 3}}) b.Piece(x, y, I::Donut, C::None);
    for (auto [x, y] : {std::pair{3, 1}, {5, 1}}) b.Piece(x, y, I::Spiral, C::None);
    b.Goal(M::OrderN, K::Donut, 2).Goal(M::OrderN, K::Spiral, 2);
}

void Ghost(StageBuilder& b) {
    b.Piece(4, 4, I::Ghost, C::None);
    for (int x = 2; x <= 6; x += 2) b.Panel(x, 6, P::Lolly_Cage, 1);
    CountedGoal(b, M::OrderN, K::LollyCage, P::Lolly_Cage);
}

void AddObstacle(StageBuilder& b, const Place& place, Obstacle obstacle) {
    switch (obstacle) {
        case Obstacle::Cages:
            return Cages(b, place);
        case Obstacle::Bread:
            return Bread(b, place);
        case Obstacle::Crackers:
            return Crackers(b);
        case Obstacle::Sweets:
            return Sweets(b);
        case Obstacle::Ghost:
            return Ghost(b);
    }
}

Stage OrderN(const Place& place) {
    StageBuilder b = Board(place, false);
    b.Group(M::OrderN);
    std::vector<Obstacle> known;
    for (auto [obstacle, first] : kObstacles) {
        if (place.number == first) {
            AddObstacle(b, place, obstacle);
            ColourGoal(b, place, M::OrderN, 15);
            return b.Build();
        }
        if (first < place.number) known.push_back(obstacle);
    }
    AddObstacle(b, place,
                known[static_cast<std::size_t>(place.Variant(static_cast<int>(known.size())))]);
    ColourGoal(b, place, M::OrderN, 18);
    return b.Build();
}

Stage OrderS(const Place& place) {
    StageBuilder b = Board(place, false);
    b.Group(M::OrderS);
    b.Goal(M::OrderS, K::Line, place.Count(3));
    if (place.tier != Tier::Rest) b.Goal(M::OrderS, K::Bomb, place.Count(2));
    return b.Build();
}

Stage Wafer(const Place& place) {
    StageBuilder b = Board(place, false);
    b.Group(M::Wafer);
    const int top = place.tier == Tier::Hard ? 2 : 3;
    for (int y = top; y <= 5; ++y) {
        for (int x = 3; x <= 5; ++x)
            b.Panel(x, y, P::Wafer_floor, y == 4 && place.tier != Tier::Rest ? 2 : 1);
    }
    CountedGoal(b, M::Wafer, K::Wafer, P::Wafer_floor);
    return b.Build();
}

Stage Food(const Place& place) {
    StageBuilder b = Board(place, true);
    b.Group(M::Food);
    b.Moves(place.Moves() + 4);
    b.FoodRun();
    const int cakes = place.tier == Tier::Hard ? 3 : 2;
    b.Goal(M::Food, K::StrawberryCake, cakes).Goal(M::Food, K::MintCake, 2);
    return b.Build();
}

Stage Bear(const Place& place) {
    StageBuilder b = Board(place, true);
    b.Group(M::Bear);
    for (int x = 2; x <= 6; x += 2) b.Panel(x, 8, P::JellyBearStart, -1);
    b.Record().Bear_MaxExist = 2;
    b.Record().Bear_Interval = 3;
    b.Goal(M::Bear, K::Bear, place.tier == Tier::Hard ? 5 : 4);
    return b.Build();
}

Stage IceCream(const Place& place) {
    StageBuilder b = Board(place, false);
    b.Group(M::IceCream);
    const int bottom = place.tier == Tier::Rest ? 5 : 6;
    for (int y = 5; y <= bottom; ++y) {
        for (int x : {2, 3, 5, 6}) b.Blocker(x, y, P::IceCream_Block, 1);
    }
    CountedGoal(b, M::IceCream, K::IceCream, P::IceCream_Block);
    return b.Build();
}

Stage Jam(const Place& place) {
    StageBuilder b = Board(place, true);
    b.Group(M::Jam);
    // Jam spreads from the two middle rows; the goal is every cell still without it.
    b.Moves(40);
    int spread = 0;
    for (int y = 4; y <= 5; ++y) {
        for (int x = 1; x <= 7; ++x, ++spread) b.Panel(x, y, P::Jam, -1);
    }
    b.Goal(M::Jam, K::Jam, 81 - spread);
    return b.Build();
}

Stage Stele(const Place& place) {
    StageBuilder b = Board(place, false);
    b.Group(M::Stele);
    auto put = [&](int headX, int headY, SteleType type,
                   std::initializer_list<std::pair<int, int>> cells) {
        const int head = StageBuilder::Cell(headX, headY);
        for (auto [x, y] : cells) {
            b.Panel(x, y, P::Stele, static_cast<int>(type), head);
            b.Panel(x, y, P::Stele_Hide, 1);
        }
    };
    put(5, 5, SteleType::Stele_2X1, {{5, 5}, {6, 5}});
    int steles = 1;
    if (place.tier != Tier::Rest) {
        put(2, 2, SteleType::Stele_2X2, {{2, 2}, {3, 2}, {2, 3}, {3, 3}});
        ++steles;
    }
    b.Goal(M::Stele, K::Stele, steles);
    return b.Build();
}

Stage Make(const Place& place) {
    switch (ContentTables::GroupOf(place.number)) {
        case M::OrderS:
            return OrderS(place);
        case M::Wafer:
            return Wafer(place);
        case M::Food:
            return Food(place);
        case M::Bear:
            return Bear(place);
        case M::IceCream:
            return IceCream(place);
        case M::Jam:
            return Jam(place);
        case M::Stele:
            return Stele(place);
        case M::OrderN:
        case M::EnemyJam:
        case M::PVP:
            break;
    }
    return OrderN(place);
}

// Star scores: one star on any clear, two and three for clears with specials and moves left
// (the automatic player scores 3000 to 30000 on a clear).
void Stars(Stage& stage, const Place& place) {
    const std::int64_t one = 1000 + 5 * place.number;
    stage.scoreStar1 = one;
    stage.scoreStar2 = one * 3;
    stage.scoreStar3 = one * 6;
}

}  // namespace

std::vector<CurveStages::Entry> CurveStages::All() {
    std::vector<Entry> entries;
    for (int number = FirstNumber; number <= ContentTables::StageCount; ++number) {
        const int offset = number - FirstNumber;
        Place place{number, kBlock[static_cast<std::size_t>(offset % 10)], offset / 10};
        Stage stage = Make(place);
        Stars(stage, place);
        entries.push_back({number, place.Rule().band, std::move(stage)});
    }
    return entries;
}
