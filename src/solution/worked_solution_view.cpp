#include "worked_solution_view.h"

#include "basic_cells.h"
#include "cycle.h"
#include "formula_line.h"
#include "shift.h"
#include "solution_words.h"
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

// SumA = 50 + 20 + 10 = 80, and the same for SumB.
void WorkedSolution::BalanceChecked(const Problem& p, FictitiousParty party) {
    party_ = party;
    {
        FormulaLine line(out_, format_);
        line << "SumA = ";
        for (int i = 1; i <= p.Na; ++i) {
            line << (i > 1 ? " + " : "") << p.A[i];
        }
        line << " = " << p.SumA;
    }
    {
        FormulaLine line(out_, format_);
        line << "SumB = ";
        for (int j = 1; j <= p.Nb; ++j) {
            line << (j > 1 ? " + " : "") << p.B[j];
        }
        line << " = " << p.SumB;
    }
    restA_ = p.A;
    restB_ = p.B;
    if (party == FictitiousParty::None) {
        WriteFirstPlanRule(out_, format_, firstPlan_);
    }
}

// The party added, then the rule of the first plan that comes next.
void WorkedSolution::FictitiousPartyAdded(const Problem& p, FictitiousParty party) {
    WriteFictitiousParty(out_, format_, p, party);
    restA_ = p.A;
    restB_ = p.B;
    WriteFirstPlanRule(out_, format_, firstPlan_);
}

// P(A1) = 3, P(B2) = 1, ...: the lines still open.
void WorkedSolution::PenaltiesFound(const Problem& p, const Penalties& penalties) {
    FormulaLine line(out_, format_);
    std::string_view gap;
    for (int i = 1; i <= p.Na; ++i) {
        if (penalties.row[static_cast<std::size_t>(i)] != Penalties::Closed) {
            line << gap << "P(A" << i << ") = " << penalties.row[static_cast<std::size_t>(i)];
            gap = ", ";
        }
    }
    for (int j = 1; j <= p.Nb; ++j) {
        if (penalties.col[static_cast<std::size_t>(j)] != Penalties::Closed) {
            line << gap << "P(B" << j << ") = " << penalties.col[static_cast<std::size_t>(j)];
            gap = ", ";
        }
    }
}

// X[1,2] = min(50, 40) = 40: what is left of the row's supply and of the
// column's demand.
void WorkedSolution::Allocated(const Problem&, const Allocation& allocation) {
    const int i = allocation.row;
    const int j = allocation.col;
    FormulaLine(out_, format_) << AmountName{i, j} << " = min(" << restA_[i] << ", " << restB_[j]
                               << ") = " << allocation.amount;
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

// The shift follows, and after it the key wait that shows the table.
void WorkedSolution::LeavingChosen(const Problem&, const Leaving& leaving) {
    record_.leaving = leaving;
    tableAtNextWait_ = true;
}

void WorkedSolution::LastWaitComes(MethodEnd end) {
    tableAtNextWait_ = true;
    endAtNextWait_ = end == MethodEnd::Optimal;
}

void WorkedSolution::KeyWait(const ScreenModel& screen) {
    if (!tableAtNextWait_) {
        return;
    }
    tableAtNextWait_ = false;
    WriteTableTitle();
    WriteTableRows(screen, run_.Na, run_.Nb, format_, out_);
    WriteArithmetic();
    if (endAtNextWait_) {
        endAtNextWait_ = false;
        WriteEnd();
    }
}

void WorkedSolution::WriteTitle(std::string_view title) {
    out_.Text(format_ == SolutionFormat::Markdown ? "\n## " : "\n");
    out_.Text(title);
}

// As on the message line of the screen: the number of the table, and at
// the column of the balancing's message that message. A Markdown heading
// has no columns.
void WorkedSolution::WriteTableTitle() {
    WriteTitle("Tablica N");
    out_.Integer(record_.table);
    if (format_ == SolutionFormat::Markdown) {
        out_.Text(", ");
    } else {
        const int used = 9 + place::DecimalWidth(record_.table);
        for (int x = used + 1; x < place::BalanceColumn || x == used + 1; ++x) {
            out_.Text(" ");
        }
    }
    out_.Text(BalanceText(party_));
    out_.Text(format_ == SolutionFormat::Markdown ? "\n\n" : "\n");
}

void WorkedSolution::WriteArithmetic() {
    out_.Text("\n");
    if (record_.zeroCount > 0) {
        WriteDegeneratePlan(out_, format_, record_.basicCells, run_.Na, run_.Nb);
    }
    for (int k = 0; k < record_.zeroCount; ++k) {
        const CellPlace zero = record_.zeros[static_cast<std::size_t>(k)];
        FormulaLine(out_, format_) << AmountName{zero.row, zero.col} << " := 0";
    }
    FormulaLine(out_, format_) << "alfa[1] = 0";
    for (int k = 0; k < record_.potentialCount; ++k) {
        WritePotential(record_.potentials[static_cast<std::size_t>(k)]);
    }
    WriteObjective();
    for (int k = 0; k < record_.estimateCount; ++k) {
        const EstimateLine& e = record_.estimates[static_cast<std::size_t>(k)];
        FormulaLine(out_, format_) << CellName{e.row, e.col} << ": " << run_.C[e.row][e.col]
                                   << " - " << Operand{record_.alfa[e.row]} << " - "
                                   << Operand{record_.betta[e.col]} << " = " << e.d;
    }
    if (record_.entered) {
        WriteStep();
    }
}

// betta[j] = C[i,j] - alfa[i] = 1 - 0 = 1, or alfa[i] from betta[j].
void WorkedSolution::WritePotential(const PotentialStep& step) {
    const int i = step.row;
    const int j = step.col;
    FormulaLine line(out_, format_);
    if (step.line == Line::Column) {
        line << "betta[" << j << "] = " << CostName{i, j} << " - alfa[" << i
             << "] = " << run_.C[i][j] << " - " << Operand{record_.alfa[i]} << " = "
             << record_.betta[j];
    } else {
        line << "alfa[" << i << "] = " << CostName{i, j} << " - betta[" << j
             << "] = " << run_.C[i][j] << " - " << Operand{record_.betta[j]} << " = "
             << record_.alfa[i];
    }
}

// F2 = 1*20 + 1*30 + 8*20 + 2*10 = 230, over the cells that carry an amount.
void WorkedSolution::WriteObjective() {
    FormulaLine line(out_, format_);
    line << "F" << record_.table << " = ";
    std::string_view gap;
    for (int i = 1; i <= run_.Na; ++i) {
        for (int j = 1; j <= run_.Nb; ++j) {
            if (record_.X[i][j] > 0) {
                line << gap << run_.C[i][j] << "*" << record_.X[i][j];
                gap = " + ";
            }
        }
    }
    if (!gap.empty()) {
        line << " = ";
    }
    line << record_.F;
}

// The entering cell and its rule, the cycle, Theta and the next objective.
void WorkedSolution::WriteStep() {
    const Entering& e = record_.entering;
    FormulaLine(out_, format_) << "X = " << CellName{e.row, e.col} << ": "
                               << (e.rule == PivotRule::SteepestEstimate ? "min d = "
                                                                         : "first d < 0 = ")
                               << e.estimate;
    WriteCycle(record_.cycle);
    const Leaving& l = record_.leaving;
    WriteThetaMinimum(out_, format_, record_.X, record_.cycle, l.theta);
    WriteLeaving(out_, format_, record_.X, record_.cycle, l);
    const std::int64_t next = record_.F + static_cast<std::int64_t>(l.theta) * e.estimate;
    FormulaLine(out_, format_) << "F" << record_.table + 1 << " = F" << record_.table
                               << " + Theta * estimate = " << Operand{record_.F} << " + "
                               << Operand{l.theta} << " * " << Operand{e.estimate} << " = " << next;
}

// (1,3)+ (3,3)- (3,2)+ (1,2)-
void WorkedSolution::WriteCycle(const Cycle& cycle) {
    FormulaLine line(out_, format_);
    for (int k = 0; k < cycle.count; ++k) {
        const CellPlace cell = cycle.cells[static_cast<std::size_t>(k)];
        line << (k > 0 ? " " : "") << CellName{cell.row, cell.col} << (k % 2 == 0 ? "+" : "-");
    }
}

// "Sheshim tiimdi", the plan and F, and what shows that the plan is
// optimal: no estimate negative, and the potentials give the same total as
// the plan.
void WorkedSolution::WriteEnd() {
    WriteTitle("Sheshim tiimdi");
    out_.Text(format_ == SolutionFormat::Markdown ? "\n\n" : "\n");
    WriteAnswerPlan(out_, format_, run_, record_.X, party_);
    FormulaLine(out_, format_) << "F" << record_.table << " = " << record_.F;
    std::int32_t least = record_.estimates[0].d;
    for (int k = 1; k < record_.estimateCount; ++k) {
        const std::int32_t d = record_.estimates[static_cast<std::size_t>(k)].d;
        least = d < least ? d : least;
    }
    FormulaLine(out_, format_) << "min d = " << least << " >= 0";
    {
        FormulaLine line(out_, format_);
        line << "A*alfa + B*betta = ";
        std::int64_t total = 0;
        for (int i = 1; i <= run_.Na; ++i) {
            line << (i > 1 ? " + " : "") << run_.A[i] << "*" << Operand{record_.alfa[i]};
            total += std::int64_t{run_.A[i]} * record_.alfa[i];
        }
        for (int j = 1; j <= run_.Nb; ++j) {
            line << " + " << run_.B[j] << "*" << Operand{record_.betta[j]};
            total += std::int64_t{run_.B[j]} * record_.betta[j];
        }
        line << " = " << total << " = F" << record_.table;
    }
    for (int k = 0; k < record_.estimateCount; ++k) {
        if (record_.estimates[static_cast<std::size_t>(k)].d == 0) {
            WriteOtherOptimum(record_.estimates[static_cast<std::size_t>(k)]);
        }
    }
    WriteUniqueness(out_, format_, run_, party_);
}

// An empty cell of estimate 0 could enter at no cost: with Theta > 0 its
// cycle leads to another optimal plan, with Theta = 0 only to another basis
// of this one, though a plan may still lie behind that basis (the
// uniqueness after these lines says).
void WorkedSolution::WriteOtherOptimum(const EstimateLine& zero) {
    Problem trial = run_;
    trial.PivotRow = zero.row;
    trial.PivotCol = zero.col;
    if (!FindCycle(trial)) {
        return;
    }
    Cycle cycle;
    WalkCycle(trial, cycle);
    const Leaving leaving = LeavingOf(trial, cycle, PivotRule::SteepestEstimate);
    FormulaLine(out_, format_) << CellName{zero.row, zero.col} << ": d = 0";
    WriteCycle(cycle);
    WriteThetaMinimum(out_, format_, trial.X, cycle, leaving.theta, true);
}
