#include "pivot_rules.h"

#include "cell_keys.h"
#include "sense.h"

namespace {

// The "(-)" cell of smallest amount that leaves, and Theta: the first along
// the cycle, or among equal amounts the one the rule prefers.
template <class Prefers>
Leaving LeastMinusCell(const Problem& p, const Cycle& cycle, Prefers prefers) {
    CellPlace leave = cycle.cells[1];
    std::int32_t least = p.X[leave.row][leave.col];
    for (int k = 3; k < cycle.count; k += 2) {
        const CellPlace cell = cycle.cells[static_cast<std::size_t>(k)];
        const std::int32_t amount = p.X[cell.row][cell.col];
        if (amount < least || (amount == least && prefers(cell, leave))) {
            leave = cell;
            least = amount;
        }
    }
    return {leave.row, leave.col, least};
}

} // namespace

std::int32_t SteepestEstimateRule::FindEntering(const Problem& p, const BasisTree* tree,
                                                std::uint8_t& row, std::uint8_t& col) const {
    return tree != nullptr ? SteepestByKeys(p, tree->keys, row, col) : SteepestOfPlan(p, row, col);
}

Leaving SteepestEstimateRule::FindLeaving(const Problem& p, const Cycle& cycle) const {
    return LeastMinusCell(p, cycle, [](CellPlace, CellPlace) { return false; });
}

std::int32_t LowestCellRule::FindEntering(const Problem& p, const BasisTree*, std::uint8_t& row,
                                          std::uint8_t& col) const {
    bool first = true;
    std::int32_t chosen = 0;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] != Empty) {
                continue;
            }
            const std::int32_t d = EstimateOf(p, i, j);
            if (first || (!Improves(p, chosen) && Improves(p, d))) {
                first = false;
                chosen = d;
                row = static_cast<std::uint8_t>(i);
                col = static_cast<std::uint8_t>(j);
            }
        }
    }
    return chosen;
}

Leaving LowestCellRule::FindLeaving(const Problem& p, const Cycle& cycle) const {
    return LeastMinusCell(p, cycle, [&p](CellPlace cell, CellPlace leave) {
        return CellNo(p, cell.row, cell.col) < CellNo(p, leave.row, leave.col);
    });
}
