#pragma once

#include <vector>

#include "method_view.h"

// What the method told of each table, for tests to hold it to afterwards:
// the state at the end of the table (its plan with the basic zeros, F and
// the potentials), and the step from it. With Steps false it is told only
// what a view that wants the result is told.
template <bool Steps> class TablesTold {
  public:
    static constexpr bool TellsSteps = Steps;

    struct Table {
        Problem state;
        bool optimal = false;
        CellPlace pivot{}; // at the end, the cell the optimal plan's scan stopped at
        Entering entering{};
        std::vector<CellPlace> cycle; // from the entering cell along its column
        Leaving leaving{};
    };
    std::vector<Table> tables;

    // The balancing, the first plan and what fills the table come before the
    // table's end, where its state is taken whole.
    void BalanceChecked(const Problem&, FictitiousParty) {}
    void FictitiousPartyAdded(Problem&, FictitiousParty) {}
    void PenaltiesFound(const Problem&, const Penalties&) {}
    void Allocated(const Problem&, const Allocation&) {}
    void FirstPlanBuilt(const Problem&) {}
    void TableStarts(const Problem&) {}
    void BasicZeroAdded(const Problem&, int, int) {}
    void ObjectiveFound(const Problem&) {}
    void PotentialFound(const Problem&, const PotentialStep&) {}
    bool TableDone(const Problem& p) {
        tables.emplace_back();
        tables.back().state = p;
        return true;
    }
    // The estimates follow from the state.
    void EstimateFound(const Problem&, int, int, std::int32_t) {}
    void OptimalFound(const Problem& p) {
        tables.back().optimal = true;
        tables.back().pivot = {p.PivotRow, p.PivotCol};
    }
    void EnteringChosen(const Problem&, const Entering& e) { tables.back().entering = e; }
    void CycleFound(const Problem&, const Cycle& cycle) {
        for (int k = 0; k < cycle.count; ++k) {
            tables.back().cycle.push_back(cycle.cells[static_cast<std::size_t>(k)]);
        }
    }
    void LeavingChosen(const Problem&, const Leaving& leaving) { tables.back().leaving = leaving; }
    // The next table's state shows the shift.
    void Shifted(const Problem&) {}
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) { return cells.own; }
};
