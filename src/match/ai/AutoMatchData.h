#pragma once

#include <vector>

#include "data/enums/ItemType.h"
#include "match/ai/CombinType.h"

class Board;
class Item;

// One candidate swap of the board AI and its weights. SwapA is pressed and swiped onto SwapB.
struct AutoMatchData {
    Item* SwapA = nullptr;
    Item* SwapB = nullptr;
    ItemType MatchingType = ItemType::Bomb;
    ::CombinType CombinType = ::CombinType::None;
    int MissionWeight = 0;
    int BurstCount = 0;
    // The cells the swap bursts: the run's cells, then the cell the moved piece lands on.
    std::vector<Board*> BurstBoards;
    int Priority = 0;
    bool NextCombin = false;

    void PrintLog() const;
};
