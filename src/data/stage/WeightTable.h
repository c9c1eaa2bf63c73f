#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Shape rules shared by the weight tables: a fixed number of rows and columns of weights
// that are not negative, and totals that are either not made yet or one per row.
class WeightTable {
public:
    static std::optional<std::string> CheckRows(const std::vector<std::vector<int>>& rows,
                                                std::size_t rowCount, std::size_t columnCount);
    static std::optional<std::string> CheckTotals(const std::vector<int>& totals,
                                                  std::string_view name, std::size_t rowCount);
};
