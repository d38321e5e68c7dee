#pragma once

#include <array>
#include <cstdint>

#include "console/console.h"
#include "state/problem.h"

// Says whether the problem is closed; an open one gets a fictitious consumer
// or supplier of zero cost, and the table is drawn again and refilled.
void BalanceProblem(Problem& p, Console& con);

// The first plan by the row-minimum method; nothing is shown.
void BuildInitialPlan(Problem& p);

// Writes the plan into the table, completes a degenerate basis with basic
// zeros and warns when there are more basic cells than Na + Nb - 1.
void ShowPlan(Problem& p, Console& con);

// The total cost of the plan, shown as the objective line of the table.
std::int64_t ComputeF(Problem& p, Console& con);

// Potentials with alfa[1] = 0 and alfa[i] + betta[j] = C[i,j] on the basic
// cells. Returns true when the plan was degenerate and one empty cell has
// been made a basic zero: call again until it returns false.
bool ComputePotentials(Problem& p, Console& con);

// How the entering and the leaving cell are chosen.
enum class PivotRule : std::uint8_t {
    // The smallest estimate enters; the first "(-)" cell of smallest amount
    // along the cycle leaves.
    SteepestEstimate,
    // The first cell with a negative estimate enters; the "(-)" cell of
    // smallest amount with the lowest cell number leaves. Used only to get
    // out of a sequence of degenerate steps that returns to an earlier plan.
    LowestCell,
};

// Shows the estimates of the empty cells, chooses the entering cell and
// returns the estimate the choice is based on (negative: the plan can be
// improved, and the entering cell carries an "X").
std::int32_t FindEnteringCell(const Problem& p, Console& con, std::uint8_t& row, std::uint8_t& col,
                              PivotRule rule = PivotRule::SteepestEstimate);

// Depth-first search of the cycle of the entering cell, linked in Path.
void SearchCycle(Problem& p, int row, int col, bool& found, std::uint8_t& direction);

namespace detail {
struct CellPlace {
    std::uint8_t row;
    std::uint8_t col;
};
// Row and column of every cell number 0..PathSize for every row length,
// so that following a cycle needs no division.
inline constexpr auto CellPlaces = [] {
    std::array<std::array<CellPlace, PathSize + 1>, MaxN + 1> places{};
    for (int nb = 1; nb <= MaxN; ++nb) {
        for (int n = 0; n <= PathSize; ++n) {
            int col = n % nb;
            int row = n / nb + 1;
            if (col == 0) {
                col = nb;
                --row;
            }
            places[nb][n] = {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)};
        }
    }
    return places;
}();
} // namespace detail

// The row and column of cell number n.
inline void DecodeCell(const Problem& p, int n, std::uint8_t& row, std::uint8_t& col) {
    const detail::CellPlace place = detail::CellPlaces[p.Nb][static_cast<std::size_t>(n)];
    row = place.row;
    col = place.col;
}

// One step of the method: marks the cycle "(+)" / "(-)" and moves Theta
// around it. Returns false, changing nothing, when the entering cell has no
// cycle (a plan the method never produces).
bool ShiftAlongCycle(Problem& p, Console& con, PivotRule rule = PivotRule::SteepestEstimate);
