#include "cycle.h"

#include <bit>

#include "basis_bits.h"

namespace {

constexpr std::uint8_t AlongColumn = 1;
constexpr std::uint8_t AlongRow = 2;

// The search of SearchCycle over the basic cells as bits: along a line it
// visits the same cells in the same order as a scan of the line would, the
// basic cells and the entering cell, without looking at the others.
void SearchFrom(Problem& p, const BasicCells& basic, int row, int col, bool& found,
                std::uint8_t& direction) {
    found = false;
    const bool alongColumn = direction == AlongColumn;
    const Bits lineBasic = alongColumn ? basic.inColumn[col] : basic.inRow[row];
    const int here = alongColumn ? row : col;
    Bits candidates = lineBasic;
    if (alongColumn ? col == p.PivotCol : row == p.PivotRow) {
        candidates |= Bits{1} << (alongColumn ? p.PivotRow : p.PivotCol);
    }
    candidates &= ~(Bits{1} << here);
    for (; candidates != 0; candidates &= candidates - 1) {
        const int k = std::countr_zero(candidates);
        const int r = alongColumn ? k : row;
        const int c = alongColumn ? col : k;
        if ((lineBasic >> k & 1) != 0) {
            if (p.Path[CellNo(p, r, c)] != 0) {
                continue;
            }
            p.Path[CellNo(p, row, col)] = CellNo(p, r, c);
            direction = alongColumn ? AlongRow : AlongColumn;
            SearchFrom(p, basic, r, c, found, direction);
            if (found) {
                return;
            }
        } else { // the entering cell
            p.Path[CellNo(p, row, col)] = CellNo(p, r, c);
            found = true;
            return;
        }
    }
    p.Path[CellNo(p, row, col)] = 0;
}

} // namespace

void SearchCycle(Problem& p, int row, int col, bool& found, std::uint8_t& direction) {
    SearchFrom(p, BasicCellsOf(p), row, col, found, direction);
}

bool FindCycle(Problem& p) {
    for (int n = 1; n <= PathSize; ++n) {
        p.Path[n] = 0;
    }
    bool found = false;
    std::uint8_t direction = AlongColumn;
    SearchCycle(p, p.PivotRow, p.PivotCol, found, direction);
    return found;
}

void WalkCycle(const Problem& p, Cycle& cycle) {
    cycle.count = 0;
    std::uint8_t row = p.PivotRow;
    std::uint8_t col = p.PivotCol;
    do {
        cycle.cells[cycle.count++] = {row, col};
        NextOnCycle(p, row, col);
    } while ((row != p.PivotRow || col != p.PivotCol) && cycle.count < cycle.cells.size());
}
