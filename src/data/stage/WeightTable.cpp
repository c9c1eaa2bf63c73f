/*
 * Checks the shape and the numbers of weight tables and reports the first problem as text, or
 * nothing when the table fits. Both checks test the sizes before the values and leave their input
 * unchanged, and neither calls the other, so a caller with weights and totals needs both. They do
 * not compare a total with the sum of its row.
 */
#include "data/stage/WeightTable.h"

#include <cstdint>

std::optional<std::string> WeightTable::CheckRows(const std::vector<std::vector<int>>& rows,
                                                  std::size_t rowCount, std::size_t columnCount) {
    if (rows.size() != rowCount) {
        return "List_Prob has " + std::to_string(rows.size()) + " rows, expected " +
               std::to_string(rowCount);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string row = "List_Prob[" + std::to_string(r) + "]";
        if (rows[r].size() != columnCount) {
            return row + " has " + std::to_string(rows[r].size()) + " weights, expected " +
                   std::to_string(columnCount);
        }
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string weight = row + "[" + std::to_string(c) + "]";
            if (rows[r][c] < 0) return weight + " is negative";
            if (rows[r][c] > kMaxWeight) {
                return weight + " = " + std::to_string(rows[r][c]) + " is above " +
                       std::to_string(kMaxWeight);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> WeightTable::CheckTotals(const std::vector<int>& totals,
                                                    std::string_view name, std::size_t rowCount,
                                                    std::size_t columnCount) {
    // An empty list passes here, and the loop below then has nothing to check.
    if (!totals.empty() && totals.size() != rowCount) {
        return std::string(name) + " has " + std::to_string(totals.size()) +
               " entries, expected 0 or " + std::to_string(rowCount);
    }
    // Widened before multiplying, since the limit can outgrow an int: 3 columns give 3,000,000,
    // but 3,000 columns give 3,000,000,000.
    const auto most = static_cast<std::int64_t>(columnCount) * kMaxWeight;
    for (std::size_t r = 0; r < totals.size(); ++r) {
        if (totals[r] < 0 || totals[r] > most) {
            return std::string(name) + "[" + std::to_string(r) +
                   "] = " + std::to_string(totals[r]) + " is out of range 0.." +
                   std::to_string(most);
        }
    }
    return std::nullopt;
}
