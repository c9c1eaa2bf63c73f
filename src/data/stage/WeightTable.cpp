#include "data/stage/WeightTable.h"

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
            if (rows[r][c] < 0) return row + "[" + std::to_string(c) + "] is negative";
        }
    }
    return std::nullopt;
}

std::optional<std::string> WeightTable::CheckTotals(const std::vector<int>& totals,
                                                    std::string_view name, std::size_t rowCount) {
    if (totals.empty() || totals.size() == rowCount) return std::nullopt;
    return std::string(name) + " has " + std::to_string(totals.size()) +
           " entries, expected 0 or " + std::to_string(rowCount);
}
