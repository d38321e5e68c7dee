#pragma once

#include <array>
#include <cstdint>

#include "estimates.h"
#include "problem.h"

// Makes the method end. Steps that move nothing (Theta = 0) keep the
// objective and can lead back to a plan seen before; from then on the
// choice of cells would repeat for ever. The guard remembers the plans since
// the objective last fell and, once one comes back (or too many pile up to
// remember), switches to the lowest-cell rule until the objective falls
// again. That rule cannot return to a plan within such a sequence, so every
// run ends; runs that never repeat a plan keep exactly the steps they had.
class CycleGuard {
  public:
    // The rule for the step from the table just shown, whose objective is F
    // and whose basic cells are the bits of basis, bit CellNo - 1 for each.
    PivotRule RuleFor(std::uint64_t basis, std::int64_t F) {
        if (!started_ || F != objective_) {
            // A new objective: the plans remembered start again with this one.
            started_ = true;
            objective_ = F;
            repeating_ = false;
            seen_[0] = basis;
            count_ = 1;
            return PivotRule::SteepestEstimate;
        }
        return RuleForSameObjective(basis);
    }

  private:
    PivotRule RuleForSameObjective(std::uint64_t basis);

    static constexpr int Capacity = 64;
    std::array<std::uint64_t, Capacity> seen_; // read only below count_
    int count_ = 0;
    bool started_ = false;
    bool repeating_ = false;
    std::int64_t objective_ = 0;
};
