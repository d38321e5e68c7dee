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

// The answers of one variant, written as the method's one loop runs it, in
// the worked solution's lines: the party that balancing adds to an open
// problem, the rule of the first plan and its cost F1,
// a degenerate first plan with its basic zeros, each step that leaves a
// basic zero (Theta 0, or a tie of "(-)" cells) after the number of its
// table, the number of the optimal table, the optimal plan as the answer
// gives it (the real routes, then the fictitious party's amounts) and its
// cost, and whether it is the only optimal plan, with another one when it
// is not. Markdown list items, as in the worked solution.
class AnswerKeyView {
  public:
    // A degenerate step's words need its cycle.
    static constexpr bool TellsSteps = true;

    AnswerKeyView(OutputBuffer& out, FirstPlanRule rule) : out_(out), rule_(rule) {}

    // The blocked routes, when there are any, open the key.
    void BalanceChecked(const Problem& p, FictitiousParty party);
    void FictitiousPartyAdded(Problem& p, FictitiousParty party);
    // The key gives the first plan's cost, not how it was built.
    void PenaltiesFound(const Problem&, const Penalties&) {}
    void Allocated(const Problem&, const Allocation&) {}
    void FirstPlanBuilt(const Problem& p);
    // Only the first table's cost and basic zeros, and the last table, are
    // answers.
    void TableStarts(const Problem&) {}
    void BasicZeroAdded(const Problem& p, int row, int col);
    void ObjectiveFound(const Problem& p);
    void PotentialFound(const Problem&, const PotentialStep&) {}
    bool TableDone(const Problem&) { return true; }
    void EstimateFound(const Problem&, int, int, std::int32_t) {}
    void OptimalFound(const Problem& p);
    // A step is an answer only when it leaves a basic zero, and that shows
    // once Theta is known.
    void EnteringChosen(const Problem&, const Entering&) {}
    void CycleFound(const Problem&, const Cycle& cycle) { cycle_ = cycle; }
    void LeavingChosen(const Problem& p, const Leaving& leaving);
    void Shifted(const Problem&) {}
    // The answer key is that of the program's own run.
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) { return cells.own; }

  private:
    void Line(const FormulaText& text);

    OutputBuffer& out_;
    FirstPlanRule rule_;
    FictitiousParty party_ = FictitiousParty::None;
    int firstPlanCells_ = 0;
    // The first table's basic zeros, told before its cost.
    int zeroCount_ = 0;
    std::array<CellPlace, MaxLines> zeros_{};
    Cycle cycle_{};
};

static_assert(MethodView<AnswerKeyView>);

// The run of the entered problem with the first plan by rule, its answers
// written to out.
void WriteAnswersOf(const Problem& entered, FirstPlanRule rule, OutputBuffer& out);
