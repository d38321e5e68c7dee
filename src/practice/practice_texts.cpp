#include "practice_texts.h"

#include "first_plan_names.h"
#include "output.h"
#include "table_geometry.h"

namespace {

// Row 1 cleared from the practice column, the cursor there in the colour.
void StartRow(Console& con, std::uint8_t colour) {
    con.screen.MoveTo(place::PracticeColumn, place::MessageRow);
    con.screen.ClearToEndOfRow();
    con.screen.SetColour(colour);
}

// A value inside a formula: a negative one in parentheses, so that
// "5 - (-3)" is not read as a double minus.
void WriteOperand(Console& con, std::int64_t value) {
    if (value < 0) {
        con.screen.WriteChar(U'(');
        con.screen.WriteInteger(value);
        con.screen.WriteChar(U')');
    } else {
        con.screen.WriteInteger(value);
    }
}

// "(1,3)" for a cell, "[3,2]" for the indices of C or X.
void WritePair(Console& con, char32_t open, int row, int col, char32_t close) {
    con.screen.WriteChar(open);
    con.screen.WriteInteger(row);
    con.screen.WriteChar(U',');
    con.screen.WriteInteger(col);
    con.screen.WriteChar(close);
}

void WriteCell(Console& con, int row, int col) {
    WritePair(con, U'(', row, col, U')');
}

void WriteIndices(Console& con, int row, int col) {
    WritePair(con, U'[', row, col, U']');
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
const char* ReasonOf(FirstPlanRule rule) {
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
    case Asked::PlanAmount:
        con.screen.WriteChar(U'X');
        WriteIndices(con, q.cell.row, q.cell.col);
        con.screen.WriteText(" = ");
        break;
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
    WriteVerdictText(con, verdict, 0);
}

void BeginExplanation(Console& con, bool help) {
    StartRow(con, colour::Given);
    if (help) {
        con.screen.WriteText("Komek  ");
    }
}

void ExplainFictitious(Console& con, const Problem& p, FictitiousParty party) {
    const bool supplier = party == FictitiousParty::Supplier;
    WriteFictitiousName(con, party, supplier ? p.Na : p.Nb);
    con.screen.WriteText(supplier ? " = SumB - SumA = " : " = SumA - SumB = ");
    con.screen.WriteInteger(supplier ? p.SumB : p.SumA);
    con.screen.WriteText(" - ");
    con.screen.WriteInteger(supplier ? p.SumA : p.SumB);
    con.screen.WriteText(" = ");
    con.screen.WriteInteger(supplier ? p.A[p.Na] : p.B[p.Nb]);
}

void ExplainPlanCell(Console& con, FirstPlanRule rule, CellPlace cell) {
    con.screen.WriteText("X = ");
    WriteCell(con, cell.row, cell.col);
    con.screen.WriteText(": ");
    con.screen.WriteText(ReasonOf(rule));
}

void ExplainPlanAmount(Console& con, CellPlace cell, std::int32_t rowLeft, std::int32_t colLeft) {
    con.screen.WriteChar(U'X');
    WriteIndices(con, cell.row, cell.col);
    con.screen.WriteText(" = min(");
    con.screen.WriteInteger(rowLeft);
    con.screen.WriteText(", ");
    con.screen.WriteInteger(colLeft);
    con.screen.WriteText(") = ");
    con.screen.WriteInteger(rowLeft < colLeft ? rowLeft : colLeft);
}

void ExplainObjective(Console& con, std::uint32_t table, std::int64_t objective) {
    con.screen.WriteChar(U'F');
    con.screen.WriteInteger(table);
    con.screen.WriteText(" = ");
    con.screen.WriteInteger(objective);
}

// alfa[i] = C[i,j] - betta[j], or betta[j] = C[i,j] - alfa[i]: the
// potential from the basic cell that reached it first.
void ExplainPotential(Console& con, const Problem& p, const PotentialStep& step) {
    const bool row = step.line == Line::Row;
    const Line other = row ? Line::Column : Line::Row;
    const int index = row ? step.row : step.col;
    const int otherIndex = row ? step.col : step.row;
    const std::int32_t known = row ? p.betta[step.col] : p.alfa[step.row];
    const std::int32_t found = row ? p.alfa[step.row] : p.betta[step.col];
    WritePotentialName(con, step.line, index);
    con.screen.WriteText(" = C");
    WriteIndices(con, step.row, step.col);
    con.screen.WriteText(" - ");
    WritePotentialName(con, other, otherIndex);
    con.screen.WriteText(" = ");
    WriteOperand(con, p.C[step.row][step.col]);
    con.screen.WriteText(" - ");
    WriteOperand(con, known);
    con.screen.WriteText(" = ");
    con.screen.WriteInteger(found);
}

void ExplainEstimate(Console& con, const Problem& p, int row, int col, std::int32_t estimate) {
    WriteCell(con, row, col);
    con.screen.WriteText(" = ");
    WriteOperand(con, p.C[row][col]);
    con.screen.WriteText(" - ");
    WriteOperand(con, p.alfa[row]);
    con.screen.WriteText(" - ");
    WriteOperand(con, p.betta[col]);
    con.screen.WriteText(" = ");
    con.screen.WriteInteger(estimate);
}

void ExplainEnteringCell(Console& con, CellPlace cell) {
    con.screen.WriteText("X = ");
    WriteCell(con, cell.row, cell.col);
}

void ExplainOptimal(Console& con) {
    con.screen.WriteText("T - Sheshim tiimdi");
}

void ExplainCorner(Console& con, bool plus, CellPlace cell) {
    con.screen.WriteText(MarkOf(plus));
    con.screen.WriteText(" = ");
    WriteCell(con, cell.row, cell.col);
}

void ExplainTheta(Console& con, const Leaving& leaving) {
    con.screen.WriteText("Theta = X");
    WriteIndices(con, leaving.row, leaving.col);
    con.screen.WriteText(" = ");
    con.screen.WriteInteger(leaving.theta);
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
