/*
 * Writes one candidate swap as a single debug line, with enum values printed as their numbers.
 */
#include "match/ai/AutoMatchData.h"

#include <string>

#include "board/Board.h"
#include "board/items/Item.h"
#include "data/Debug.h"

namespace {

// A missing piece and a piece without a cell give the same placeholder, so a half-filled candidate
// can be logged too. Otherwise the form is "type ( X:Y )".
std::string Describe(const Item* item) {
    if (item == nullptr || item->m_Board == nullptr) return "none ( -1:-1 )";
    return std::to_string(static_cast<int>(item->m_ItemType)) + " ( " +
           std::to_string(item->m_Board->X) + ":" + std::to_string(item->m_Board->Y) + " )";
}

}  // namespace

void AutoMatchData::PrintLog() const {
    Debug::Log("SwapA : " + Describe(SwapA) + " / SwapB : " + Describe(SwapB) +
               " _ MatchingType : " + std::to_string(static_cast<int>(MatchingType)) +
               " _ MissionWeight : " + std::to_string(MissionWeight) + " _ BurstCount : " +
               std::to_string(BurstCount) + " _ Priority : " + std::to_string(Priority) +
               " _ NextCombin : " + (NextCombin ? "True" : "False"));
}
