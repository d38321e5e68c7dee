#include "plan_cost.h"

#include <algorithm>

#include "big_m.h"

namespace {

// Nb fixed at compile time, so that a row is one run of multiplications.
template <int Nb> std::int64_t PlanCostOf(const Problem& p) {
    std::int64_t sum = 0;
    for (int i = 1; i <= p.Na; ++i) {
#pragma GCC unroll 6
        for (int j = 1; j <= Nb; ++j) {
            // Empty cells (-1, the only negative amount) count as 0, by a
            // conditional move rather than a branch the processor would
            // mispredict.
            sum += Widen(p.C[i][j]) * std::max(p.X[i][j], 0);
        }
    }
    return sum;
}

} // namespace

std::int64_t PlanCost(const Problem& p) {
    switch (p.Nb) {
    case 1:
        return PlanCostOf<1>(p);
    case 2:
        return PlanCostOf<2>(p);
    case 3:
        return PlanCostOf<3>(p);
    case 4:
        return PlanCostOf<4>(p);
    case 5:
        return PlanCostOf<5>(p);
    case 6:
        return PlanCostOf<6>(p);
    default:
        return 0; // no column
    }
}

void RecordObjective(Problem& p) {
    p.F = PlanCost(p);
    KeepRecentObjective(p);
}

void RecordObjective(Problem& p, const PotentialRecord& basis) {
    p.F = basis.cost;
    KeepRecentObjective(p);
}
