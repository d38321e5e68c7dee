/*
 * Prices the plan by a full scan or from a sweep's record, and keeps the result in F and the
 * recent objectives.
 */
#include "plan_cost.h"

#include <algorithm>

#include "big_m.h"

std::int64_t PlanCost(const Problem& p) {
    std::int64_t sum = 0;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            // Empty cells (-1, the only negative amount) count as 0.
            sum += Widen(p.C[i][j]) * std::max(p.X[i][j], 0);
        }
    }
    return sum;
}

void RecordObjective(Problem& p) {
    p.F = PlanCost(p);
    // Copies F, so F must be set first.
    KeepRecentObjective(p);
}

void RecordObjective(Problem& p, const PotentialRecord& basis) {
    // Holds only while X and C are as the sweep left them.
    p.F = basis.cost;
    KeepRecentObjective(p);
}
