#include "variant_run.h"

#include "big_m.h"
#include "blocked_routes.h"

namespace {

bool PotentialHoldsM(const Problem& p) {
    for (int i = 1; i <= p.Na; ++i) {
        if (DecodeM(p.alfa[i]).b != 0) {
            return true;
        }
    }
    for (int j = 1; j <= p.Nb; ++j) {
        if (DecodeM(p.betta[j]).b != 0) {
            return true;
        }
    }
    return false;
}

} // namespace

void VariantRecorder::FirstPlanBuilt(const Problem& p) {
    facts_.blockedAtWork = facts_.blockedAtWork || BlockedRouteNeeded(p);
}

// The plan of the table is complete here, its basic zeros included.
void VariantRecorder::ObjectiveFound(const Problem& p) {
    if (p.TableNo == 1) {
        facts_.firstF = p.F;
    }
    bool zero = false;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            zero = zero || p.X[i][j] == 0;
        }
    }
    facts_.tablesWithZero += zero ? 1 : 0;
    zeroCount_ = 0;
}

bool VariantRecorder::TableDone(const Problem& p) {
    facts_.tables = p.TableNo;
    facts_.blockedAtWork = facts_.blockedAtWork || PotentialHoldsM(p);
    return p.TableNo <= limit_;
}

void VariantRecorder::EstimateFound(const Problem&, int row, int col, std::int32_t estimate) {
    if (estimate == 0) {
        zeros_[zeroCount_++] = {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)};
    }
}

// The Theta each estimate-0 cell's cycle would move, found as the step of
// the method would find it.
void VariantRecorder::OptimalFound(const Problem& p) {
    facts_.complete = true;
    facts_.solved = p;
    facts_.blockedAtOptimum = BlockedRouteNeeded(p);
    facts_.zeroEstimateCount = 0;
    for (int k = 0; k < zeroCount_; ++k) {
        const CellPlace cell = zeros_[static_cast<std::size_t>(k)];
        Problem trial = p;
        trial.PivotRow = cell.row;
        trial.PivotCol = cell.col;
        std::int32_t theta = 0;
        if (FindCycle(trial)) {
            Cycle cycle;
            WalkCycle(trial, cycle);
            theta = LeavingOf(trial, cycle, PivotRule::SteepestEstimate).theta;
        }
        facts_.zeroEstimates[facts_.zeroEstimateCount++] = {cell.row, cell.col, theta};
    }
}

void RecordVariant(const Problem& entered, FirstPlanRule rule, std::uint32_t tableLimit,
                   VariantFacts& facts) {
    facts = VariantFacts{};
    Problem p = entered;
    VariantRecorder view(facts, tableLimit);
    MethodOptions options;
    options.firstPlan = rule;
    RunMethod(p, view, options);
}
