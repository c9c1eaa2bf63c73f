#include "CurveStages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "ContentTables.h"
#include "RecordedPlays.h"
#include "StageBuilder.h"
#include "data/enums/SteleType.h"

namespace {

using C = ColorType;
using I = ItemType;
using K = MissionKind;
using M = MissionType;
using P = PanelType;

// How hard a stage is within its block of ten: the share of the automatic player's recorded
// plays that clear within the move limit, aimed at the middle of the tier's band.
enum class Tier { Rest, Easy, Medium, Hard };

struct TierRule {
    int share;   // percent of the recorded plays that clear within the move limit
    int spare;   // moves on top of those
    int amount;  // goal counts in percent of the base counts
    ClearBand band;
};

constexpr std::array<TierRule, 4> kTiers = {
    TierRule{100, 3, 80, {70, 100}},  // Rest
    TierRule{85, 1, 100, {50, 100}},  // Easy
    TierRule{55, 0, 115, {30, 90}},   // Medium
    TierRule{40, 0, 120, {15, 70}},   // Hard
};

// Each block opens with a rest after the last block's hardest stages, climbs, dips and ends
// on two hard ones.
constexpr std::array<Tier, 10> kBlock = {Tier::Rest, Tier::Easy,   Tier::Easy,   Tier::Medium,
                                         Tier::Easy, Tier::Medium, Tier::Medium, Tier::Hard,
                                         Tier::Hard, Tier::Easy};

struct Place {
    int number;
    Tier tier;
    int block;  // 0 for stages 11 to 20

    const TierRule& Rule() const { return kTiers[static_cast<std::size_t>(tier)]; }
    // A goal count grown with the tier and, up to 30% more, with the block.
    int Count(int base) const {
        return base * Rule().amount * (100 + std::min(2 * block, 30)) / 10000;
    }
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
    b.Goal(group, kColours[static_cast<std::size_t>(place.Variant(4))], place.Count(base));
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

// Rings of any colour turn the first plain piece that falls in into a line piece.
void Rings(StageBuilder& b) {
    for (int x : {2, 6}) b.Panel(x, 3, P::Ring, static_cast<int>(C::Rnd));
}

void Cake(StageBuilder& b, const Place& place) {
    const int defence = place.tier == Tier::Hard ? 4 : 3;
    b.Blocker(3, 3, P::Cake_A, defence).Blocker(4, 3, P::Cake_B, defence);
    b.Blocker(3, 4, P::Cake_C, defence).Blocker(4, 4, P::Cake_D, defence);
}

// The bottom of the second column pours into the top of the eighth, whose caged cells get
// only what the warp brings.
void Warp(StageBuilder& b) {
    constexpr int kPair = 1;
    b.Panel(1, 8, P::Warp_In, 1, kPair).Panel(7, 0, P::Warp_Out, 1, kPair);
    for (int y : {1, 6, 7}) b.Panel(7, y, P::Lolly_Cage, 1);
    CountedGoal(b, M::OrderN, K::LollyCage, P::Lolly_Cage);
}

// A 2 x 2 tree that drops a special piece from each of its quarters.
void Tree(StageBuilder& b) {
    b.Blocker(4, 2, P::OrvaneTree_A, 1).Blocker(5, 2, P::OrvaneTree_B, 1);
    b.Blocker(4, 3, P::OrvaneTree_C, 1).Blocker(5, 3, P::OrvaneTree_D, 1);
    Stage& stage = b.Record();
    stage.OrvaneTreeItem = {I::Line_X, I::Line_Y, I::Bomb, I::Line_C};
    stage.OrvaneTreeItemColor = {C::Rnd, C::Rnd, C::Rnd, C::Rnd};
}

// A belt along the fifth row carries its pieces one cell to the right after every move.
void Belt(StageBuilder& b) {
    Stage& stage = b.Record();
    const int start = StageBuilder::Cell(1, 4);
    for (int x = 1; x <= 7; ++x) {
        const char* type = x == 1 ? "Start" : x == 7 ? "End" : "Mid";
        stage.panels[static_cast<std::size_t>(StageBuilder::Cell(x, 4))].listinfo.push_back(
            {P::ConveyerBelt, 1, 0,
             std::string("{\"Type\":\"") + type +
                 "\",\"Dir_In\":\"Left\",\"Dir_Out\":\"Right\",\"WaropIndex\":" +
                 std::to_string(start) + "}"});
    }
}

void ItemTrees(StageBuilder& b, const Place& place) {
    const int defence = place.tier == Tier::Hard ? 3 : 2;
    for (int x : {2, 6}) b.Blocker(x, 4, P::S_Tree, defence);
    CountedGoal(b, M::OrderN, K::S_Tree, P::S_Tree);
}

// A monster of the first colour eats matches of its colour; full, it may be flown.
void JellyMonster(StageBuilder& b) {
    b.Piece(4, 5, I::JellyMon, C::RED);
}

// Bottle cages open to keys; new keys keep coming while a cage stands.
void Bottles(StageBuilder& b) {
    for (int x : {2, 6}) b.Panel(x, 2, P::Bottle_Cage, 2);
    for (auto [x, y] : {std::pair{2, 5}, {6, 5}}) b.Piece(x, y, I::Key);
    Stage& stage = b.Record();
    stage.KeySpawnLine = stage.defaultSpawnLine;
    stage.Key_MinExist = 1;
    stage.Key_MaxExist = 2;
    stage.Key_Interval = 3;
    stage.Key_SpawnCnt = 1;
    CountedGoal(b, M::OrderN, K::Bottle, P::Bottle_Cage);
}

// Every cell takes its pieces from its left: pieces enter on the first column and travel to
// the right, past cages in the last columns.
void SideDrop(StageBuilder& b) {
    Stage& stage = b.Record();
    stage.isUseGravity = true;
    stage.DropDirs.assign(Stage::CellCount, {DROP_DIR::L});
    stage.defaultSpawnLineY.fill(true);
    for (int y = 2; y <= 6; y += 2) b.Panel(7, y, P::Ice_Cage, 1);
    CountedGoal(b, M::OrderN, K::IceCage, P::Ice_Cage);
}

void MagicColours(StageBuilder& b) {
    for (int x : {1, 7}) b.Panel(x, 5, P::MagicColor, 1);
}

// The side gimmicks stand in columns 1 and 7, rows 2 to 5, which every board shape keeps.
void SidePieces(StageBuilder& b, int y, ItemType type) {
    for (int x : {1, 7}) b.Piece(x, y, type);
}

// The bombs' count is set with the move limit (see Limit).
void TimeBombs(StageBuilder& b) {
    SidePieces(b, 3, I::TimeBomb);
    b.Record().isOrderSMission = true;
    b.Goal(M::OrderS, K::TimeBomb, 2);
}

// Gimmicks join the map at these stages. A middle gimmick stands in the middle of the board,
// one per stage; a side gimmick stands in the two side columns and joins a middle one. Each
// is shown alone on the first plain-goal stage of a rest or easy tier from its number on, then
// mixed with the known ones.
struct Introduction {
    void (*add)(StageBuilder&, const Place&);
    int from;
    bool side;
    // Warps and side drops pass pieces through the outer columns and rows.
    bool fullBoard = false;
};

constexpr std::array<Introduction, 18> kObstacles = {{
    {Cages, 11, false},
    {Bread, 15, false},
    {[](StageBuilder& b, const Place&) { Crackers(b); }, 25, false},
    {[](StageBuilder& b, const Place&) { SidePieces(b, 2, I::Chameleon); }, 40, true},
    {[](StageBuilder& b, const Place&) { Rings(b); }, 53, false},
    {[](StageBuilder& b, const Place&) { Sweets(b); }, 60, false},
    {[](StageBuilder& b, const Place&) { SidePieces(b, 4, I::Mystery); }, 71, true},
    {[](StageBuilder& b, const Place&) { Ghost(b); }, 72, false},
    {Cake, 100, false},
    {[](StageBuilder& b, const Place&) { MagicColours(b); }, 110, true},
    {[](StageBuilder& b, const Place&) { Warp(b); }, 123, false, true},
    {[](StageBuilder& b, const Place&) { TimeBombs(b); }, 130, true},
    {[](StageBuilder& b, const Place&) { Tree(b); }, 140, false},
    {[](StageBuilder& b, const Place&) { Belt(b); }, 152, false},
    {ItemTrees, 170, false},
    {[](StageBuilder& b, const Place&) { JellyMonster(b); }, 172, false},
    {[](StageBuilder& b, const Place&) { Bottles(b); }, 182, false},
    {[](StageBuilder& b, const Place&) { SideDrop(b); }, 212, false, true},
}};

Place At(int number) {
    const int offset = number - CurveStages::FirstNumber;
    return {number, kBlock[static_cast<std::size_t>(offset % 10)], offset / 10};
}

// The first plain-goal stage of a rest or easy tier from `from` on.
int FirstStage(int from) {
    int number = from;
    while (ContentTables::GroupOf(number) != M::OrderN ||
           (At(number).tier != Tier::Rest && At(number).tier != Tier::Easy)) {
        ++number;
    }
    return number;
}

// The gimmicks known before a stage, middle or side ones.
std::vector<const Introduction*> Known(const Place& place, bool side) {
    std::vector<const Introduction*> known;
    for (const Introduction& intro : kObstacles) {
        if (intro.side == side && FirstStage(intro.from) < place.number) known.push_back(&intro);
    }
    return known;
}

// From the first side gimmick on, every stage but a rest carries one of the known ones.
void AddSide(StageBuilder& b, const Place& place) {
    const std::vector<const Introduction*> sides = Known(place, true);
    if (sides.empty() || place.tier == Tier::Rest) return;
    sides[static_cast<std::size_t>(place.number / 2) % sides.size()]->add(b, place);
}

Stage OrderN(const Place& place) {
    for (const Introduction& intro : kObstacles) {
        if (FirstStage(intro.from) != place.number) continue;
        StageBuilder b = Board(place, intro.fullBoard);
        b.Group(M::OrderN);
        intro.add(b, place);
        ColourGoal(b, place, M::OrderN, 15);
        return b.Build();
    }
    const std::vector<const Introduction*> middles = Known(place, false);
    const Introduction& middle =
        *middles[static_cast<std::size_t>(place.Variant(static_cast<int>(middles.size())))];
    StageBuilder b = Board(place, middle.fullBoard);
    b.Group(M::OrderN);
    middle.add(b, place);
    AddSide(b, place);
    ColourGoal(b, place, M::OrderN, 18);
    return b.Build();
}

Stage OrderS(const Place& place) {
    StageBuilder b = Board(place, false);
    b.Group(M::OrderS);
    // Special pieces come by luck more than by plan, so their goals stay small: three lines
    // at most, one bomb on easy stages and two above.
    b.Goal(M::OrderS, K::Line, std::min(place.Count(3), 3));
    if (place.tier != Tier::Rest) b.Goal(M::OrderS, K::Bomb, place.tier == Tier::Easy ? 1 : 2);
    AddSide(b, place);
    return b.Build();
}

// Wafer under the middle, a second layer on more rows with each tier.
Stage Wafer(const Place& place) {
    StageBuilder b = Board(place, false);
    b.Group(M::Wafer);
    const int tier = static_cast<int>(place.tier);
    const int top = place.tier == Tier::Rest ? 3 : 2;
    for (int y = top; y <= 6; ++y) {
        const bool doubled = std::abs(y - 4) < tier;
        for (int x = 2; x <= 6; ++x) b.Panel(x, y, P::Wafer_floor, doubled ? 2 : 1);
    }
    CountedGoal(b, M::Wafer, K::Wafer, P::Wafer_floor);
    return b.Build();
}

Stage Food(const Place& place) {
    StageBuilder b = Board(place, true);
    b.Group(M::Food);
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

constexpr int kIceCreamCreatorFrom = 195;

Stage IceCream(const Place& place) {
    StageBuilder b = Board(place, false);
    b.Group(M::IceCream);
    // Deeper stacks with each tier; the hard tier's top row takes two hits.
    constexpr std::array<int, 4> kTop = {5, 4, 3, 3};
    const int top = kTop[static_cast<std::size_t>(place.tier)];
    for (int y = top; y <= 6; ++y) {
        const int defence = place.tier == Tier::Hard && y == top ? 2 : 1;
        for (int x : {2, 3, 5, 6}) b.Blocker(x, y, P::IceCream_Block, defence);
    }
    // Later ice cream stages grow more from a creator between the blocks.
    if (place.number >= kIceCreamCreatorFrom) {
        b.Blocker(4, 6, P::IceCream_Creator, 1);
        b.Record().IceCream_Interval = 2;
        b.Record().IceCreamCreator_Interval = 3;
    }
    CountedGoal(b, M::IceCream, K::IceCream, P::IceCream_Block);
    return b.Build();
}

Stage Jam(const Place& place) {
    StageBuilder b = Board(place, true);
    b.Group(M::Jam);
    // Jam spreads from the two middle rows; the goal is every cell still without it.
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
    // The hard tier's covers take two hits.
    const int cover = place.tier == Tier::Hard ? 2 : 1;
    auto put = [&](int headX, int headY, SteleType type,
                   std::initializer_list<std::pair<int, int>> cells) {
        const int head = StageBuilder::Cell(headX, headY);
        for (auto [x, y] : cells) {
            b.Panel(x, y, P::Stele, static_cast<int>(type), head);
            b.Panel(x, y, P::Stele_Hide, cover);
        }
    };
    put(5, 5, SteleType::Stele_2X1, {{5, 5}, {6, 5}});
    int steles = 1;
    if (place.tier != Tier::Rest) {
        put(2, 2, SteleType::Stele_2X2, {{2, 2}, {3, 2}, {2, 3}, {3, 3}});
        ++steles;
    }
    if (place.tier == Tier::Medium || place.tier == Tier::Hard) {
        put(5, 2, SteleType::Stele_2X1, {{5, 2}, {6, 2}});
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

bool HasTimeBombs(const Stage& stage) {
    return std::find(stage.items.begin(), stage.items.end(), I::TimeBomb) != stage.items.end();
}

// The move limit within which `share` percent of the recorded plays of the stage cleared, with
// `spare` moves on top. A colour goal asks at most two pieces a move, and time bombs outlast
// the limit: on the curve they are a goal, not a clock.
void Limit(Stage& stage, CurveStages::Limits limits, int number, int share, int spare) {
    const int moves = limits == CurveStages::Limits::Recording
                          ? RecordedPlays::Limit
                          : RecordedPlays::MovesFor(number, share) + spare;
    stage.limit_Move = moves;
    for (MissionInfo& goal : stage.missionInfo) {
        const int kind = static_cast<int>(goal.kind);
        if (kind >= static_cast<int>(K::Red) && kind <= static_cast<int>(K::Orange))
            goal.count = std::min(goal.count, 2 * moves);
    }
    if (HasTimeBombs(stage)) stage.TimeBomb_FirstCount = moves + 1;
}

}  // namespace

std::vector<CurveStages::Entry> CurveStages::All(Limits limits) {
    std::vector<Entry> entries;
    for (int number = FirstNumber; number <= ContentTables::StageCount; ++number) {
        const Place place = At(number);
        Stage stage = Make(place);
        Limit(stage, limits, number, place.Rule().share, place.Rule().spare);
        Stars(stage, place);
        entries.push_back({number, place.Rule().band, std::move(stage)});
    }
    return entries;
}

std::vector<CurveStages::Entry> CurveStages::Specials(Limits limits) {
    // Below even the hard tier: the missions are the part's challenge.
    constexpr ClearBand kBand{10, 60};
    constexpr int kShare = 33;
    std::vector<Entry> entries;
    for (int part = 0; part < Parts; ++part) {
        const int last = std::min(StagesPerPart * (part + 1), ContentTables::StageCount);
        for (int level = 0; level < SpecialLevels; ++level) {
            // A hard take on one of the part's last stages.
            const int model = last - level;
            const int number = FirstSpecialNumber + 10 * part + level;
            const Place place{model, Tier::Hard, (model - FirstNumber) / 10};
            Stage stage = Make(place);
            Limit(stage, limits, number, kShare, 0);
            Stars(stage, place);
            entries.push_back({number, kBand, std::move(stage)});
        }
    }
    return entries;
}
