#pragma once

#include <cstdint>

#include "console.h"
#include "method_view.h"
#include "problem.h"

// Draws into the table what each step of the method did, as the program
// shows it: the balancing, the plan, its basic zeros and objective line, the
// estimates, the entering cell and the cycle's marks. It waits for no key but
// the one the open-problem message asks for; the run's pauses are
// ScreenView's.
class TableDrawing {
  public:
    static constexpr bool TellsSteps = true;

    explicit TableDrawing(Console& con) : con_(con) {}

    void BalanceChecked(const Problem& p, FictitiousParty party);
    // The frame for the new size: drawing it sets AlfaCol and BettaRow.
    void FictitiousPartyAdded(Problem& p, FictitiousParty party);
    // The first plan is drawn once it stands, with its table (TableStarts).
    void PenaltiesFound(const Problem&, const Penalties&) {}
    void Allocated(const Problem&, const Allocation&) {}
    void FirstPlanBuilt(const Problem&) {}
    void TableStarts(const Problem& p) { ShowAmounts(p); }
    void BasicZeroAdded(const Problem& p, int row, int col);
    void ObjectiveFound(const Problem& p);
    // The potentials stand together once the table is done: the run's
    // pause shows them (ScreenView).
    void PotentialFound(const Problem&, const PotentialStep&) {}
    bool TableDone(const Problem&) { return true; }
    void EstimateFound(const Problem& p, int row, int col, std::int32_t estimate);
    // The end is the run's final screen (ScreenView::ShowEnd).
    void OptimalFound(const Problem&) {}
    void EnteringChosen(const Problem& p, const Entering& entering);
    void CycleFound(const Problem& p, const Cycle& cycle);
    // Theta has no place in the table, and the shifted plan is drawn with
    // the next table.
    void LeavingChosen(const Problem&, const Leaving&) {}
    void Shifted(const Problem&) {}
    // The program's run breaks ties as the loop does: its own cell.
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) { return cells.own; }

    // The amounts of the basic cells, each lower line blanked first.
    void ShowAmounts(const Problem& p);
    // "k > n+m-1" when the plan has more basic cells than a basic plan.
    void WarnOfTooManyBasicCells(const Problem& p);
    // The objective line of the table; once they no longer fit one row per
    // table, the latest ones.
    void ShowObjectiveLines(const Problem& p);
    // The row of the table's objective line. Once the lines no longer fit
    // one row per table, the earlier ones move up first and the last row is
    // cleared for it.
    int MakeRoomForObjectiveLine(const Problem& p);

  protected:
    Console& con_;
};

static_assert(MethodView<TableDrawing>);

// "F -> max" above the objective lines of a plan of the largest profit, in
// their colour; nothing for the least cost. Row 2 is free from column 63
// in every size of table.
void ShowObjectiveGoal(const Problem& p, Console& con);
// "F", the table number and "=" from the objective column of row, in the
// objective lines' colour.
void WriteObjectiveLabel(Console& con, int row, std::uint32_t table);
// The whole objective line, its value in the colour given.
void WriteObjectiveLine(Console& con, int row, std::uint32_t table, std::int64_t value,
                        std::uint8_t valueColour);
// "(", the estimate, ")" on the lower line of empty cell (row, col); the
// estimate alone where its parentheses would not fit the cell.
// The entering cell's is written within six characters, so that its X
// follows it in the cell.
void ShowEstimate(Console& con, int row, int col, std::int32_t estimate, std::uint8_t colour,
                  bool entering = false);
// The "X" of the entering cell.
void ShowEnteringMark(Console& con, const Entering& entering, std::uint8_t colour);
// The "(+)" or "(-)" of a cell of the cycle.
void ShowCycleMark(const Problem& p, Console& con, CellPlace cell, bool plus, std::uint8_t colour);
