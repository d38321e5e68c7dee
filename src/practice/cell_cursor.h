#pragma once

#include <array>
#include <cstdint>

#include "console.h"
#include "cycle.h"
#include "problem.h"
#include "shift.h"

// The estimates standing in the empty cells of the table, each with the
// colour it was drawn in.
struct ShownEstimates {
    std::array<std::array<std::int32_t, Slots>, Slots> value{};
    std::array<std::array<std::uint8_t, Slots>, Slots> colour{};
};

// What the student did at the entering cell's question.
enum class Pick : std::uint8_t { Cell, Claim, Help };

// The entering cell, picked with the cursor on the lower line of an empty
// cell, whose estimate is white while the cursor is on it. Right and Left go
// to the next and the previous empty cell in row order, Down and Up to the
// nearest row below or above that has an empty cell, and in it to the one
// nearest the cursor's column (the left one of two as near), so that they
// move whenever such a cell exists; Enter picks the cell
// under the cursor, T claims the plan optimal, the help key asks for the
// answer. cursor is an empty cell, where the cursor starts; it is left where
// the cursor stood at the pick.
Pick PickEnteringCell(const Problem& p, Console& con, const ShownEstimates& shown,
                      CellPlace& cursor);

// A corner of the cycle, picked with the cursor on the place of a cell's
// mark: the arrows move it one cell, Enter picks the cell. cursor is where it
// starts and is left on the cell picked. False for the help key.
bool PickCorner(const Problem& p, Console& con, CellPlace& cursor);

// The cells of the first plan still open to an allocation: their row has
// supply left and their column demand.
struct OpenCells {
    Vector restA{};
    Vector restB{};
    bool Has(int row, int col) const { return restA[row] > 0 && restB[col] > 0; }
};

// A cell of the first plan, picked with the cursor on the first column of
// its lower line: the arrows move it over the open cells (Right and Left in
// row order, Down and Up to the nearest open cell of the nearest row that
// way that has one, as for the entering cell), Enter picks the cell. cursor is
// an open cell, where the cursor starts; it is left on the cell picked.
// False for the help key.
bool PickOpenCell(const Problem& p, Console& con, const OpenCells& open, CellPlace& cursor);

inline bool SameCell(CellPlace a, CellPlace b) {
    return a.row == b.row && a.col == b.col;
}

// The first of the tied leaving cells in row order, where the cursor starts.
CellPlace FirstInRowOrder(const LeavingTie& tie);

// The leaving cell among the tied ones, picked with the cursor on the place
// of a cell's mark: Right and Left go to the next and the previous tied cell
// in row order, Down and Up to the nearest one of the nearest row below or
// above that has one; Enter picks the cell. cursor is a tied cell, where it starts; it
// is left on the cell picked. False for the help key.
bool PickTiedCell(const Problem& p, Console& con, const LeavingTie& tie, CellPlace& cursor);
