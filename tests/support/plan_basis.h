#pragma once

#include <cstdint>

#include "cycle_guard.h"
#include "problem.h"

// The basic cells of the plan, bit CellNo - 1 for each, as the loop's tree
// keeps them.
inline std::uint64_t BasisOf(const Problem& p) {
    std::uint64_t basis = 0;
    int bit = 0; // cell numbers run along the rows
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            basis |= std::uint64_t{p.X[i][j] >= 0} << bit++;
        }
    }
    return basis;
}

// The guard's rule for the step from the table of p, whose objective is F.
inline PivotRule RuleFor(CycleGuard& guard, const Problem& p, std::int64_t F) {
    return guard.RuleFor(BasisOf(p), F);
}
