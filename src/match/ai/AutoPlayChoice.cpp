/*
 * Chooses one swap from the candidates of the last search. Each strategy reports its pick by
 * setting m_ChoseData to an index into m_AutoMatchDatas, and leaving it empty passes control to
 * the next strategy. The index is valid only until the list changes, so it is reset at the start
 * of each choice. The jelly monster's target is a side result that can accompany whichever swap is
 * chosen later in the same pass.
 */
#include "match/ai/AutoPlayChoice.h"

#include <cstdlib>

#include "board/Board.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "board/items/MysteryItem.h"

namespace {

bool IsFood(const Item* item) {
    return dynamic_cast<const FoodItem*>(item) != nullptr;
}

}  // namespace

std::optional<AutoMatchData> AutoPlayChoice::GetAutoMatchData(std::mt19937& random) {
    m_ChoseData.reset();
    m_JellyMonTarget = nullptr;
    if (m_AutoMatchDatas.empty()) return std::nullopt;
    if (isStupid) {
        // Simple mode returns a copy and leaves the list whole.
        NormalMaching();
        if (m_ChoseData) return m_AutoMatchDatas[*m_ChoseData];
        return RandomPick(random);
    }
    // The first two strategies, MoveFood and NormalMaching, run only when food is on the board, is
    // a goal and cannot drop yet; otherwise the pass starts at index 2, RainbowMaching. The order
    // of m_PriorityActionList therefore matters here.
    const std::size_t first = isFoodExistence && hasFoodGoal && !isFoodDropPossible ? 0 : 2;
    for (std::size_t i = first; i < m_PriorityActionList.size(); ++i) {
        (this->*m_PriorityActionList[i])();
        if (!m_ChoseData) continue;
        // Copied before the erase, which shifts the later candidates down and leaves the index
        // pointing at another one.
        AutoMatchData chosen = m_AutoMatchDatas[*m_ChoseData];
        m_AutoMatchDatas.erase(m_AutoMatchDatas.begin() +
                               static_cast<std::ptrdiff_t>(*m_ChoseData));
        return chosen;
    }
    return RandomPick(random);
}

std::optional<AutoMatchData> AutoPlayChoice::RandomPick(std::mt19937& random) const {
    if (m_AutoMatchDatas.empty()) return std::nullopt;
    // Both bounds are inclusive, hence size - 1; the check above keeps an empty list from wrapping
    // it around.
    std::uniform_int_distribution<std::size_t> pick(0, m_AutoMatchDatas.size() - 1);
    return m_AutoMatchDatas[pick(random)];
}

void AutoPlayChoice::PickFirst(bool (*pred)(const AutoMatchData&)) {
    for (std::size_t i = 0; i < m_AutoMatchDatas.size(); ++i) {
        if (pred(m_AutoMatchDatas[i])) {
            m_ChoseData = i;
            return;
        }
    }
}

void AutoPlayChoice::PickFirstOfType(ItemType type, bool rainbowCombin) {
    for (std::size_t i = 0; i < m_AutoMatchDatas.size(); ++i) {
        const AutoMatchData& d = m_AutoMatchDatas[i];
        if (d.MatchingType == type &&
            (!rainbowCombin || d.CombinType == CombinType::RainbowCombin)) {
            m_ChoseData = i;
            return;
        }
    }
}

// Equal values go to the higher special piece, then to the earlier candidate.
void AutoPlayChoice::PickBest(int AutoMatchData::*value, int start) {
    int bestValue = start;
    ItemType bestType = ItemType::Normal;
    for (std::size_t i = 0; i < m_AutoMatchDatas.size(); ++i) {
        const AutoMatchData& d = m_AutoMatchDatas[i];
        const int v = d.*value;
        // A value equal to the start can still win if its type ranks above Normal, except when the
        // start is 0. With a start of 3, a Normal swap needs a value of 4, while a higher-ranked
        // type gets in with 3. With a start of 0, candidates worth 0 are passed over.
        if (v > bestValue || (bestValue != 0 && v == bestValue && d.MatchingType > bestType)) {
            bestValue = v;
            bestType = d.MatchingType;
            m_ChoseData = i;
        }
    }
}

void AutoPlayChoice::MoveFood() {
    if (isFoodDropPossible) return;
    for (std::size_t i = 0; i < m_AutoMatchDatas.size(); ++i) {
        const AutoMatchData& d = m_AutoMatchDatas[i];
        if (d.SwapA == nullptr || d.SwapB == nullptr) continue;
        // Either side may hold the food, as a swap moves both pieces. If both are food, only the
        // move of SwapA is examined.
        const bool foodA = IsFood(d.SwapA);
        if (!foodA && !IsFood(d.SwapB)) continue;
        const Item& food = foodA ? *d.SwapA : *d.SwapB;
        const Item& target = foodA ? *d.SwapB : *d.SwapA;
        if (FindFoodArrive(food, target) != nullptr) {
            m_ChoseData = i;
            return;
        }
    }
}

void AutoPlayChoice::NormalMaching() {
    PickFirstOfType(ItemType::Normal, false);
}

void AutoPlayChoice::RainbowMaching() {
    // Only the first two entries of MatchPriority are tried, by default CondItem_Last and then
    // Rainbow, and the loop stops at the first pick.
    for (std::size_t i = 0; i < 2 && i < MatchPriority.size() && !m_ChoseData; ++i)
        PickFirstOfType(MatchPriority[i], true);
}

void AutoPlayChoice::PriorityMaching() {
    PickBest(&AutoMatchData::Priority, 1);
}

void AutoPlayChoice::NextCombin() {
    PickFirst([](const AutoMatchData& d) { return d.NextCombin; });
}

void AutoPlayChoice::MissionMaching() {
    PickBest(&AutoMatchData::MissionWeight, 0);
}

void AutoPlayChoice::MysteryItemCheck() {
    if (!isMysteryEasy) return;
    PickFirst([](const AutoMatchData& d) {
        // Only the first burst cell is examined; the emptiness test must come before front().
        return !d.BurstBoards.empty() &&
               dynamic_cast<const MysteryItem*>(d.BurstBoards.front()->m_Item.get()) != nullptr;
    });
}

// Picks nothing: with few moves left a full jelly monster is sent to the cell worth most.
void AutoPlayChoice::JellyMonFull() {
    // Reached only when the earlier strategies picked nothing, so a pick by one of them leaves the
    // target null.
    if (m_FullJellyMon == nullptr || movesLeft >= JellyMonMove) return;
    int bestWeight = -1;
    int bestX = 0;
    int bestY = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int weight =
                m_BoardWeightDatas[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]
                    .MissionWeight;
            // Ties go to the cell scanned last, the one with the larger x and then the larger y.
            if (weight >= bestWeight) {
                bestWeight = weight;
                bestX = x;
                bestY = y;
            }
        }
    }
    // A best weight of 0 sets no target. The size test protects the index, which runs row by row:
    // x = 2, y = 3 gives 2 + 27 = 29.
    if (bestWeight > 0 && m_Cells.size() == 81)
        m_JellyMonTarget = m_Cells[static_cast<std::size_t>(bestX + 9 * bestY)];
}

void AutoPlayChoice::MaxBurstMaching() {
    PickBest(&AutoMatchData::BurstCount, 3);
}

void AutoPlayChoice::ButterflyMaching() {
    PickFirstOfType(ItemType::Butterfly, false);
}

void AutoPlayChoice::SpecialBlockMaching() {
    int goalCells = 0;
    for (const auto& column : m_BoardWeightDatas) {
        for (const BoardWeightData& w : column) goalCells += w.MissionWeight > 0 ? 1 : 0;
    }
    // With few goal cells left and no target boards, Butterfly is tried ahead of MatchPriority,
    // where it stands last by default.
    if (m_TargetBoard.empty() && goalCells <= MinMissionCount) {
        ButterflyMaching();
        if (m_ChoseData) return;
    }
    for (ItemType type : MatchPriority) {
        PickFirstOfType(type, false);
        if (m_ChoseData) return;
    }
}

Board* AutoPlayChoice::FindFoodArrive(const Item& food, const Item& target) const {
    if (food.m_Board == nullptr || target.m_Board == nullptr) return nullptr;
    const int fx = food.m_Board->X;
    const int fy = food.m_Board->Y;
    const int tx = target.m_Board->X;
    const int ty = target.m_Board->Y;
    constexpr int kFarthest = 20;
    Board* best = nullptr;
    int bestDistance = kFarthest;
    for (Board* bd : m_Cells) {
        if (bd->m_FoodArrive == nullptr) continue;
        // Tests only the axis the food moves along, and the arrival cell must lie past the target:
        // for a move from (3,5) to (4,5), a cell at (6,8) counts, at distance 3 + 3 = 6.
        const bool beyond = (tx < fx && bd->X < tx) || (fx < tx && tx < bd->X) ||
                            (ty < fy && bd->Y < ty) || (fy < ty && ty < bd->Y);
        if (!beyond) continue;
        const int distance = std::abs(bd->X - fx) + std::abs(bd->Y - fy);
        // The strict comparison keeps the earlier cell on a tie. Distances on a 9 by 9 board reach
        // 16 at most, so the start value of 20 excludes none.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = bd;
        }
    }
    return best;
}
