#include "cell_cursor.h"

#include "output.h"
#include "practice_keys.h"
#include "table_drawing.h"
#include "table_geometry.h"

namespace {

CellPlace Cell(int row, int col) {
    return {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)};
}

// The next cell in row order after the cursor (step 1) or before it (step
// -1) that can be picked; the cursor's own cell when there is none.
template <class Pickable>
CellPlace AlongRows(const Problem& p, CellPlace from, int step, Pickable pickable) {
    for (int n = (from.row - 1) * p.Nb + from.col - 1 + step; n >= 0 && n < p.Na * p.Nb;
         n += step) {
        const int row = n / p.Nb + 1;
        const int col = n % p.Nb + 1;
        if (pickable(row, col)) {
            return Cell(row, col);
        }
    }
    return from;
}

// The nearest cell that can be picked below (step 1) or above (step -1): in
// the nearest row that way that has one, the one nearest the cursor's
// column, the left one of two as near; the cursor's own cell when there is
// none.
template <class Pickable>
CellPlace AcrossRows(const Problem& p, CellPlace from, int step, Pickable pickable) {
    for (int row = from.row + step; row >= 1 && row <= p.Na; row += step) {
        for (int away = 0; away < p.Nb; ++away) {
            for (const int col : {from.col - away, from.col + away}) {
                if (col >= 1 && col <= p.Nb && pickable(row, col)) {
                    return Cell(row, col);
                }
            }
        }
    }
    return from;
}

void ShowUnderCursor(Console& con, const ShownEstimates& shown, CellPlace cell, bool under) {
    ShowEstimate(con, cell.row, cell.col, shown.value[cell.row][cell.col],
                 under ? colour::Cursor : shown.colour[cell.row][cell.col]);
}

// One cell in the direction of a cursor key, staying inside the table.
CellPlace Step(const Problem& p, CellPlace from, const PracticeKey& key) {
    int row = from.row;
    int col = from.col;
    if (key.IsScan(ScanUp) && row > 1) {
        --row;
    } else if (key.IsScan(ScanDown) && row < p.Na) {
        ++row;
    } else if (key.IsScan(ScanLeft) && col > 1) {
        --col;
    } else if (key.IsScan(ScanRight) && col < p.Nb) {
        ++col;
    }
    return Cell(row, col);
}

// Where a cursor key takes the cursor among the cells that can be picked:
// Right and Left in row order, Down and Up to the nearest row that way that
// has one.
template <class Pickable>
CellPlace Moved(const Problem& p, CellPlace cursor, const PracticeKey& key, Pickable pickable) {
    if (key.IsScan(ScanRight)) {
        return AlongRows(p, cursor, 1, pickable);
    }
    if (key.IsScan(ScanLeft)) {
        return AlongRows(p, cursor, -1, pickable);
    }
    if (key.IsScan(ScanDown)) {
        return AcrossRows(p, cursor, 1, pickable);
    }
    if (key.IsScan(ScanUp)) {
        return AcrossRows(p, cursor, -1, pickable);
    }
    return cursor;
}

} // namespace

Pick PickEnteringCell(const Problem& p, Console& con, const ShownEstimates& shown,
                      CellPlace& cursor) {
    const auto empty = [&](int row, int col) { return p.X[row][col] == Empty; };
    ShowUnderCursor(con, shown, cursor, true);
    for (;;) {
        con.screen.MoveTo(place::EstimateColumn(cursor.col), place::LowerRow(cursor.row));
        const PracticeKey key = ReadPracticeKey(con);
        const bool claim = key.Is(KeyOptimal) || key.Is(KeyOptimalSmall);
        if (claim || key.Is(KeyEnter) || key.Is(KeyHelp)) {
            ShowUnderCursor(con, shown, cursor, false);
            return claim ? Pick::Claim : key.Is(KeyHelp) ? Pick::Help : Pick::Cell;
        }
        const CellPlace next = Moved(p, cursor, key, empty);
        if (!SameCell(next, cursor)) {
            ShowUnderCursor(con, shown, cursor, false);
            cursor = next;
            ShowUnderCursor(con, shown, cursor, true);
        }
    }
}

bool PickCorner(const Problem& p, Console& con, CellPlace& cursor) {
    for (;;) {
        con.screen.MoveTo(place::MarkColumn(cursor.col, p.C[cursor.row][cursor.col]),
                          place::UpperRow(cursor.row));
        const PracticeKey key = ReadPracticeKey(con);
        if (key.Is(KeyEnter) || key.Is(KeyHelp)) {
            return key.Is(KeyEnter);
        }
        cursor = Step(p, cursor, key);
    }
}

bool PickOpenCell(const Problem& p, Console& con, const OpenCells& open, CellPlace& cursor) {
    const auto pickable = [&](int row, int col) { return open.Has(row, col); };
    for (;;) {
        con.screen.MoveTo(place::CellLeft(cursor.col), place::LowerRow(cursor.row));
        const PracticeKey key = ReadPracticeKey(con);
        if (key.Is(KeyEnter) || key.Is(KeyHelp)) {
            return key.Is(KeyEnter);
        }
        cursor = Moved(p, cursor, key, pickable);
    }
}

namespace {

bool InTie(const LeavingTie& tie, int row, int col) {
    for (int k = 0; k < tie.count; ++k) {
        if (SameCell(tie.cells[static_cast<std::size_t>(k)], Cell(row, col))) {
            return true;
        }
    }
    return false;
}

} // namespace

CellPlace FirstInRowOrder(const LeavingTie& tie) {
    CellPlace first = tie.cells[0];
    for (int k = 1; k < tie.count; ++k) {
        const CellPlace cell = tie.cells[static_cast<std::size_t>(k)];
        if (cell.row < first.row || (cell.row == first.row && cell.col < first.col)) {
            first = cell;
        }
    }
    return first;
}

bool PickTiedCell(const Problem& p, Console& con, const LeavingTie& tie, CellPlace& cursor) {
    const auto pickable = [&](int row, int col) { return InTie(tie, row, col); };
    for (;;) {
        con.screen.MoveTo(place::MarkColumn(cursor.col, p.C[cursor.row][cursor.col]),
                          place::UpperRow(cursor.row));
        const PracticeKey key = ReadPracticeKey(con);
        if (key.Is(KeyEnter) || key.Is(KeyHelp)) {
            return key.Is(KeyEnter);
        }
        cursor = Moved(p, cursor, key, pickable);
    }
}
