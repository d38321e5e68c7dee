#pragma once

#include <cstdint>

#include "method_view.h"
#include "output_buffer.h"
#include "problem.h"
#include "solution_format.h"

// The steps from the optimal table to another optimal plan, as the method
// takes them when it looks for one (other_optimum.h), written as the worked
// solution writes a step: the entering cell with its estimate on the
// problem's own costs (0: the cost stays), its cycle, Theta and the cell
// that leaves, and "Theta = 0: azgindalgan kadam" for a step that only
// changes the basis. Where every cell of estimate 0 alone would move Theta
// 0, these steps show how the other plan is reached.
class OtherOptimumSteps {
  public:
    static constexpr bool TellsSteps = true;

    // solved: the optimal table, whose costs and potentials the estimates
    // are written with.
    OtherOptimumSteps(const Problem& solved, SolutionFormat format, OutputBuffer& out)
        : solved_(solved), format_(format), out_(out) {}

    // The run starts at the optimal table: no balancing, no first plan.
    void BalanceChecked(const Problem&, FictitiousParty) {}
    void FictitiousPartyAdded(Problem&, FictitiousParty) {}
    void PenaltiesFound(const Problem&, const Penalties&) {}
    void Allocated(const Problem&, const Allocation&) {}
    void FirstPlanBuilt(const Problem&) {}
    // Its tables are on costs of its own: only the steps are the problem's.
    void TableStarts(const Problem&) {}
    void BasicZeroAdded(const Problem&, int, int) {}
    void ObjectiveFound(const Problem&) {}
    void PotentialFound(const Problem&, const PotentialStep&) {}
    // A write that failed ends the run.
    bool TableDone(const Problem&) { return !out_.Failed(); }
    void EstimateFound(const Problem&, int, int, std::int32_t) {}
    void OptimalFound(const Problem&) {}
    void EnteringChosen(const Problem&, const Entering& entering) { entering_ = entering; }
    void CycleFound(const Problem&, const Cycle& cycle) { cycle_ = cycle; }
    // The step is written once the cell that leaves is known, on the plan
    // before the shift.
    void LeavingChosen(const Problem& p, const Leaving& leaving);
    void Shifted(const Problem&) {}
    // The method's own cells: these steps are the uniqueness decision's.
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) { return cells.own; }

  private:
    const Problem& solved_;
    SolutionFormat format_;
    OutputBuffer& out_;
    Entering entering_{};
    Cycle cycle_{};
};

static_assert(MethodView<OtherOptimumSteps>);
