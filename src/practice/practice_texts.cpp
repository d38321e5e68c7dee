#include "practice_texts.h"

#include <string_view>

#include "first_plan_names.h"
#include "notation.h"
#include "output.h"
#include "table_geometry.h"

namespace {

constexpr std::string_view Help = "Komek  ";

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

void WriteVerdictText(Console& con, Verdict verdict, int triesLeft) {
    if (verdict == Verdict::None) {
        return;
    }
    if (verdict == Verdict::Right) {
        con.screen.SetColour(colour::Count);
        con.screen.WriteText("Duris  ");
        return;
    }
    con.screen.SetColour(colour::Warning);
    con.screen.WriteText("Kate, tagi ");
    con.screen.WriteInteger(triesLeft);
    con.screen.WriteText(" ret  ");
}

// "B[4]" or "A[4]": the fictitious party's amount.
void WriteFictitiousName(Console& con, FictitiousParty party, int number) {
    con.screen.WriteChar(party == FictitiousParty::Supplier ? U'A' : U'B');
    con.screen.WriteChar(U'[');
    con.screen.WriteInteger(number);
    con.screen.WriteChar(U']');
}

// Why the rule takes the cell it takes next.
std::string_view ReasonOf(FirstPlanRule rule) {
    switch (rule) {
    case FirstPlanRule::NorthWest:
        return "soltustik-batis burish";
    case FirstPlanRule::LeastCost:
        return "en kishi kun";
    case FirstPlanRule::Vogel:
        return "en ulken aiirma";
    case FirstPlanRule::RowMinimum:
        break;
    }
    return "zhol minimumi";
}

// An explanation stands alone on row 1, in the colour of what was given,
// before the "(any key)" of its wait and a blank: after "Komek" when it was
// asked for and that fits, else without it, else in its short form, when
// it has one.
void Explain(Console& con, bool help, const FormulaText& full, const FormulaText* brief = nullptr) {
    const bool withHelp = help && Help.size() + full.Size() <= ExplanationRoom;
    const FormulaText& formula =
        brief != nullptr && !withHelp && full.Size() > ExplanationRoom ? *brief : full;
    StartRow(con, colour::Given);
    if (withHelp) {
        con.screen.WriteText(Help);
    }
    con.screen.WriteText(formula.View());
}

} // namespace

int WriteQuestion(Console& con, Verdict verdict, int triesLeft, const CellPlace* programsCell,
                  const Question& q) {
    StartRow(con, colour::Prompt);
    WriteVerdictText(con, verdict, triesLeft);
    con.screen.SetColour(colour::Prompt);
    if (programsCell != nullptr) {
        con.screen.WriteText("X = ");
        WriteCell(con, programsCell->row, programsCell->col);
        con.screen.WriteText("  ");
    }
    switch (q.asked) {
    case Asked::Fictitious:
        WriteFictitiousName(con, q.party, static_cast<int>(q.number));
        con.screen.WriteText(" = ");
        break;
    case Asked::PlanCell: {
        con.screen.WriteText("X = ");
        const int mark = con.screen.CursorColumn();
        con.screen.WriteText("?  ");
        con.screen.WriteText(FirstPlanRuleName(q.rule));
        return mark;
    }
    case Asked::PlanAmount: {
        FormulaText amount;
        amount << AmountName{q.cell.row, q.cell.col} << " = ";
        con.screen.WriteText(amount.View());
        break;
    }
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
    case Asked::LeavingCell:
        con.screen.WriteText("Shigatin torkoz ");
        break;
    }
    const int mark = con.screen.CursorColumn();
    con.screen.WriteChar(U'?');
    return mark;
}

void WriteVerdict(Console& con, Verdict verdict) {
    StartRow(con, colour::Prompt);
    WriteVerdictText(con, verdict, 0);
}

void ExplainFictitious(Console& con, bool help, const Problem& p, FictitiousParty party) {
    const bool supplier = party == FictitiousParty::Supplier;
    FormulaText formula;
    WriteFictitiousAmount(formula, party, supplier ? p.Na : p.Nb, p.SumA, p.SumB,
                          supplier ? p.A[p.Na] : p.B[p.Nb]);
    Explain(con, help, formula);
}

void ExplainPlanCell(Console& con, bool help, FirstPlanRule rule, CellPlace cell) {
    FormulaText formula;
    formula << "X = " << CellName{cell.row, cell.col} << ": " << ReasonOf(rule);
    Explain(con, help, formula);
}

void ExplainPlanAmount(Console& con, bool help, CellPlace cell, std::int32_t rowLeft,
                       std::int32_t colLeft, std::int32_t amount) {
    FormulaText formula;
    WriteAllocation(formula, cell.row, cell.col, rowLeft, colLeft, amount);
    Explain(con, help, formula);
}

void ExplainObjective(Console& con, bool help, const Problem& p) {
    FormulaText sum;
    WriteObjectiveSum(sum, p.TableNo, p, p.X, p.F, FormulaForm::Full);
    FormulaText value;
    WriteObjectiveSum(value, p.TableNo, p, p.X, p.F, FormulaForm::Short);
    Explain(con, help, sum, &value);
}

// Row 1's own form of the step is the worked solution's short one; the cost
// alone where even that would not fit.
void ExplainObjectiveAfterShift(Console& con, bool help, std::uint32_t table, std::int64_t before,
                                std::int32_t theta, std::int32_t estimate) {
    FormulaText step;
    WriteObjectiveAfterShift(step, table, before, theta, estimate, FormulaForm::Short);
    FormulaText value;
    WriteObjectiveValue(value, table, before + theta * Widen(estimate));
    Explain(con, help, step, &value);
}

void ExplainPotential(Console& con, bool help, const Problem& p, const PotentialStep& step) {
    const bool row = step.line == Line::Row;
    const std::int32_t cost = p.C[step.row][step.col];
    const std::int32_t known = row ? p.betta[step.col] : p.alfa[step.row];
    const std::int32_t found = row ? p.alfa[step.row] : p.betta[step.col];
    FormulaText full;
    WritePotential(full, step, cost, known, found);
    FormulaText brief;
    WritePotential(brief, step, cost, known, found, FormulaForm::Short);
    Explain(con, help, full, &brief);
}

void ExplainEstimate(Console& con, bool help, const Problem& p, int row, int col,
                     std::int32_t estimate) {
    FormulaText formula;
    WriteEstimate(formula, row, col, p.C[row][col], p.alfa[row], p.betta[col], estimate);
    Explain(con, help, formula);
}

void ExplainEnteringCell(Console& con, bool help, const Entering& entering) {
    FormulaText formula;
    WriteEntering(formula, entering);
    Explain(con, help, formula);
}

void ExplainOptimal(Console& con, bool help) {
    FormulaText formula;
    formula << "T - Sheshim tiimdi";
    Explain(con, help, formula);
}

void ExplainCorner(Console& con, bool help, bool plus, CellPlace cell) {
    FormulaText formula;
    formula << MarkOf(plus) << " = " << CellName{cell.row, cell.col};
    Explain(con, help, formula);
}

void ExplainTheta(Console& con, bool help, const Leaving& leaving) {
    FormulaText formula;
    WriteTheta(formula, leaving);
    Explain(con, help, formula);
}

void ExplainLeaving(Console& con, bool help, const Matrix& X, const Cycle& cycle,
                    const Leaving& leaving) {
    FormulaText tie;
    WriteLeavingTie(tie, X, cycle, leaving);
    FormulaText brief;
    WriteLeaving(brief, X, cycle, leaving, FormulaForm::Short);
    Explain(con, help, tie, &brief);
}

void WriteAnyKey(Console& con) {
    const int x = con.screen.CursorColumn();
    const int y = con.screen.CursorRow();
    WriteAt(con, place::PracticeWaitColumn, place::MessageRow, "(any key)", colour::Pause);
    con.screen.MoveTo(x, y);
}

void WriteScore(Console& con, const Score& score) {
    StartRow(con, colour::Prompt);
    con.screen.WriteText("Upai ");
    con.screen.WriteInteger(score.atFirstTry);
    con.screen.WriteChar(U'+');
    con.screen.WriteInteger(score.afterRetry);
    con.screen.WriteChar(U'/');
    con.screen.WriteInteger(score.answers);
}
