#include "practice_texts.h"

#include <algorithm>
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

const char* MarkOf(bool plus) {
    return plus ? "(+)" : "(-)";
}

// room: the columns the verdict may take before what follows it.
void WriteVerdictText(Console& con, Verdict verdict, int triesLeft, const Mistake& mistake = {},
                      std::size_t room = RowOneRoom) {
    if (verdict == Verdict::None) {
        return;
    }
    if (verdict == Verdict::Right) {
        con.screen.SetColour(colour::Count);
        con.screen.WriteText("Duris  ");
        return;
    }
    FormulaText tail;
    tail << ", tagi " << triesLeft << " ret  ";
    FormulaText wrong;
    WriteMistake(wrong, mistake);
    if (wrong.Size() + tail.Size() > room) {
        wrong = FormulaText{};
        WriteMistake(wrong, mistake, FormulaForm::Short);
    }
    if (wrong.Size() == 0 || wrong.Size() + tail.Size() > room) {
        wrong = FormulaText{};
        wrong << "Kate";
    }
    wrong << tail.View();
    con.screen.SetColour(colour::Warning);
    con.screen.WriteText(wrong.View());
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
    case FirstPlanRule::RowMaximum:
        return "zhol maksimumi";
    case FirstPlanRule::LargestProfit:
        return "en ulken paida";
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

// The question as row 1 shows it after the verdict, with the program's own
// cell before it where that is named; mark is the offset of its "?".
void QuestionText(FormulaText& text, std::size_t& mark, const CellPlace* programsCell,
                  const Question& q) {
    if (programsCell != nullptr) {
        text << "X = " << CellName{programsCell->row, programsCell->col} << "  ";
    }
    std::string_view after;
    switch (q.asked) {
    case Asked::Fictitious:
        text << (q.party == FictitiousParty::Supplier ? "A[" : "B[") << q.number << "] = ";
        break;
    case Asked::PlanCell:
        text << "X = ";
        after = FirstPlanRuleName(q.rule);
        break;
    case Asked::PlanAmount:
        text << AmountName{q.cell.row, q.cell.col} << " = ";
        break;
    case Asked::Objective:
        text << "F" << q.number << " = ";
        break;
    case Asked::Alfa:
    case Asked::Betta:
        text << (q.asked == Asked::Alfa ? "alfa[" : "betta[") << q.number << "] = ";
        break;
    case Asked::Estimate:
        text << CellName{q.cell.row, q.cell.col} << " = ";
        break;
    case Asked::EnteringCell:
        text << "X = ";
        after = "T - Sheshim tiimdi";
        break;
    case Asked::PlusCorner:
    case Asked::MinusCorner:
        text << MarkOf(q.asked == Asked::PlusCorner) << " ";
        break;
    case Asked::Theta:
        text << "Theta = ";
        break;
    case Asked::LeavingCell:
        text << "Shigatin torkoz ";
        break;
    }
    mark = text.Size();
    text << "?";
    if (!after.empty()) {
        text << "  " << after;
    }
}

} // namespace

int WriteQuestion(Console& con, Verdict verdict, int triesLeft, const CellPlace* programsCell,
                  const Question& q, const Mistake& mistake) {
    FormulaText question;
    std::size_t mark = 0;
    QuestionText(question, mark, programsCell, q);
    // The verdict leaves the question and an answer typed at its "?" room
    // on row 1: a mistake's name takes its short form, or "Kate", where its
    // full one would not.
    const std::size_t width =
        std::max(question.Size(), mark + std::max<std::size_t>(q.answerWidth, 1));
    StartRow(con, colour::Prompt);
    WriteVerdictText(con, verdict, triesLeft, mistake, RowOneRoom - std::min(width, RowOneRoom));
    const int column = con.screen.CursorColumn();
    con.screen.SetColour(colour::Prompt);
    con.screen.WriteText(question.View());
    return column + static_cast<int>(mark);
}

void WriteMistake(FormulaText& text, const Mistake& m, FormulaForm form) {
    const CellName cell{m.cell.row, m.cell.col};
    if (form == FormulaForm::Short) {
        // Only the entering cell's value can be too wide; every other name
        // has no shorter form than "Kate".
        if (m.kind == MistakeKind::EnteringNotSmallest) {
            text << cell << (m.maximise ? " < max d" : " > min d");
        }
        return;
    }
    switch (m.kind) {
    case MistakeKind::None:
        break;
    case MistakeKind::SignTurned:
        text << "Tanbasi kate";
        break;
    case MistakeKind::NotBasic:
        text << cell << " bazistik emes";
        break;
    case MistakeKind::OtherPotentials:
        text << "alfa[" << m.cell.row << "], betta[" << m.cell.col << "] kerek";
        break;
    case MistakeKind::ProductMissing:
        text << AmountName{m.cell.row, m.cell.col} << " kobeitindisi zhok";
        break;
    case MistakeKind::ProductTwice:
        text << AmountName{m.cell.row, m.cell.col} << " eki ret kosilgan";
        break;
    case MistakeKind::PreviousObjective:
        text << "Bul aldingi F";
        break;
    case MistakeKind::EnteringNotNegative:
        text << cell << " = " << MTextOf(m.value) << (m.maximise ? " <= 0" : " >= 0");
        break;
    case MistakeKind::EnteringNotSmallest:
        text << cell << " = " << MTextOf(m.value) << (m.maximise ? " < max d" : " > min d");
        break;
    case MistakeKind::OptimalWithNegative:
        text << (m.maximise ? "max d = " : "min d = ") << MTextOf(m.value)
             << (m.maximise ? " > 0" : " < 0");
        break;
    case MistakeKind::CellWhenOptimal:
        text << (m.maximise ? "max d <= 0: T" : "min d >= 0: T");
        break;
    case MistakeKind::EmptyCorner:
        text << cell << " bos torkoz";
        break;
    case MistakeKind::CornerOffLine:
        text << "Cikl zhol men baganda kezektesip zhuredi";
        break;
    case MistakeKind::ThetaFromPlus:
        text << "Theta (-) torkozderden alinadi";
        break;
    case MistakeKind::ThetaLargest:
        text << "Theta en kishi man";
        break;
    case MistakeKind::AmountNotSmaller:
        WriteSmallerLeft(text, m.cell.row, m.cell.col, m.rowLeft, m.colLeft);
        break;
    }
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

void ExplainEnteringCell(Console& con, bool help, const Entering& entering, bool maximise) {
    FormulaText formula;
    WriteEntering(formula, entering, maximise);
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
