#include "support/shown_steps.h"

#include "method_loop.h"
#include "table_drawing.h"

void BalanceProblem(Problem& p, Console& con) {
    TableDrawing drawing(con);
    BalanceStep(p, drawing);
}

void ShowPlan(Problem& p, Console& con) {
    TableDrawing drawing(con);
    drawing.TableStarts(p);
    CompleteBasisStep(p, drawing);
    drawing.WarnOfTooManyBasicCells(p);
}

std::int64_t ComputeF(Problem& p, Console& con) {
    RecordObjective(p);
    TableDrawing(con).ShowObjectiveLines(p);
    return p.F;
}

bool ComputePotentials(Problem& p, Console& con) {
    TableDrawing drawing(con);
    return PotentialsOrBasicZeroStep(p, drawing);
}

std::int32_t FindEnteringCell(const Problem& p, Console& con, std::uint8_t& row, std::uint8_t& col,
                              PivotRule rule) {
    TableDrawing drawing(con);
    return EnteringStep(p, drawing, PolicyOf(rule), row, col);
}

bool ShiftAlongCycle(Problem& p, Console& con, PivotRule rule) {
    TableDrawing drawing(con);
    return ShiftStep(p, drawing, PolicyOf(rule));
}
