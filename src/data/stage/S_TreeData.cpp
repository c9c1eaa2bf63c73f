/*
 * Fills the item-tree weight table with zeros, sums each row and checks loaded data; InitTotal
 * must follow a change to the weights, since the sums are stored beside them.
 */
#include "data/stage/S_TreeData.h"

#include <numeric>

#include "data/stage/WeightTable.h"

S_TreeData::S_TreeData() : List_Prob(RowCount, std::vector<int>(ColumnCount, 0)) {}

void S_TreeData::InitTotal() {
    total.assign(List_Prob.size(), 0);
    for (std::size_t r = 0; r < List_Prob.size(); ++r) {
        total[r] = std::accumulate(List_Prob[r].begin(), List_Prob[r].end(), 0);
    }
}

std::optional<std::string> JsonFields<S_TreeData>::Check(const S_TreeData& data) {
    // A fault in the rows is reported before the totals are looked at.
    if (auto fault =
            WeightTable::CheckRows(data.List_Prob, S_TreeData::RowCount, S_TreeData::ColumnCount)) {
        return fault;
    }
    return WeightTable::CheckTotals(data.total, "total", S_TreeData::RowCount,
                                    S_TreeData::ColumnCount);
}
