#pragma once

#include <cstdint>

#include "cycle.h"
#include "estimates.h"
#include "first_plan_ties.h"
#include "problem.h"

// Where the method could as well go on from another cell than its own: the
// first plan's next cell, the entering cell, the leaving cell. The loop
// offers its own cell and how to tell the equally good ones; a view may
// answer with one of them, and the loop goes on from that one.
enum class TiePlace : std::uint8_t {
    FirstPlanCell, // the cells the rule ranks equal before its own tie-break
    EnteringCell,  // the empty cells of the same smallest estimate
    LeavingCell,   // the "(-)" cells of the cycle that hold Theta
};

struct EqualCells {
    TiePlace place;
    CellPlace own;
    // False while the guard against returning plans has switched to its own
    // rule: the loop takes own whatever the view answers, so that the method
    // still ends.
    bool followed;
    // The estimate of the entering cell, or Theta.
    std::int32_t amount = 0;
    const Cycle* cycle = nullptr;               // of the leaving cell
    const FirstPlanChoice* firstPlan = nullptr; // of the first plan's cell
};

// True when cell is as good as the loop's own cell at the place.
inline bool IsEqualCell(const Problem& p, const EqualCells& cells, CellPlace cell) {
    if (cell.row < 1 || cell.row > p.Na || cell.col < 1 || cell.col > p.Nb) {
        return false;
    }
    switch (cells.place) {
    case TiePlace::FirstPlanCell:
        return RanksEqual(p, *cells.firstPlan, cells.own, cell);
    case TiePlace::EnteringCell:
        return p.X[cell.row][cell.col] == Empty &&
               EstimateOf(p, cell.row, cell.col) == cells.amount;
    case TiePlace::LeavingCell:
        for (int k = 1; k < cells.cycle->count; k += 2) {
            const CellPlace corner = cells.cycle->cells[static_cast<std::size_t>(k)];
            if (corner.row == cell.row && corner.col == cell.col) {
                return p.X[cell.row][cell.col] == cells.amount;
            }
        }
        return false;
    }
    return false;
}
