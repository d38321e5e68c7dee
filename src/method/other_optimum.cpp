#include "other_optimum.h"

#include "big_m.h"
#include "blocked_routes.h"
#include "estimates.h"
#include "plan_cost.h"
#include "sense.h"

namespace {

// Any amount on a cell of this cost costs more than every plan on the cells
// of estimate 0, where no cell costs more than 1: more than the whole
// amount. While that is a cost the entry could take, the trial's values are
// plain numbers; above it M does the same and keeps every value of the
// trial exact. The trial's estimates are then a + b x cost with |a| <= 5, so
// either cost orders them alike and the trial takes the same steps.
std::int32_t ElsewhereCost(std::int32_t total) {
    constexpr std::int32_t LargestPlainCost = 9999;
    return total < LargestPlainCost ? total + 1 : BlockedCost;
}

} // namespace

bool OtherOptimumTrial(const Problem& solved, Problem& trial) {
    if (BlockedRouteNeeded(solved)) {
        return false; // no plan avoids the blocked routes: nothing is optimal
    }
    std::int32_t total = 0;
    for (int i = 1; i <= solved.Na; ++i) {
        total += solved.A[i];
    }
    // The trial is a minimum whatever the problem's sense: the least cost
    // on those cells is the most they can ship.
    const std::int32_t elsewhere = ElsewhereCost(total);
    trial = solved;
    trial.Maximise = false;
    for (int i = 1; i <= solved.Na; ++i) {
        for (int j = 1; j <= solved.Nb; ++j) {
            // An optimal plan never uses a blocked route, not even one that
            // the optimal table holds as a basic zero or prices at 0.
            if (IsBlocked(solved.C[i][j])) {
                trial.C[i][j] = elsewhere;
                continue;
            }
            if (solved.X[i][j] >= 0) {
                trial.C[i][j] = 1;
                continue;
            }
            const std::int32_t d = EstimateOf(solved, i, j);
            if (Improves(solved, d)) {
                return false;
            }
            trial.C[i][j] = d == 0 ? 0 : elsewhere;
        }
    }
    trial.TableNo = 1;
    return true;
}

void OtherOptimumOf(const Problem& solved, Problem& trial, OtherOptimum& other) {
    other.largest = 0;
    for (int i = 1; i <= solved.Na; ++i) {
        for (int j = 1; j <= solved.Nb; ++j) {
            if (solved.X[i][j] == Empty && EstimateOf(solved, i, j) == 0 && trial.X[i][j] > 0) {
                other.largest += trial.X[i][j];
            }
        }
    }
    // Degenerate steps may have left the same plan on another basis.
    if (other.largest == 0) {
        trial.X = solved.X;
    }
    other.X = trial.X;
    trial.C = solved.C;
    other.F = PlanCost(trial);
}

bool FindOtherOptimum(const Problem& solved, OtherOptimum& other) {
    NullView quiet;
    return FindOtherOptimum(solved, other, quiet);
}
