/*
 * Builds the all-zero weight table, derives its two sums per row and checks a loaded table. The
 * sums are stored, not computed on demand, so InitTotal has to run again after a change to
 * List_Prob.
 */
#include "data/stage/MysteryData.h"

#include <array>
#include <numeric>

#include "data/enums/Mystery.h"
#include "data/stage/WeightTable.h"

namespace {

constexpr std::array kPieceOutcomes = {
    MysteryItemType::Normal, MysteryItemType::Line,     MysteryItemType::Bomb,
    MysteryItemType::XLine,  MysteryItemType::Rainbow,  MysteryItemType::JellyBear,
    MysteryItemType::Spiral, MysteryItemType::TimeBomb, MysteryItemType::Chameleon,
};

}  // namespace

MysteryData::MysteryData() : List_Prob(RowCount, std::vector<int>(ColumnCount, 0)) {}

// Both lists are reset first, so repeated calls do not add up. A row with 5 for Normal and 3 for
// an outcome outside kPieceOutcomes gives total 8 and totalonlyItem 5.
void MysteryData::InitTotal() {
    total.assign(List_Prob.size(), 0);
    totalonlyItem.assign(List_Prob.size(), 0);
    for (std::size_t r = 0; r < List_Prob.size(); ++r) {
        const auto& row = List_Prob[r];
        total[r] = std::accumulate(row.begin(), row.end(), 0);
        for (MysteryItemType outcome : kPieceOutcomes) {
            auto column = static_cast<std::size_t>(outcome);
            // A row too short to hold the outcome adds nothing for it.
            if (column < row.size()) totalonlyItem[r] += row[column];
        }
    }
}

std::optional<std::string> JsonFields<MysteryData>::Check(const MysteryData& data) {
    // The table's shape is tested before the sums, and the first fault is returned.
    if (auto fault = WeightTable::CheckRows(data.List_Prob, MysteryData::RowCount,
                                            MysteryData::ColumnCount)) {
        return fault;
    }
    if (auto fault = WeightTable::CheckTotals(data.total, "total", MysteryData::RowCount,
                                              MysteryData::ColumnCount)) {
        return fault;
    }
    return WeightTable::CheckTotals(data.totalonlyItem, "totalonlyItem", MysteryData::RowCount,
                                    MysteryData::ColumnCount);
}
