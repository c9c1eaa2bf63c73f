#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Shape rules shared by the weight tables: a fixed number of rows and columns of weights
// from 0 to kMaxWeight, so that a row's sum stays an int, and totals that are either not made
// yet or one per row, each within what a row can add up to.
class WeightTable {
public:
    static constexpr int kMaxWeight = 1'000'000;

    static std::optional<std::string> CheckRows(const std::vector<std::vector<int>>& rows,
                                                std::size_t rowCount, std::size_t columnCount);
    static std::optional<std::string> CheckTotals(const std::vector<int>& totals,
                                                  std::string_view name, std::size_t rowCount,
                                                  std::size_t columnCount);
};
