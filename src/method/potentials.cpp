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
    static constexpr bool wanted = false;
};

// The order of the potentials, for a caller that wants it.
struct Recorder {
    static constexpr bool wanted = true;
    PotentialRecord& record;
};

// The record the sweep writes: the caller's, or none.
template <class Record> PotentialRecord& RecordOf(Record& record, PotentialRecord& none) {
    if constexpr (Record::wanted) {
        return record.record;
    } else {
        return none;
    }
}

// The lowest of 1..n whose bit is set (set = true) or clear, or 0 for none.
int FirstWith(Bits known, int n, bool set) {
    const Bits wanted = (set ? known : ~known) & (((Bits{1} << n) - 1) << 1);
    return wanted == 0 ? 0 : std::countr_zero(wanted);
}

// The cost of the cells the record's potentials came from, each cost
// widened: for costs that hold M.
std::int64_t WideCostOf(const Problem& p, const PotentialRecord& record) {
    std::int64_t wide = 0;
    for (int k = 0; k < record.count; ++k) {
        const PotentialStep step = StepOf(record, k);
        wide += Widen(p.C[step.row][step.col]) * p.X[step.row][step.col];
    }
    return wide;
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
// potentials as calling again from the start after each one would. A sweep
// stalls when its columns find no new row: the next would start from no line
// that has not given all it can. What a line gives is worked out from
// values held while it gives them, so that the record written as it goes
// makes nothing be read again.
template <class Record, class Zeros>
std::uint8_t Sweep(Problem& p, BasicCells& basic, Record record, Zeros& zeros) {
    PotentialRecord none;
    PotentialRecord& found = RecordOf(record, none);
    if constexpr (Record::wanted) {
        found.parent = {};
    }
    int count = 0;
    // The cost of the cells the potentials came from as plain numbers, and
    // whether each was its own wide encoding (big_m.h).
    std::int64_t cost = 0;
    std::uint32_t costBits = 0;
    const auto add = [&](int node, int from, int i, int j) {
        if constexpr (Record::wanted) {
            found.nodes[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(node);
            found.parent[static_cast<std::size_t>(node)] = static_cast<std::uint8_t>(from);
            cost += std::int64_t{p.C[i][j]} * p.X[i][j];
            costBits |= WideBits(p.C[i][j]);
        }
    };
    const auto end = [&](std::uint8_t zero) {
        if constexpr (Record::wanted) {
            found.count = static_cast<std::uint8_t>(count);
            found.cells = basic.cells;
            found.cost = costBits < WideBitsOfPlain ? cost : WideCostOf(p, found);
        }
        return zero;
    };
    p.alfa[1] = 0;
    const Bits allRows = ((Bits{1} << p.Na) - 1) << 1;
    const Bits allColumns = ((Bits{1} << p.Nb) - 1) << 1;
    Bits rowKnown = Bits{1} << 1;
    Bits colKnown = 0;
    Bits rowsSwept = 0;
    Bits colsSwept = 0;
    for (;;) {
        for (Bits rows = rowKnown & ~rowsSwept; rows != 0; rows &= rows - 1) {
            const int i = std::countr_zero(rows);
            const std::int32_t alfa = p.alfa[i];
            for (Bits fresh = basic.inRow[i] & ~colKnown; fresh != 0; fresh &= fresh - 1) {
                const int j = std::countr_zero(fresh);
                colKnown |= Bits{1} << j;
                p.betta[j] = p.C[i][j] - alfa;
                add(ColumnNode(j), RowNode(i), i, j);
            }
        }
        rowsSwept = rowKnown;
        for (Bits cols = colKnown & ~colsSwept; cols != 0; cols &= cols - 1) {
            const int j = std::countr_zero(cols);
            const std::int32_t betta = p.betta[j];
            for (Bits fresh = basic.inColumn[j] & ~rowKnown; fresh != 0; fresh &= fresh - 1) {
                const int i = std::countr_zero(fresh);
                rowKnown |= Bits{1} << i;
                p.alfa[i] = p.C[i][j] - betta;
                add(RowNode(i), ColumnNode(j), i, j);
            }
        }
        colsSwept = colKnown;
        if (rowKnown == allRows && colKnown == allColumns) {
            return end(0);
        }
        if (rowKnown != rowsSwept) {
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
            return end(zero);
        }
        // The zero's cell gives the potential of the line it joins, which
        // the next sweep goes on from.
        basic.inRow[row] |= Bits{1} << col;
        basic.inColumn[col] |= Bits{1} << row;
        basic.cells |= std::uint64_t{1} << (zero - 1);
        if ((rowKnown >> row & 1) == 0) {
            rowKnown |= Bits{1} << row;
            p.alfa[row] = p.C[row][col] - p.betta[col];
            add(RowNode(row), ColumnNode(col), row, col);
        } else {
            colKnown |= Bits{1} << col;
            p.betta[col] = p.C[row][col] - p.alfa[row];
            add(ColumnNode(col), RowNode(row), row, col);
        }
        if (rowKnown == allRows && colKnown == allColumns) {
            return end(0);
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
    FirstZeroEnds one;
    BasicCells basic = BasicCellsOf(p);
    return Sweep(p, basic, NoRecord{}, one);
}

std::uint8_t DeterminePotentials(Problem& p, PotentialRecord& record) {
    FirstZeroEnds one;
    BasicCells basic = BasicCellsOf(p);
    return Sweep(p, basic, Recorder{record}, one);
}

void CompletePlan(Problem& p, PotentialRecord& record, BasicZeros& zeros) {
    BasicCells basic = BasicCellsOf(p);
    CompletePlan(p, basic, record, zeros);
}

void CompletePlan(Problem& p, BasicCells& basic, PotentialRecord& record, BasicZeros& zeros) {
    zeros.count = 0;
    ZeroList list{zeros};
    Sweep(p, basic, Recorder{record}, list);
}
