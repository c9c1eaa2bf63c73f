#pragma once

#include <array>
#include <optional>
#include <random>
#include <vector>

#include "data/enums/ItemType.h"
#include "match/ai/AutoMatchData.h"
#include "match/ai/BoardWeightData.h"

class Board;
class Item;
class JellyMon;

// The board AI's move choice: from the candidates of the last search, the first of ten
// strategies tried in a fixed order that picks one wins; without a pick, a random candidate.
class AutoPlayChoice {
public:
    using Weights = std::array<std::array<BoardWeightData, 9>, 9>;

    // What the search found, in search order, and the board it looked at.
    std::vector<AutoMatchData> m_AutoMatchDatas;
    Weights m_BoardWeightDatas{};
    std::vector<Board*> m_TargetBoard;
    // The 81 cells in index order, for the food-arrival search and the jelly monster's target.
    std::vector<Board*> m_Cells;
    JellyMon* m_FullJellyMon = nullptr;
    bool isFoodExistence = false;
    bool isFoodDropPossible = false;
    bool hasFoodGoal = false;
    bool isMysteryEasy = false;
    int movesLeft = 0;

    // Goal-cell count at or below which butterflies are preferred.
    int MinMissionCount = 5;
    // Moves left below which a full jelly monster is fired.
    int JellyMonMove = 10;
    // Simple mode: a plain run if any, else a random candidate.
    bool isStupid = false;
    // The special-piece order of the rainbow and special-piece strategies.
    std::vector<ItemType> MatchPriority{
        ItemType::CondItem_Last, ItemType::Rainbow, ItemType::Line_C,   ItemType::Bomb,
        ItemType::Line_X,        ItemType::Line_Y,  ItemType::Butterfly};

    // The chosen swap, or none without candidates. A strategy's pick leaves the list; a
    // random pick stays.
    std::optional<AutoMatchData> GetAutoMatchData(std::mt19937& random);
    // Where the last choice wants the full jelly monster to jump; none when it stays.
    Board* JellyMonTarget() const { return m_JellyMonTarget; }

private:
    using Strategy = void (AutoPlayChoice::*)();

    void MoveFood();
    void NormalMaching();
    void RainbowMaching();
    void PriorityMaching();
    void NextCombin();
    void MissionMaching();
    void MysteryItemCheck();
    void JellyMonFull();
    void MaxBurstMaching();
    void SpecialBlockMaching();
    void ButterflyMaching();
    void PickFirst(bool (*pred)(const AutoMatchData&));
    void PickFirstOfType(ItemType type, bool rainbowCombin);
    void PickBest(int AutoMatchData::*value, int start);
    Board* FindFoodArrive(const Item& food, const Item& target) const;
    std::optional<AutoMatchData> RandomPick(std::mt19937& random) const;

    static constexpr std::array<Strategy, 10> m_PriorityActionList{
        &AutoPlayChoice::MoveFood,         &AutoPlayChoice::NormalMaching,
        &AutoPlayChoice::RainbowMaching,   &AutoPlayChoice::PriorityMaching,
        &AutoPlayChoice::NextCombin,       &AutoPlayChoice::MissionMaching,
        &AutoPlayChoice::MysteryItemCheck, &AutoPlayChoice::JellyMonFull,
        &AutoPlayChoice::MaxBurstMaching,  &AutoPlayChoice::SpecialBlockMaching};

    std::optional<std::size_t> m_ChoseData;
    Board* m_JellyMonTarget = nullptr;
};
