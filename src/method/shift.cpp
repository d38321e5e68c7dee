#include "shift.h"

#include "pivot_rules.h"

Leaving LeavingOf(const Problem& p, const Cycle& cycle, PivotRule rule) {
    return PolicyOf(rule).FindLeaving(p, cycle);
}

void TiedLeavingCells(const Matrix& X, const Cycle& cycle, std::int32_t theta, LeavingTie& tie) {
    tie.count = 0;
    for (int k = 1; k < cycle.count; k += 2) {
        const CellPlace cell = cycle.cells[static_cast<std::size_t>(k)];
        if (X[cell.row][cell.col] == theta) {
            tie.cells[tie.count++] = cell;
        }
    }
}

void ShiftAmounts(Problem& p, const Cycle& cycle, const Leaving& leaving) {
    const std::int32_t theta = leaving.theta;
    // The entering cell, cell 0, held Empty and now holds Theta; after it
    // the cells go "(-)", "(+)" in pairs, and the last one is "(-)".
    p.X[p.PivotRow][p.PivotCol] = theta;
    std::size_t k = 1;
    for (; k + 1 < cycle.count; k += 2) {
        const CellPlace minus = cycle.cells[k];
        const CellPlace plus = cycle.cells[k + 1];
        p.X[minus.row][minus.col] -= theta;
        p.X[plus.row][plus.col] += theta;
    }
    if (k < cycle.count) {
        const CellPlace last = cycle.cells[k];
        p.X[last.row][last.col] -= theta;
    }
    p.X[leaving.row][leaving.col] = Empty;
}
