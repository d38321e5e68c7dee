#pragma once

#include <cstdint>
#include <string_view>

#include "print_shades.h"
#include "problem.h"
#include "table_record.h"

// The lines of the screen's table that hold text, top to bottom: the heads,
// then for each supplier its costs and its amounts, then betta.
enum class TableLine : std::uint8_t {
    Heads,   // \Bj, B1, ..., and an empty cell above alfa
    Demands, // Ai\, the demands, alfa
    Costs,   // A1, the costs with the cycle's marks, alfa[1]
    Amounts, // the supply, the plan's amounts or the estimates, an empty cell
    Betta,   // betta, the potentials, an empty cell
};

// One cell: up to two parts, each in its role, and the blanks that stand
// between them on the screen ("1  (+)", "(-3) X").
struct TableCell {
    struct Part {
        Role role = Role::Text;
        std::string_view text;
    };
    Part first;
    std::string_view between;
    Part second;
};

// Told the table line by line and cell by cell; a cell's text lives only
// for the call that hands it.
class TableCellSink {
  public:
    virtual void LineStarts(TableLine line) = 0;
    virtual void Cell(const TableCell& cell) = 0;
    virtual void LineEnds(TableLine line) = 0;

  protected:
    ~TableCellSink() = default;
};

// The table's nb+2 columns, each cell from the values the method told for
// it: the labels, supplies, demands and costs of p, and of record the plan,
// the potentials and, when the table shows its step, the estimates, the "X"
// and the cycle's marks.
void WalkTableCells(const Problem& p, const TableRecord& record, bool showsStep,
                    TableCellSink& sink);
