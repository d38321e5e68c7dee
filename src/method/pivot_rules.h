#pragma once

#include <cstdint>

#include "cycle.h"
#include "estimates.h"
#include "kept_tree.h"
#include "problem.h"
#include "shift.h"

// A pivot rule, as the loop uses it: how the entering cell and the leaving
// cell are found. The guard picks the rule table by table (cycle_guard.h),
// and the views are told which rule chose (Entering::rule).
class PivotPolicy {
  public:
    // The enum that names the rule to the views.
    PivotRule Rule() const { return rule_; }
    // Whether a view's cell as good as the rule's own is followed.
    bool FollowsTies() const { return followsTies_; }
    // The entering cell (row, col) among the empty ones and its estimate,
    // negative (for the largest profit positive) when the plan can be
    // improved. tree is the loop's kept tree,
    // or null where the plan has none.
    virtual std::int32_t FindEntering(const Problem& p, const BasisTree* tree, std::uint8_t& row,
                                      std::uint8_t& col) const = 0;
    // The "(-)" cell of the cycle that leaves, with Theta.
    virtual Leaving FindLeaving(const Problem& p, const Cycle& cycle) const = 0;

  protected:
    constexpr PivotPolicy(PivotRule rule, bool followsTies)
        : rule_(rule), followsTies_(followsTies) {}
    ~PivotPolicy() = default;

  private:
    PivotRule rule_;
    bool followsTies_;
};

// The smallest estimate enters (for the largest profit the largest), the
// first in row order among equals; the
// first "(-)" cell of smallest amount along the cycle leaves.
class SteepestEstimateRule final : public PivotPolicy {
  public:
    constexpr SteepestEstimateRule() : PivotPolicy(PivotRule::SteepestEstimate, true) {}
    std::int32_t FindEntering(const Problem& p, const BasisTree* tree, std::uint8_t& row,
                              std::uint8_t& col) const override;
    Leaving FindLeaving(const Problem& p, const Cycle& cycle) const override;
};

// The first cell whose estimate improves the plan enters (negative, or
// positive for the largest profit); the "(-)" cell of smallest
// amount with the lowest cell number leaves. Only the guard's own rule, to
// get out of degenerate steps that return to a plan: it alone makes every
// run end, so no view's choice is followed under it.
class LowestCellRule final : public PivotPolicy {
  public:
    constexpr LowestCellRule() : PivotPolicy(PivotRule::LowestCell, false) {}
    std::int32_t FindEntering(const Problem& p, const BasisTree* tree, std::uint8_t& row,
                              std::uint8_t& col) const override;
    Leaving FindLeaving(const Problem& p, const Cycle& cycle) const override;
};

inline constexpr SteepestEstimateRule SteepestEstimatePolicy;
inline constexpr LowestCellRule LowestCellPolicy;

// The policy of the rule the enum names.
inline const PivotPolicy& PolicyOf(PivotRule rule) {
    if (rule == PivotRule::LowestCell) {
        return LowestCellPolicy;
    }
    return SteepestEstimatePolicy;
}
