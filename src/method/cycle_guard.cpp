#include "cycle_guard.h"

std::uint64_t BasisOf(const Problem& p) {
    std::uint64_t basis = 0;
    int bit = 0; // cell numbers run along the rows
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            basis |= std::uint64_t{p.X[i][j] >= 0} << bit++;
        }
    }
    return basis;
}

PivotRule CycleGuard::RuleForSameObjective(std::uint64_t basis) {
    if (repeating_) {
        return PivotRule::LowestCell;
    }
    // With the objective unchanged only the basis differs between plans.
    for (int k = 0; k < count_; ++k) {
        if (seen_[static_cast<std::size_t>(k)] == basis) {
            repeating_ = true;
            return PivotRule::LowestCell;
        }
    }
    if (count_ == Capacity) {
        repeating_ = true;
        return PivotRule::LowestCell;
    }
    seen_[static_cast<std::size_t>(count_++)] = basis;
    return PivotRule::SteepestEstimate;
}
