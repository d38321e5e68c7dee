#include "plan_cost.h"

#include <array>
#include <utility>

namespace {

// Na and Nb fixed at compile time, so that the whole table is one run of
// multiplications.
template <int Na, int Nb> std::int64_t PlanCostOf(const Problem& p) {
    std::int64_t sum = 0;
#pragma GCC unroll 6
    for (int i = 1; i <= Na; ++i) {
#pragma GCC unroll 6
        for (int j = 1; j <= Nb; ++j) {
            // Empty cells (-1, the only negative amount) count as 0, without
            // a branch the processor would mispredict.
            const std::int32_t x = p.X[i][j];
            sum += std::int64_t{p.C[i][j]} * (x & ~(x >> 31));
        }
    }
    return sum;
}

using PlanCostOfShape = std::int64_t (*)(const Problem&);

template <std::size_t... Shape>
constexpr std::array<PlanCostOfShape, sizeof...(Shape)> PlanCostsOf(std::index_sequence<Shape...>) {
    return {
        &PlanCostOf<static_cast<int>(Shape / (MaxN + 1)), static_cast<int>(Shape % (MaxN + 1))>...};
}

// One instance per shape 0..MaxN x 0..MaxN.
constexpr auto PlanCosts = PlanCostsOf(std::make_index_sequence<(MaxN + 1) * (MaxN + 1)>{});

} // namespace

std::int64_t PlanCost(const Problem& p) {
    if (p.Na > MaxN || p.Nb > MaxN) {
        return 0; // not a table of the program
    }
    return PlanCosts[static_cast<std::size_t>(p.Na * (MaxN + 1) + p.Nb)](p);
}

void RecordObjective(Problem& p) {
    p.F = PlanCost(p);
    KeepRecentObjective(p);
}

void RecordObjective(Problem& p, const PotentialRecord& basis) {
    p.F = basis.cost;
    KeepRecentObjective(p);
}

void KeepRecentObjective(Problem& p) {
    p.RecentF[p.TableNo % VisibleObjectiveLines] = p.F;
}
