#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <random>
#include <vector>

#include "board/sim/VirtualBoard.h"
#include "data/enums/ColorType.h"
#include "data/enums/Directions.h"
#include "data/enums/ItemType.h"
#include "data/stage/MissionInfo.h"
#include "match/ai/AutoMatchData.h"
#include "match/ai/AutoPlayChoice.h"
#include "match/ai/BoardWeightData.h"

class Board;
class JellyMon;
class MatchManager;

// The board AI: lists every swap that makes a run or a special-piece combination on the live
// board, weighs each for goals, bursts and urgent time bombs with a one-step look-ahead on a
// virtual copy of the pieces, and picks one by ordered strategies. It only reads the board;
// its own random picks come from its own generator, never the gameplay one.
class AutoPlayManager {
public:
    explicit AutoPlayManager(MatchManager& mgr, unsigned seed = 1);

    // Time bombs with a value at most this count as urgent.
    int TimeBombLimit = 5;
    // The move choice and its settings (strategy order, simple mode); the search fills it.
    AutoPlayChoice m_Choice;

    // Rebuilds the weights and the candidates from the live board.
    void FindMachDatas();
    // The chosen swap, or none without candidates. A pick by a strategy leaves the list.
    std::optional<AutoMatchData> GetAutoMatchData();

    const std::vector<AutoMatchData>& Candidates() const { return m_Choice.m_AutoMatchDatas; }
    const BoardWeightData& Weight(int x, int y) const;
    // The full jelly monster met by the last search, and the cell the last choice wants it to
    // jump to (none when it stays).
    JellyMon* FullJellyMon() const { return m_Choice.m_FullJellyMon; }
    Board* JellyMonTarget() const { return m_Choice.JellyMonTarget(); }

private:
    enum class FoodWalk { Found, Blocked, RanOut };

    // Search.
    void WeightPass();
    void NeighbourTest(Board& cell, bool isVirtual, AutoMatchData* lookahead);
    std::optional<AutoMatchData> PlainMatch(Board* dest, ColorType color, SQR_DIR origin,
                                            bool isVirtual);
    std::optional<AutoMatchData> Combination(Board& a, Board& b);
    void LookAhead(AutoMatchData& data);

    // Scoring.
    void ScoreCell(Board* x, AutoMatchData& d, bool around, bool jam);
    void ScoreArea(Board& centre, AutoMatchData& d, ItemType type);
    void ScoreCells(Board& centre, const std::vector<Board*>& cells, AutoMatchData& d);
    int BoardMissionWeight(Board& x, bool jam);
    int AroundMissionWeight(Board& x, bool around);
    int BoardBurstCount(const Board& x) const;
    int AroundBurstCount(Board& x, bool around);
    int CakeCount(const Board& x, bool around) const;
    int TreeCount(const Board& x, bool around) const;
    int TargetBonus(const Board& x) const;
    FoodWalk WalkToFood(const Board& x) const;
    bool TreeInMission() const;

    MatchManager& m_Mgr;
    std::mt19937 m_Random;
    VirtualBoard m_Virtual;
    std::bitset<81> m_CheckBrustBoards;
    std::bitset<81> m_CheckBrustAroundBoards;
    std::bitset<81> m_IsTarget;
    std::vector<MissionInfo> m_MissionInfos;
    bool m_TreeInMission = false;
};
