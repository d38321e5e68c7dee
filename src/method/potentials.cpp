#include "potentials.h"

#include <bit>

#include "basis_bits.h"
#include "big_m.h"

namespace {

std::uint8_t AddBasicZero(Problem& p, int i, int j) {
    p.X[i][j] = 0;
    return CellNo(p, i, j);
}

// What a caller that wants only the potentials keeps of their order.
struct NoRecord {
    void Clear() {}
    void Add(Line, int, int) {}
    void Done(const BasicCells&) {}
};

// The order of the potentials, for a caller that wants it.
struct Recorder {
    PotentialRecord& record;
    const Problem& p;
    void Clear() {
        record.count = 0;
        record.parent.fill(0);
        record.cost = 0;
    }
    void Add(Line line, int i, int j) {
        record.steps[record.count++] = {line, static_cast<std::uint8_t>(i),
                                        static_cast<std::uint8_t>(j)};
        const bool ofColumn = line == Line::Column;
        record.parent[static_cast<std::size_t>(ofColumn ? ColumnNode(j) : RowNode(i))] =
            static_cast<std::uint8_t>(ofColumn ? RowNode(i) : ColumnNode(j));
        record.cost += Widen(p.C[i][j]) * p.X[i][j];
    }
    void Done(const BasicCells& basic) { record.cells = basic.cells; }
};

// The lowest of 1..n whose bit is set (set = true) or clear, or 0 for none.
int FirstWith(Bits known, int n, bool set) {
    const Bits wanted = (set ? known : ~known) & (((Bits{1} << n) - 1) << 1);
    return wanted == 0 ? 0 : std::countr_zero(wanted);
}

// The sweeps work on bits: the basic cells of each row and column, and the
// rows and columns whose potential is known. They assign in the same order as
// a scan of the whole table would (a row's unknown columns from left to
// right, rows from the top, then the known columns' unknown rows), so every
// potential comes from the same cell, yet a sweep looks only at the cells
// that can give a new potential: those of the rows and columns that became
// known since the last sweep, as every other known line has given all its
// potentials already.
// The sweeps of one call, from alfa[1] = 0 on, until every potential is
// known or they stall; when completing, each stall is joined by a basic zero
// and the sweeps go on from it, which reaches the same zeros and the same
// potentials as calling again from the start after each one would.
template <class Record, class Zeros> std::uint8_t Sweep(Problem& p, Record& record, Zeros& zeros) {
    BasicCells basic = BasicCellsOf(p);
    record.Clear();
    p.alfa[1] = 0;
    Bits rowKnown = Bits{1} << 1;
    Bits colKnown = 0;
    Bits rowsSwept = 0;
    Bits colsSwept = 0;
    int knownCount = 1;
    const int wanted = p.Na + p.Nb;
    for (;;) {
        bool stalled = true;
        const Bits newRows = rowKnown & ~rowsSwept;
        rowsSwept = rowKnown;
        for (Bits rows = newRows; rows != 0; rows &= rows - 1) {
            const int i = std::countr_zero(rows);
            for (Bits fresh = basic.inRow[i] & ~colKnown; fresh != 0; fresh &= fresh - 1) {
                const int j = std::countr_zero(fresh);
                colKnown |= Bits{1} << j;
                p.betta[j] = p.C[i][j] - p.alfa[i];
                record.Add(Line::Column, i, j);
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
                record.Add(Line::Row, i, j);
                ++knownCount;
                stalled = false;
            }
        }
        if (knownCount == wanted) {
            record.Done(basic);
            return 0;
        }
        if (!stalled) {
            continue;
        }
        // Join an undetermined potential to the determined ones with a basic
        // zero. The usual choice is the first undetermined row with the
        // first determined column; when there is no such pair (row 1 or a
        // column without basic cells), the first determined row takes the
        // first undetermined column. Either cell is empty, or the last sweep
        // would have determined its potential.
        int row = FirstWith(rowKnown, p.Na, false);
        int col = FirstWith(colKnown, p.Nb, true);
        if (row == 0 || col == 0) {
            row = FirstWith(rowKnown, p.Na, true);
            col = FirstWith(colKnown, p.Nb, false);
        }
        const std::uint8_t zero = AddBasicZero(p, row, col);
        if (!zeros.Add(zero)) {
            return zero;
        }
        // The zero's cell gives the potential of the line it joins, which
        // the next sweep goes on from.
        basic.inRow[row] |= Bits{1} << col;
        basic.inColumn[col] |= Bits{1} << row;
        basic.cells |= std::uint64_t{1} << (zero - 1);
        if ((rowKnown >> row & 1) == 0) {
            rowKnown |= Bits{1} << row;
            p.alfa[row] = p.C[row][col] - p.betta[col];
            record.Add(Line::Row, row, col);
        } else {
            colKnown |= Bits{1} << col;
            p.betta[col] = p.C[row][col] - p.alfa[row];
            record.Add(Line::Column, row, col);
        }
        ++knownCount;
        if (knownCount == wanted) {
            record.Done(basic);
            return 0;
        }
    }
}

// One call: the first basic zero ends it.
struct FirstZeroEnds {
    bool Add(std::uint8_t) { return false; }
};

struct ZeroList {
    BasicZeros& zeros;
    bool Add(std::uint8_t cell) {
        zeros.cells[zeros.count++] = cell;
        return true;
    }
};

} // namespace

std::uint8_t DeterminePotentials(Problem& p) {
    NoRecord none;
    FirstZeroEnds one;
    return Sweep(p, none, one);
}

std::uint8_t DeterminePotentials(Problem& p, PotentialRecord& record) {
    Recorder recorder{record, p};
    FirstZeroEnds one;
    return Sweep(p, recorder, one);
}

void CompletePlan(Problem& p, PotentialRecord& record, BasicZeros& zeros) {
    Recorder recorder{record, p};
    zeros.count = 0;
    ZeroList list{zeros};
    Sweep(p, recorder, list);
}
