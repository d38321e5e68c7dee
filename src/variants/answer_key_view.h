#pragma once

#include <array>
#include <cstdint>

#include "balance.h"
#include "cycle.h"
#include "first_plan.h"
#include "method_view.h"
#include "notation.h"
#include "output_buffer.h"
#include "problem.h"
#include "shift.h"
#include "solution_format.h"

// The answers of one variant, written as the method's one loop runs it, in
// the worked solution's lines: the party that balancing adds to an open
// problem, the rule of the first plan, a degenerate first plan with its
// basic zeros, a line for each table with its cost and its step (the
// entering cell and its estimate, Theta, the cell that leaves), so that a
// student's every table can be checked, then the number of the optimal
// table, the optimal plan as the answer gives it (the real routes, then the
// fictitious party's amounts) and its cost, and whether it is the only
// optimal plan, with another one when it is not. As Markdown list items or
// lines of a page, as in the worked solution.
class AnswerKeyView {
  public:
    // The leaving cell's words need the step's cycle.
    static constexpr bool TellsSteps = true;

    AnswerKeyView(OutputBuffer& out, FirstPlanRule rule, SolutionFormat format)
        : out_(out), rule_(rule), format_(format) {}

    // The blocked routes, when there are any, open the key.
    void BalanceChecked(const Problem& p, FictitiousParty party);
    void FictitiousPartyAdded(Problem& p, FictitiousParty party);
    // The key gives the first plan's cost, not how it was built.
    void PenaltiesFound(const Problem&, const Penalties&) {}
    void Allocated(const Problem&, const Allocation&) {}
    void FirstPlanBuilt(const Problem& p);
    // Each table's cost, the first table's basic zeros, and each step.
    void TableStarts(const Problem&) {}
    void BasicZeroAdded(const Problem& p, int row, int col);
    void ObjectiveFound(const Problem& p);
    void PotentialFound(const Problem&, const PotentialStep&) {}
    bool TableDone(const Problem&) { return true; }
    void EstimateFound(const Problem&, int, int, std::int32_t) {}
    void OptimalFound(const Problem& p);
    // The step's line is written once its leaving cell is known.
    void EnteringChosen(const Problem&, const Entering& entering) { entering_ = entering; }
    void CycleFound(const Problem&, const Cycle& cycle) { cycle_ = cycle; }
    void LeavingChosen(const Problem& p, const Leaving& leaving);
    void Shifted(const Problem&) {}
    // The answer key is that of the program's own run.
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) { return cells.own; }

  private:
    void Line(const FormulaText& text);

    OutputBuffer& out_;
    FirstPlanRule rule_;
    SolutionFormat format_;
    FictitiousParty party_ = FictitiousParty::None;
    int firstPlanCells_ = 0;
    // The first table's basic zeros, told before its cost.
    int zeroCount_ = 0;
    std::array<CellPlace, MaxLines> zeros_{};
    std::int64_t objective_ = 0; // the cost of the table in progress
    Entering entering_{};
    Cycle cycle_{};
};

static_assert(MethodView<AnswerKeyView>);

// The run of the entered problem with the first plan by rule, its answers
// written to out in format (Markdown list items or lines of a page).
void WriteAnswersOf(const Problem& entered, FirstPlanRule rule, SolutionFormat format,
                    OutputBuffer& out);
