#include "answer_key_view.h"

#include "basic_cells.h"
#include "formula_line.h"
#include "method_loop.h"
#include "solution_words.h"

namespace {

constexpr SolutionFormat Format = SolutionFormat::Markdown;

} // namespace

void AnswerKeyView::Line(const FormulaText& text) {
    WriteFormulaLine(out_, Format, text);
}

void AnswerKeyView::BalanceChecked(const Problem& p, FictitiousParty party) {
    party_ = party;
    FormulaText blocked;
    WriteBlockedRoutes(blocked, p);
    if (blocked.Size() > 0) {
        Line(blocked);
    }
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

void AnswerKeyView::ObjectiveFound(const Problem& p) {
    if (p.TableNo != 1) {
        return;
    }
    FormulaText cost;
    WriteObjectiveSum(cost, p.TableNo, p, p.X, p.F, FormulaForm::Short);
    Line(cost);
    if (zeroCount_ == 0) {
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

// A step that leaves a basic zero: Theta 0, or another "(-)" cell that
// falls to 0 with the leaving one. The plan is still the one before the
// shift.
void AnswerKeyView::LeavingChosen(const Problem& p, const Leaving& leaving) {
    LeavingTie tie;
    TiedLeavingCells(p.X, cycle_, leaving.theta, tie);
    if (leaving.theta > 0 && tie.count < 2) {
        return;
    }
    FormulaText table;
    table << "Tablica N" << p.TableNo;
    Line(table);
    WriteThetaAndLeaving(out_, Format, p.X, cycle_, leaving);
}

void AnswerKeyView::OptimalFound(const Problem& p) {
    FormulaText end;
    end << "Tablica N" << p.TableNo << ": Sheshim tiimdi";
    Line(end);
    WriteAnswerPlan(out_, Format, p, p.X, party_);
    FormulaText cost;
    WriteObjectiveSum(cost, p.TableNo, p, p.X, p.F, FormulaForm::Short);
    Line(cost);
    WriteUniqueness(out_, Format, p, party_);
}

void WriteAnswersOf(const Problem& entered, FirstPlanRule rule, OutputBuffer& out) {
    Problem p = entered;
    AnswerKeyView view(out, rule);
    MethodOptions options;
    options.firstPlan = rule;
    RunMethod(p, view, options);
}
