#include "other_optimum.h"

#include "estimates.h"
#include "method_loop.h"
#include "plan_cost.h"
#include "sense.h"

bool FindOtherOptimum(const Problem& solved, OtherOptimum& other) {
    std::int32_t total = 0;
    for (int i = 1; i <= solved.Na; ++i) {
        total += solved.A[i];
    }
    // Any amount on a cell of this cost costs more than every plan on the
    // cells of estimate 0, where no cell costs more than 1.
    const std::int32_t elsewhere = total + 1;
    // The trial is a minimum whatever the problem's sense: the least cost
    // on those cells is the most they can ship.
    Problem trial = solved;
    trial.Maximise = false;
    for (int i = 1; i <= solved.Na; ++i) {
        for (int j = 1; j <= solved.Nb; ++j) {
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
    NullView quiet;
    if (RunTables(trial, quiet) != MethodEnd::Optimal) {
        return false;
    }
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
    return true;
}
