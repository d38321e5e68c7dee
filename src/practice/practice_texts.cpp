#include "practice_texts.h"

#include "notation.h"
#include "output.h"
#include "table_geometry.h"

namespace {

// Row 1 cleared from the practice column, the cursor there in the colour.
void StartRow(Console& con, std::uint8_t colour) {
    con.screen.MoveTo(place::PracticeColumn, place::MessageRow);
    con.screen.ClearToEndOfRow();
    con.screen.SetColour(colour);
}

// "(1,3)" for a cell.
void WriteCell(Console& con, int row, int col) {
    FormulaText cell;
    cell << CellName{row, col};
    con.screen.WriteText(cell.View());
}

// "alfa[3]" or "betta[2]"
void WritePotentialName(Console& con, Line line, int index) {
    con.screen.WriteText(line == Line::Row ? "alfa[" : "betta[");
    con.screen.WriteInteger(index);
    con.screen.WriteChar(U']');
}

const char* MarkOf(bool plus) {
    return plus ? "(+)" : "(-)";
}

void WriteVerdictText(Console& con, Verdict verdict) {
    if (verdict == Verdict::None) {
        return;
    }
    const bool right = verdict == Verdict::Right;
    con.screen.SetColour(right ? colour::Count : colour::Warning);
    con.screen.WriteText(right ? "Duris  " : "Kate  ");
}

} // namespace

int WriteQuestion(Console& con, Verdict verdict, const CellPlace* programsCell, const Question& q) {
    StartRow(con, colour::Prompt);
    WriteVerdictText(con, verdict);
    con.screen.SetColour(colour::Prompt);
    if (programsCell != nullptr) {
        con.screen.WriteText("X = ");
        WriteCell(con, programsCell->row, programsCell->col);
        con.screen.WriteText("  ");
    }
    switch (q.asked) {
    case Asked::Objective:
        con.screen.WriteChar(U'F');
        con.screen.WriteInteger(q.number);
        con.screen.WriteText(" = ");
        break;
    case Asked::Alfa:
    case Asked::Betta:
        WritePotentialName(con, q.asked == Asked::Alfa ? Line::Row : Line::Column,
                           static_cast<int>(q.number));
        con.screen.WriteText(" = ");
        break;
    case Asked::Estimate:
        WriteCell(con, q.cell.row, q.cell.col);
        con.screen.WriteText(" = ");
        break;
    case Asked::EnteringCell: {
        con.screen.WriteText("X = ");
        const int mark = con.screen.CursorColumn();
        con.screen.WriteText("?  T - Sheshim tiimdi");
        return mark;
    }
    case Asked::PlusCorner:
    case Asked::MinusCorner:
        con.screen.WriteText(MarkOf(q.asked == Asked::PlusCorner));
        con.screen.WriteChar(U' ');
        break;
    case Asked::Theta:
        con.screen.WriteText("Theta = ");
        break;
    }
    const int mark = con.screen.CursorColumn();
    con.screen.WriteChar(U'?');
    return mark;
}

void WriteVerdict(Console& con, Verdict verdict) {
    StartRow(con, colour::Prompt);
    WriteVerdictText(con, verdict);
}

// An explanation stands alone on row 1, in the colour of what was given.
void Explain(Console& con, const FormulaText& formula) {
    StartRow(con, colour::Given);
    con.screen.WriteText(formula.View());
}

void ExplainObjective(Console& con, const Problem& p) {
    FormulaText sum;
    WriteObjectiveSum(sum, p.TableNo, p, p.X, p.F, FormulaForm::Full);
    if (sum.Size() <= RowOneRoom) {
        Explain(con, sum);
        return;
    }
    FormulaText value;
    WriteObjectiveSum(value, p.TableNo, p, p.X, p.F, FormulaForm::Short);
    Explain(con, value);
}

void ExplainObjectiveAfterShift(Console& con, std::uint32_t table, std::int64_t before,
                                std::int32_t theta, std::int32_t estimate) {
    FormulaText formula;
    WriteObjectiveAfterShift(formula, table, before, theta, estimate, FormulaForm::Short);
    Explain(con, formula);
}

void ExplainPotential(Console& con, const Problem& p, const PotentialStep& step) {
    const bool row = step.line == Line::Row;
    FormulaText formula;
    WritePotential(formula, step, p.C[step.row][step.col],
                   row ? p.betta[step.col] : p.alfa[step.row],
                   row ? p.alfa[step.row] : p.betta[step.col]);
    Explain(con, formula);
}

void ExplainEstimate(Console& con, const Problem& p, int row, int col, std::int32_t estimate) {
    FormulaText formula;
    WriteEstimate(formula, row, col, p.C[row][col], p.alfa[row], p.betta[col], estimate);
    Explain(con, formula);
}

void ExplainEnteringCell(Console& con, const Entering& entering) {
    FormulaText formula;
    WriteEntering(formula, entering);
    Explain(con, formula);
}

void ExplainOptimal(Console& con) {
    StartRow(con, colour::Given);
    con.screen.WriteText("T - Sheshim tiimdi");
}

void ExplainCorner(Console& con, bool plus, CellPlace cell) {
    FormulaText formula;
    formula << MarkOf(plus) << " = " << CellName{cell.row, cell.col};
    Explain(con, formula);
}

void ExplainTheta(Console& con, const Leaving& leaving) {
    FormulaText formula;
    WriteTheta(formula, leaving);
    Explain(con, formula);
}

void WriteScore(Console& con, const Score& score) {
    StartRow(con, colour::Prompt);
    con.screen.WriteInteger(score.atFirstTry);
    con.screen.WriteChar(U'+');
    con.screen.WriteInteger(score.afterRetry);
    con.screen.WriteChar(U'/');
    con.screen.WriteInteger(score.answers);
}
