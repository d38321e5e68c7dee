#include <bit>

#include "console/output.h"
#include "solver/basic_cells.h"
#include "solver/method.h"
#include "solver/solver.h"

namespace {

std::uint8_t AddBasicZero(Problem& p, int i, int j) {
    p.X[i][j] = 0;
    return CellNo(p, i, j);
}

// The lowest of 1..n whose bit is set (set = true) or clear, or 0 for none.
int FirstWith(Bits known, int n, bool set) {
    const Bits wanted = (set ? known : ~known) & (((Bits{1} << n) - 1) << 1);
    return wanted == 0 ? 0 : std::countr_zero(wanted);
}

} // namespace

// The sweeps work on bits: the basic cells of each row and column, and the
// rows and columns whose potential is known. They assign in the same order as
// a scan of the whole table would (a row's unknown columns from left to
// right, rows from the top, then the known columns' unknown rows), so every
// potential comes from the same cell, yet a sweep looks only at the cells
// that can give a new potential: those of the rows and columns that became
// known since the last sweep, as every other known line has given all its
// potentials already.
std::uint8_t DeterminePotentials(Problem& p) {
    const BasicCells basic = BasicCellsOf(p);
    p.alfa[1] = 0;
    Bits rowKnown = Bits{1} << 1;
    Bits colKnown = 0;
    Bits rowsSwept = 0;
    Bits colsSwept = 0;
    int knownCount = 1;
    const int wanted = p.Na + p.Nb;
    bool stalled = false;
    do {
        stalled = true;
        const Bits newRows = rowKnown & ~rowsSwept;
        rowsSwept = rowKnown;
        for (Bits rows = newRows; rows != 0; rows &= rows - 1) {
            const int i = std::countr_zero(rows);
            for (Bits fresh = basic.inRow[i] & ~colKnown; fresh != 0; fresh &= fresh - 1) {
                const int j = std::countr_zero(fresh);
                colKnown |= Bits{1} << j;
                p.betta[j] = p.C[i][j] - p.alfa[i];
                ++knownCount;
                stalled = false;
            }
        }
        const Bits newCols = colKnown & ~colsSwept;
        colsSwept = colKnown;
        for (Bits cols = newCols; cols != 0; cols &= cols - 1) {
            const int j = std::countr_zero(cols);
            for (Bits fresh = basic.inColumn[j] & ~rowKnown; fresh != 0; fresh &= fresh - 1) {
                const int i = std::countr_zero(fresh);
                rowKnown |= Bits{1} << i;
                p.alfa[i] = p.C[i][j] - p.betta[j];
                ++knownCount;
                stalled = false;
            }
        }
    } while (knownCount != wanted && !stalled);
    if (knownCount == wanted) {
        return 0;
    }
    // Join an undetermined potential to the determined ones with a basic
    // zero. The usual choice is the first undetermined row with the first
    // determined column; when there is no such pair (row 1 or a column
    // without basic cells), the first determined row takes the first
    // undetermined column. Either cell is empty, or the last sweep would
    // have determined its potential.
    const int row = FirstWith(rowKnown, p.Na, false);
    const int col = FirstWith(colKnown, p.Nb, true);
    if (row != 0 && col != 0) {
        return AddBasicZero(p, row, col);
    }
    return AddBasicZero(p, FirstWith(rowKnown, p.Na, true), FirstWith(colKnown, p.Nb, false));
}

// The new basic zero stands where a plan value's last digit would.
bool ComputePotentials(Problem& p, Console& con) {
    const std::uint8_t zero = DeterminePotentials(p);
    if (zero == 0) {
        return false;
    }
    std::uint8_t row = 0;
    std::uint8_t col = 0;
    DecodeCell(p, zero, row, col);
    WriteNumberAt(con, 8 * col + 7, 3 * row + 4, 1, 0, colour::Message);
    return true;
}
