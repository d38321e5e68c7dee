#pragma once

#include <cstdint>

#include "method_view.h"

// Two views of one run of the method: each call goes to first, then to
// second. A view that waits for a key within a call (the screen's) goes
// second, so that the other already knows the step the wait shows.
template <MethodView First, MethodView Second> class PairedView {
  public:
    static constexpr bool TellsSteps = First::TellsSteps || Second::TellsSteps;

    PairedView(First& first, Second& second) : first_(first), second_(second) {}

    void BalanceChecked(const Problem& p, FictitiousParty party) {
        first_.BalanceChecked(p, party);
        second_.BalanceChecked(p, party);
    }
    void FictitiousPartyAdded(Problem& p, FictitiousParty party) {
        first_.FictitiousPartyAdded(p, party);
        second_.FictitiousPartyAdded(p, party);
    }
    void PenaltiesFound(const Problem& p, const Penalties& penalties) {
        first_.PenaltiesFound(p, penalties);
        second_.PenaltiesFound(p, penalties);
    }
    void Allocated(const Problem& p, const Allocation& allocation) {
        first_.Allocated(p, allocation);
        second_.Allocated(p, allocation);
    }
    void FirstPlanBuilt(const Problem& p) {
        first_.FirstPlanBuilt(p);
        second_.FirstPlanBuilt(p);
    }
    void TableStarts(const Problem& p) {
        first_.TableStarts(p);
        second_.TableStarts(p);
    }
    void BasicZeroAdded(const Problem& p, int row, int col) {
        first_.BasicZeroAdded(p, row, col);
        second_.BasicZeroAdded(p, row, col);
    }
    void ObjectiveFound(const Problem& p) {
        first_.ObjectiveFound(p);
        second_.ObjectiveFound(p);
    }
    void PotentialFound(const Problem& p, const PotentialStep& step) {
        first_.PotentialFound(p, step);
        second_.PotentialFound(p, step);
    }
    // Both are told; the run goes on only if both say so.
    bool TableDone(const Problem& p) {
        const bool first = first_.TableDone(p);
        const bool second = second_.TableDone(p);
        return first && second;
    }
    void EstimateFound(const Problem& p, int row, int col, std::int32_t estimate) {
        first_.EstimateFound(p, row, col, estimate);
        second_.EstimateFound(p, row, col, estimate);
    }
    void OptimalFound(const Problem& p) {
        first_.OptimalFound(p);
        second_.OptimalFound(p);
    }
    void EnteringChosen(const Problem& p, const Entering& entering) {
        first_.EnteringChosen(p, entering);
        second_.EnteringChosen(p, entering);
    }
    void CycleFound(const Problem& p, const Cycle& cycle) {
        first_.CycleFound(p, cycle);
        second_.CycleFound(p, cycle);
    }
    void LeavingChosen(const Problem& p, const Leaving& leaving) {
        first_.LeavingChosen(p, leaving);
        second_.LeavingChosen(p, leaving);
    }
    void Shifted(const Problem& p) {
        first_.Shifted(p);
        second_.Shifted(p);
    }
    // The first view chooses; the second hears the cell chosen from the
    // call that follows.
    CellPlace ChooseCell(const Problem& p, const EqualCells& cells) {
        return first_.ChooseCell(p, cells);
    }

  private:
    First& first_;
    Second& second_;
};
