#pragma once

#include <cstdint>

#include "problem.h"

// How the entering and the leaving cell are chosen, as the views are told
// (each rule's own steps in pivot_rules.h).
enum class PivotRule : std::uint8_t {
    // The smallest estimate enters; the first "(-)" cell of smallest amount
    // along the cycle leaves.
    SteepestEstimate,
    // The first cell whose estimate improves the plan (negative, or
    // positive under maximisation) enters; the "(-)" cell of
    // smallest amount with the lowest cell number leaves. Used only to get
    // out of a sequence of degenerate steps that returns to an earlier plan.
    LowestCell,
};

// The estimate of empty cell (i, j). 32 bits: a cycle of four-digit costs can
// leave the 16-bit range, and a wrong sign would end the method too early or
// never.
inline std::int32_t EstimateOf(const Problem& p, int i, int j) {
    return p.C[i][j] - p.alfa[i] - p.betta[j];
}

// Chooses the entering cell among the empty ones by the rule and returns its
// estimate; negative (positive under maximisation) means the plan can be
// improved. The smallest estimate is then the largest.
std::int32_t ChooseEnteringCell(const Problem& p, std::uint8_t& row, std::uint8_t& col,
                                PivotRule rule);
