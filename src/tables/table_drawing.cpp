#include "table_drawing.h"

#include "basic_cells.h"
#include "output.h"
#include "table.h"
#include "table_geometry.h"

void ShowObjectiveGoal(const Problem& p, Console& con) {
    if (p.Maximise) {
        WriteAt(con, place::ObjectiveColumn, place::ObjectiveGoalRow, "F -> max", colour::Count);
    }
}

void WriteObjectiveLabel(Console& con, int row, std::uint32_t table) {
    con.screen.MoveTo(place::ObjectiveColumn, row);
    con.screen.SetColour(colour::Count);
    con.screen.WriteChar(U'F');
    con.screen.WriteInteger(table);
    con.screen.WriteChar(U'=');
}

void WriteObjectiveLine(Console& con, int row, std::uint32_t table, std::int64_t value,
                        std::uint8_t valueColour) {
    WriteObjectiveLabel(con, row, table);
    con.screen.SetColour(valueColour);
    const MText text = WideMTextOf(value);
    con.screen.WriteText(text.Within(place::ObjectiveValueColumns(con.screen.CursorColumn())));
}

void ShowEstimate(Console& con, int row, int col, std::int32_t estimate, std::uint8_t colour,
                  bool entering) {
    con.screen.SetColour(colour);
    con.screen.MoveTo(place::EstimateColumn(col), place::LowerRow(row));
    const bool enclosed = place::EstimateInParentheses(estimate, entering);
    if (enclosed) {
        con.screen.WriteChar(U'(');
    }
    con.screen.WriteText(place::EstimateShown(MTextOf(estimate), entering));
    if (enclosed) {
        con.screen.WriteChar(U')');
    }
}

// An estimate of seven characters fills the cell where the X would follow
// it: the entering cell's is written again in its own colour, within six.
void ShowEnteringMark(Console& con, const Entering& entering, std::uint8_t colour) {
    const MText estimate = MTextOf(entering.estimate);
    if (place::EstimateShown(estimate, false) != place::EstimateShown(estimate, true)) {
        const int row = place::LowerRow(entering.row);
        const std::uint8_t shown = con.screen.At(place::EstimateColumn(entering.col), row).colour;
        con.screen.SetColour(shown);
        BlankLowerLine(con, entering.row, entering.col);
        ShowEstimate(con, entering.row, entering.col, entering.estimate, shown, true);
    }
    WriteAt(con, place::EnteringMarkColumn(entering.col, entering.estimate),
            place::LowerRow(entering.row), "X", colour);
}

void ShowCycleMark(const Problem& p, Console& con, CellPlace cell, bool plus, std::uint8_t colour) {
    const std::int32_t cost = p.C[cell.row][cell.col];
    WriteAt(con, place::MarkColumn(cell.col, cost), place::UpperRow(cell.row),
            place::MarkText(plus, cost), colour);
}

void TableDrawing::BalanceChecked(const Problem&, FictitiousParty party) {
    if (party == FictitiousParty::None) {
        WriteAt(con_, place::BalanceColumn, place::MessageRow, "Tuik esep", colour::Message);
        return;
    }
    WriteAt(con_, place::BalanceColumn, place::MessageRow,
            "Ашык есеп (Кез-келген клавишаны басыныз)", colour::Message);
    con_.ReadKey();
}

// The table drawn again for the new size and refilled, the fictitious party
// included.
void TableDrawing::FictitiousPartyAdded(Problem& p, FictitiousParty) {
    DrawFilledTable(p, con_);
    WriteAt(con_, place::BalanceColumn, place::MessageRow, "Ashik esep", colour::Message);
}

void TableDrawing::ShowAmounts(const Problem& p) {
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            BlankLowerLine(con_, i, j);
            if (p.X[i][j] >= 0) {
                WriteNumberAt(con_, place::AmountAnchor(j) - DigitOffset(p.X[i][j]),
                              place::LowerRow(i), 1, p.X[i][j], colour::Value);
            }
        }
    }
}

void TableDrawing::BasicZeroAdded(const Problem&, int row, int col) {
    WriteNumberAt(con_, place::BasicZeroColumn(col), place::LowerRow(row), 1, 0, colour::Message);
}

void TableDrawing::WarnOfTooManyBasicCells(const Problem& p) {
    if (CountBasicCells(p) > p.Na + p.Nb - 1) {
        WriteAt(con_, place::PauseColumn, place::MessageRow, "k > n+m-1", colour::Alert);
    }
}

// The warning belongs to the plan just shown: it stands before the
// objective line is written.
void TableDrawing::ObjectiveFound(const Problem& p) {
    WarnOfTooManyBasicCells(p);
    ShowObjectiveGoal(p, con_);
    ShowObjectiveLines(p);
}

// One line per table from row 3 down; once the tables no longer fit, the
// column shows the latest ones and the older lines move up.
void TableDrawing::ShowObjectiveLines(const Problem& p) {
    WriteObjectiveLine(con_, MakeRoomForObjectiveLine(p), p.TableNo, p.F, colour::Count);
}

int TableDrawing::MakeRoomForObjectiveLine(const Problem& p) {
    const std::uint32_t table = p.TableNo;
    const std::uint32_t lastRowTable = ScreenHeight - place::FirstObjectiveRow + 1;
    if (table <= lastRowTable) {
        return static_cast<int>(table) + place::FirstObjectiveRow - 1;
    }
    for (int k = 0; k < VisibleObjectiveLines - 1; ++k) {
        const std::uint32_t shown =
            table - (VisibleObjectiveLines - 1) + static_cast<std::uint32_t>(k);
        con_.screen.MoveTo(place::ObjectiveColumn, place::FirstObjectiveRow + k);
        con_.screen.ClearToEndOfRow();
        WriteObjectiveLine(con_, place::FirstObjectiveRow + k, shown,
                           p.RecentF[shown % VisibleObjectiveLines], colour::Count);
    }
    con_.screen.MoveTo(place::ObjectiveColumn, ScreenHeight);
    con_.screen.ClearToEndOfRow();
    return ScreenHeight;
}

void TableDrawing::EstimateFound(const Problem&, int row, int col, std::int32_t estimate) {
    ShowEstimate(con_, row, col, estimate, colour::Pause);
}

void TableDrawing::EnteringChosen(const Problem&, const Entering& entering) {
    ShowEnteringMark(con_, entering, colour::Alert);
}

// In the order of the cycle, the entering cell first.
void TableDrawing::CycleFound(const Problem& p, const Cycle& cycle) {
    for (int k = 0; k < cycle.count; ++k) {
        ShowCycleMark(p, con_, cycle.cells[static_cast<std::size_t>(k)], k % 2 == 0, colour::Alert);
    }
}
