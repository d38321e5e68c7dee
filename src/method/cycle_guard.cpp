#include "cycle_guard.h"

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
