#include "answer_key_view.h"

#include "basic_cells.h"
#include "formula_line.h"
#include "method_loop.h"
#include "solution_words.h"

void AnswerKeyView::Line(const FormulaText& text) {
    WriteFormulaLine(out_, format_, text);
}

void AnswerKeyView::BalanceChecked(const Problem& p, FictitiousParty party) {
    party_ = party;
    WriteBlockedRoutesLine(out_, format_, p);
}

void AnswerKeyView::FictitiousPartyAdded(Problem& p, FictitiousParty party) {
    FormulaText added;
    const bool consumer = party == FictitiousParty::Consumer;
    WriteFictitiousParty(added, party, consumer ? p.Nb : p.Na, p.SumA, p.SumB,
                         consumer ? p.B[p.Nb] : p.A[p.Na]);
    Line(added);
}

void AnswerKeyView::FirstPlanBuilt(const Problem& p) {
    firstPlanCells_ = CountBasicCells(p);
    FormulaText rule;
    WriteFirstPlanRule(rule, rule_);
    Line(rule);
}

void AnswerKeyView::BasicZeroAdded(const Problem&, int row, int col) {
    zeros_[static_cast<std::size_t>(zeroCount_++)] = {static_cast<std::uint8_t>(row),
                                                      static_cast<std::uint8_t>(col)};
}

// The first table's basic zeros come before the line of that table.
void AnswerKeyView::ObjectiveFound(const Problem& p) {
    objective_ = p.F;
    if (p.TableNo != 1 || zeroCount_ == 0) {
        return;
    }
    FormulaText degenerate;
    WriteDegeneratePlan(degenerate, firstPlanCells_, p.Na, p.Nb);
    Line(degenerate);
    for (int k = 0; k < zeroCount_; ++k) {
        const CellPlace zero = zeros_[static_cast<std::size_t>(k)];
        FormulaText line;
        WriteBasicZero(line, zero.row, zero.col);
        Line(line);
    }
}

// The plan is still the one before the shift, so that a tie of "(-)"
// cells is named as the worked solution names it.
void AnswerKeyView::LeavingChosen(const Problem& p, const Leaving& leaving) {
    FormulaText line;
    WriteTableAnswer(line, p.TableNo, objective_, entering_, p.X, cycle_, leaving);
    Line(line);
}

void AnswerKeyView::OptimalFound(const Problem& p) {
    FormulaText end;
    end << "Tablica N" << p.TableNo << ": Sheshim tiimdi";
    Line(end);
    WriteAnswerPlan(out_, format_, p, p.X, party_);
    FormulaText cost;
    WriteObjectiveSum(cost, p.TableNo, p, p.X, p.F, FormulaForm::Short);
    Line(cost);
    WriteUniqueness(out_, format_, p, party_);
}

void WriteAnswersOf(const Problem& entered, FirstPlanRule rule, SolutionFormat format,
                    OutputBuffer& out) {
    Problem p = entered;
    AnswerKeyView view(out, rule, format);
    MethodOptions options;
    options.firstPlan = rule;
    RunMethod(p, view, options);
}
