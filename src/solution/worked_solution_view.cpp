#include "worked_solution_view.h"

#include "basic_cells.h"
#include "blocked_routes.h"
#include "cycle.h"
#include "formula_line.h"
#include "html_page.h"
#include "notation.h"
#include "other_optimum.h"
#include "other_optimum_steps.h"
#include "sense.h"
#include "shift.h"
#include "solution_words.h"
#include "table.h"
#include "table_geometry.h"
#include "table_rows.h"

namespace {

std::string_view BalanceText(FictitiousParty party) {
    return party == FictitiousParty::None ? "Tuik esep" : "Ashik esep";
}

} // namespace

WorkedSolution::WorkedSolution(const Problem& run, SolutionFormat format, OutputBuffer& out,
                               FirstPlanRule firstPlan)
    : run_(run), format_(format), out_(out), firstPlan_(firstPlan) {}

void WorkedSolution::Start(std::string_view name, bool section) {
    section_ = section;
    if (format_ != SolutionFormat::Html) {
        return;
    }
    if (section) {
        WriteHtmlSectionStart(out_, name, true);
    } else {
        WriteHtmlStart(out_, name);
    }
}

void WorkedSolution::Finish() {
    if (format_ != SolutionFormat::Html) {
        return;
    }
    if (section_) {
        WriteHtmlSectionEnd(out_, true);
    } else {
        WriteHtmlEnd(out_);
    }
}

// A title and its table, or the end's title and its lines, stay on one
// printed sheet.
void WorkedSolution::EndKeep() {
    if (format_ == SolutionFormat::Html) {
        WriteHtmlKeepEnd(out_);
    }
}

void WorkedSolution::WriteFormula(const FormulaText& formula) {
    WriteFormulaLine(out_, format_, formula);
}

// Bastapki zhospar: zhol minimumi adisi, before the first plan's cells.
void WorkedSolution::WriteRule() {
    FormulaText rule;
    WriteFirstPlanRule(rule, firstPlan_);
    WriteFormula(rule);
}

void WorkedSolution::BalanceChecked(const Problem& p, FictitiousParty party) {
    party_ = party;
    if (p.Maximise) {
        FormulaText task;
        WriteMaximumTask(task);
        WriteFormula(task);
    }
    WriteBlockedRoutesLine(out_, format_, p);
    FormulaText sumA;
    WriteSum(sumA, "SumA", p.A, p.Na, p.SumA);
    WriteFormula(sumA);
    FormulaText sumB;
    WriteSum(sumB, "SumB", p.B, p.Nb, p.SumB);
    WriteFormula(sumB);
    restA_ = p.A;
    restB_ = p.B;
    if (party == FictitiousParty::None) {
        WriteRule();
    }
}

// The party added, then the rule of the first plan that comes next.
void WorkedSolution::FictitiousPartyAdded(Problem& p, FictitiousParty party) {
    const bool consumer = party == FictitiousParty::Consumer;
    FormulaText amount;
    WriteFictitiousParty(amount, party, consumer ? p.Nb : p.Na, p.SumA, p.SumB,
                         consumer ? p.B[p.Nb] : p.A[p.Na]);
    WriteFormula(amount);
    restA_ = p.A;
    restB_ = p.B;
    WriteRule();
}

void WorkedSolution::PenaltiesFound(const Problem& p, const Penalties& penalties) {
    FormulaText line;
    WritePenalties(line, penalties, p.Na, p.Nb);
    WriteFormula(line);
}

void WorkedSolution::Allocated(const Problem&, const Allocation& allocation) {
    const int i = allocation.row;
    const int j = allocation.col;
    FormulaText line;
    WriteAllocation(line, i, j, restA_[i], restB_[j], allocation.amount);
    WriteFormula(line);
    restA_[i] -= allocation.amount;
    restB_[j] -= allocation.amount;
}

void WorkedSolution::TableStarts(const Problem& p) {
    record_ = TableRecord{};
    record_.table = p.TableNo;
    record_.basicCells = static_cast<std::uint8_t>(CountBasicCells(p));
}

void WorkedSolution::BasicZeroAdded(const Problem&, int row, int col) {
    record_.zeros[record_.zeroCount++] = {static_cast<std::uint8_t>(row),
                                          static_cast<std::uint8_t>(col)};
}

void WorkedSolution::ObjectiveFound(const Problem& p) {
    record_.X = p.X;
    record_.F = p.F;
}

void WorkedSolution::PotentialFound(const Problem&, const PotentialStep& step) {
    record_.potentials[record_.potentialCount++] = step;
}

bool WorkedSolution::TableDone(const Problem& p) {
    record_.alfa = p.alfa;
    record_.betta = p.betta;
    return !out_.Failed();
}

void WorkedSolution::EstimateFound(const Problem&, int row, int col, std::int32_t estimate) {
    record_.estimates[record_.estimateCount++] = {static_cast<std::uint8_t>(row),
                                                  static_cast<std::uint8_t>(col), estimate};
}

void WorkedSolution::EnteringChosen(const Problem&, const Entering& entering) {
    record_.entered = true;
    record_.entering = entering;
}

void WorkedSolution::CycleFound(const Problem&, const Cycle& cycle) {
    record_.cycle = cycle;
}

void WorkedSolution::OptimalFound(const Problem&) {
    record_.optimal = true;
}

void WorkedSolution::LeavingChosen(const Problem&, const Leaving& leaving) {
    record_.leaving = leaving;
}

void WorkedSolution::Paused(Pause pause, const ScreenModel& screen) {
    if (pause == Pause::Potentials) {
        return; // the table is written once its step is known
    }
    const bool end = pause == Pause::End;
    WriteTableTitle();
    WriteTable(screen, !end);
    EndKeep();
    WriteArithmetic();
    if (end && record_.optimal) {
        WriteEnd();
    }
}

// As text the screen's rows; as Markdown and HTML the values of the table,
// whole.
void WorkedSolution::WriteTable(const ScreenModel& screen, bool showsStep) {
    switch (format_) {
    case SolutionFormat::Text:
        WriteTextTable(screen, run_.Na, run_.Nb, out_);
        break;
    case SolutionFormat::Markdown:
        WriteMarkdownTable(run_, record_, showsStep, out_);
        break;
    case SolutionFormat::Html:
        WriteHtmlTable(run_, record_, showsStep, out_);
        break;
    }
}

// A title after a blank line, a Markdown heading, or the heading of a part
// of the page that starts there.
void WorkedSolution::WriteTitle(Role role, std::string_view title) {
    switch (format_) {
    case SolutionFormat::Text:
        out_.Text("\n");
        out_.Text(title);
        break;
    case SolutionFormat::Markdown:
        out_.Text("\n## ");
        out_.Text(title);
        break;
    case SolutionFormat::Html:
        WriteHtmlTitleStart(out_);
        WriteHtmlSpan(out_, role, title);
        break;
    }
}

void WorkedSolution::EndTitle() {
    switch (format_) {
    case SolutionFormat::Text:
        out_.Text("\n");
        break;
    case SolutionFormat::Markdown:
        out_.Text("\n\n");
        break;
    case SolutionFormat::Html:
        WriteHtmlTitleEnd(out_);
        break;
    }
}

// As on the message line of the screen: the number of the table, and at
// the column of the balancing's message that message. A heading has no
// columns.
void WorkedSolution::WriteTableTitle() {
    FormulaText title;
    title << TableTitle << std::int64_t{record_.table};
    WriteTitle(Role::Title, title.View());
    switch (format_) {
    case SolutionFormat::Text: {
        const int used = static_cast<int>(title.Size());
        for (int x = used + 1; x < place::BalanceColumn || x == used + 1; ++x) {
            out_.Text(" ");
        }
        out_.Text(BalanceText(party_));
        break;
    }
    case SolutionFormat::Markdown:
        out_.Text(", ");
        out_.Text(BalanceText(party_));
        break;
    case SolutionFormat::Html:
        out_.Text(" ");
        WriteHtmlSpan(out_, Role::Message, BalanceText(party_));
        break;
    }
    EndTitle();
}

// True once for each kind: a student reads what a step means where it
// first comes, and the formulas alone after that.
bool WorkedSolution::Opens(Opening kind) {
    const auto bit = static_cast<std::uint8_t>(kind);
    const bool first = (opened_ & bit) == 0;
    opened_ = static_cast<std::uint8_t>(opened_ | bit);
    return first;
}

void WorkedSolution::WriteArithmetic() {
    out_.Text("\n");
    if (record_.zeroCount > 0) {
        FormulaText count;
        WriteDegeneratePlan(count, record_.basicCells, run_.Na, run_.Nb);
        WriteFormula(count);
    }
    for (int k = 0; k < record_.zeroCount; ++k) {
        const CellPlace zero = record_.zeros[static_cast<std::size_t>(k)];
        FormulaText line;
        WriteBasicZero(line, zero.row, zero.col);
        WriteFormula(line);
    }
    if (Opens(Opening::Potentials)) {
        FormulaText opening;
        WritePotentialsRule(opening);
        WriteFormula(opening);
    }
    FormulaText first;
    WriteFirstPotential(first);
    WriteFormula(first);
    for (int k = 0; k < record_.potentialCount; ++k) {
        const PotentialStep& step = record_.potentials[static_cast<std::size_t>(k)];
        const bool row = step.line == Line::Row;
        FormulaText line;
        WritePotential(line, step, run_.C[step.row][step.col],
                       row ? record_.betta[step.col] : record_.alfa[step.row],
                       row ? record_.alfa[step.row] : record_.betta[step.col]);
        WriteFormula(line);
    }
    FormulaText objective;
    WriteObjectiveSum(objective, record_.table, run_, record_.X, record_.F, FormulaForm::Full);
    WriteFormula(objective);
    if (record_.estimateCount > 0 && Opens(Opening::Estimates)) {
        FormulaText opening;
        WriteEstimatesRule(opening);
        WriteFormula(opening);
    }
    for (int k = 0; k < record_.estimateCount; ++k) {
        const TableRecord::EstimateLine& e = record_.estimates[static_cast<std::size_t>(k)];
        FormulaText line;
        WriteEstimate(line, e.row, e.col, run_.C[e.row][e.col], record_.alfa[e.row],
                      record_.betta[e.col], e.d);
        WriteFormula(line);
    }
    if (record_.optimal && Opens(Opening::Optimal)) {
        Problem shown = run_;
        shown.X = record_.X;
        FormulaText verdict;
        WriteOptimalRule(verdict, BlockedRouteNeeded(shown), shown.Maximise);
        WriteFormula(verdict);
    }
    if (record_.entered) {
        WriteStep();
    }
}

// The entering cell and its rule, the cycle, Theta and the next objective.
void WorkedSolution::WriteStep() {
    const bool guard = record_.entering.rule != PivotRule::SteepestEstimate;
    if (Opens(guard ? Opening::GuardEntering : Opening::Entering)) {
        FormulaText opening;
        WriteEnteringRule(opening, record_.entering, run_.Maximise);
        WriteFormula(opening);
    }
    FormulaText entering;
    WriteEntering(entering, record_.entering, run_.Maximise);
    WriteFormula(entering);
    if (Opens(Opening::CycleTurns)) {
        FormulaText opening;
        WriteCycleRule(opening, record_.entering.row, record_.entering.col);
        WriteFormula(opening);
    }
    FormulaText cycle;
    WriteCycle(cycle, record_.cycle);
    WriteFormula(cycle);
    if (Opens(Opening::ShiftByTheta)) {
        FormulaText opening;
        WriteShiftRule(opening);
        WriteFormula(opening);
    }
    WriteThetaAndLeaving(out_, format_, record_.X, record_.cycle, record_.leaving);
    FormulaText next;
    WriteObjectiveAfterShift(next, record_.table + 1, record_.F, record_.leaving.theta,
                             record_.entering.estimate, FormulaForm::Full);
    WriteFormula(next);
}

// "Sheshim tiimdi", the plan and F, and what shows that the plan is
// optimal: no estimate negative, and the potentials give the same total as
// the plan. When the optimum still ships on a blocked route, "Zhabik bagit
// kerek" instead, each such route with its amount, and the M part of the
// certificate, which shows that no plan puts less on them; another plan of
// the same cost would need them as much, so nothing is said of one.
void WorkedSolution::WriteEnd() {
    Problem shown = run_;
    shown.X = record_.X;
    const bool needed = BlockedRouteNeeded(shown);
    WriteTitle(Role::End, needed ? "Zhabik bagit kerek" : "Sheshim tiimdi");
    EndTitle();
    WriteAnswerPlan(out_, format_, run_, record_.X, party_);
    for (int i = 1; needed && i <= run_.Na; ++i) {
        for (int j = 1; j <= run_.Nb; ++j) {
            if (IsBlocked(run_.C[i][j]) && record_.X[i][j] > 0) {
                FormulaText route;
                WriteBlockedAmount(route, i, j, record_.X[i][j], run_.C[i][j]);
                WriteFormula(route);
            }
        }
    }
    FormulaText objective;
    WriteObjectiveSum(objective, record_.table, run_, record_.X, record_.F, FormulaForm::Short);
    WriteFormula(objective);
    std::int32_t best = record_.estimates[0].d;
    for (int k = 1; k < record_.estimateCount; ++k) {
        const std::int32_t d = record_.estimates[static_cast<std::size_t>(k)].d;
        best = EstimateRank(run_, d) < EstimateRank(run_, best) ? d : best;
    }
    FormulaText bestLine;
    WriteBestEstimate(bestLine, best, run_.Maximise);
    WriteFormula(bestLine);
    FormulaText certificate;
    WriteCertificate(certificate, run_, record_.alfa, record_.betta, record_.table);
    WriteFormula(certificate);
    if (needed) {
        FormulaText mPart;
        WriteCertificateMPart(mPart, run_, record_.X, record_.alfa, record_.betta);
        WriteFormula(mPart);
        EndKeep();
        return;
    }
    bool freed = false; // some cell of estimate 0 moves Theta > 0 on its own
    for (int k = 0; k < record_.estimateCount; ++k) {
        if (record_.estimates[static_cast<std::size_t>(k)].d == 0) {
            freed = WriteOtherOptimum(record_.estimates[static_cast<std::size_t>(k)]) || freed;
        }
    }
    OtherOptimum other;
    if (!FindOtherOptimum(run_, other)) {
        EndKeep();
        return;
    }
    // Another plan that no cell's own cycle reaches lies behind steps of
    // Theta 0: shown, so that it is derived rather than only stated.
    if (other.largest > 0 && !freed) {
        OtherOptimumSteps steps(run_, format_, out_);
        OtherOptimum reached;
        FindOtherOptimum(run_, reached, steps);
    }
    WriteUniqueness(out_, format_, run_, party_, other);
    EndKeep();
}

// An empty cell of estimate 0 could enter at no cost: with Theta > 0 its
// cycle leads to another optimal plan, with Theta = 0 only to another basis
// of this one, though a plan may still lie behind that basis (the steps
// and the uniqueness after these lines say). True for Theta > 0.
bool WorkedSolution::WriteOtherOptimum(const TableRecord::EstimateLine& zero) {
    Problem trial = run_;
    trial.PivotRow = zero.row;
    trial.PivotCol = zero.col;
    if (!FindCycle(trial)) {
        return false;
    }
    Cycle cycle;
    WalkCycle(trial, cycle);
    const Leaving leaving = LeavingOf(trial, cycle, PivotRule::SteepestEstimate);
    FormulaText cell;
    WriteZeroEstimate(cell, zero.row, zero.col);
    WriteFormula(cell);
    FormulaText cycleLine;
    WriteCycle(cycleLine, cycle);
    WriteFormula(cycleLine);
    FormulaText theta;
    WriteOtherTheta(theta, trial.X, cycle, leaving);
    WriteFormula(theta);
    return leaving.theta > 0;
}
