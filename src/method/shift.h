#pragma once

#include <array>
#include <cstdint>

#include "cycle.h"
#include "estimates.h"
#include "problem.h"

// The cell that leaves the plan and the amount Theta that moves around the
// cycle: the "(-)" cell of smallest amount.
struct Leaving {
    std::uint8_t row;
    std::uint8_t col;
    std::int32_t theta;
};

// The leaving cell of the cycle: among equal smallest amounts the one
// nearest the entering cell along the cycle, or under the lowest-cell rule
// the one of the lowest cell number.
Leaving LeavingOf(const Problem& p, const Cycle& cycle, PivotRule rule);

// The "(-)" cells of the cycle that hold Theta, in the order of the cycle:
// the leaving cell is one of them, and the others stay as basic zeros.
struct LeavingTie {
    std::uint8_t count = 0;
    std::array<CellPlace, MaxLines / 2> cells{};
};
// X is the plan before the shift.
void TiedLeavingCells(const Matrix& X, const Cycle& cycle, std::int32_t theta, LeavingTie& tie);

// Adds Theta in the "(+)" cells and takes it from the "(-)" cells; the
// entering cell becomes basic with Theta, the leaving cell Empty.
void ShiftAmounts(Problem& p, const Cycle& cycle, const Leaving& leaving);
