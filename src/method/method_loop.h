#pragma once

#include <cstdint>

#include "balance.h"
#include "basis_tree.h"
#include "big_m.h"
#include "cycle.h"
#include "cycle_guard.h"
#include "estimates.h"
#include "first_plan.h"
#include "method_view.h"
#include "pivot_rules.h"
#include "plan_cost.h"
#include "potentials.h"
#include "problem.h"
#include "sense.h"
#include "shift.h"

// The method of potentials, once: balancing, the first plan, and table after
// table until no estimate is negative (for the largest profit: positive).
// Each step tells the view what it did (method_view.h); the screen, the
// tests and the benchmarks are views of this one loop.

struct MethodOptions {
    // The guard against plans that come back: on, as the program runs. Off,
    // every step follows rule.
    bool guard = true;
    PivotRule rule = PivotRule::SteepestEstimate;
    // The rule of the first plan: the row minimum, as the program runs
    // unless it is told otherwise.
    FirstPlanRule firstPlan = FirstPlanRule::RowMinimum;
};

enum class MethodEnd : std::uint8_t {
    Optimal, // a table without an estimate that improves it
    Stopped, // the view ended the run
    NoCycle, // the entering cell closed no cycle: a plan the method never builds
};

// Says whether the problem is closed and closes an open one.
template <MethodView View> void BalanceStep(Problem& p, View& view) {
    SumSupplyAndDemand(p);
    const FictitiousParty party = PartyNeeded(p);
    view.BalanceChecked(p, party);
    if (party != FictitiousParty::None) {
        AddFictitiousParty(p);
        view.FictitiousPartyAdded(p, party);
    }
}

// The cell to go on from: the view's answer when it is one of the equal
// cells and they are followed, else the loop's own. A view that does not
// tell steps is not asked.
template <MethodView View>
CellPlace ChosenCell(const Problem& p, View& view, const EqualCells& cells) {
    if constexpr (View::TellsSteps) {
        const CellPlace cell = view.ChooseCell(p, cells);
        if (cells.followed && IsEqualCell(p, cells, cell)) {
            return cell;
        }
    }
    return cells.own;
}

// The first plan built for a view, step by step: each cell of it the view's
// among those the rule ranks equal, each told as it comes.
template <MethodView View> class FirstPlanTeller final : public FirstPlanSteps {
  public:
    FirstPlanTeller(const Problem& p, View& view) : p_(p), view_(view) {}
    void ChosenBy(const Penalties& penalties) override { view_.PenaltiesFound(p_, penalties); }
    CellPlace Choose(const Problem& p, const FirstPlanChoice& choice, CellPlace own) override {
        return ChosenCell(p, view_,
                          EqualCells{TiePlace::FirstPlanCell, own, true, 0, nullptr, &choice});
    }
    void Allocated(const Allocation& allocation) override { view_.Allocated(p_, allocation); }

  private:
    const Problem& p_;
    View& view_;
};

// The first plan by the rule; under Vogel's rule each allocation chosen by
// penalties comes after them.
template <MethodView View> void FirstPlanStep(Problem& p, View& view, FirstPlanRule rule) {
    if constexpr (View::TellsSteps) {
        FirstPlanTeller<View> teller(p, view);
        BuildFirstPlan(p, rule, teller);
    } else {
        BuildFirstPlan(p, rule);
    }
    view.FirstPlanBuilt(p);
}

// The basic zero of cell number zero, when there is one.
template <MethodView View> bool TellBasicZero(const Problem& p, View& view, std::uint8_t zero) {
    if (zero == 0) {
        return false;
    }
    std::uint8_t row = 0;
    std::uint8_t col = 0;
    DecodeCell(p, zero, row, col);
    view.BasicZeroAdded(p, row, col);
    return true;
}

// The potentials; when the plan is degenerate and some cannot be reached,
// one basic zero that joins them. True when it added one.
template <MethodView View> bool PotentialsOrBasicZeroStep(Problem& p, View& view) {
    return TellBasicZero(p, view, DeterminePotentials(p));
}

// Basic zeros until every potential can be determined.
template <MethodView View> void CompleteBasisStep(Problem& p, View& view) {
    while (PotentialsOrBasicZeroStep(p, view)) {
    }
}

// The same in one sweep from the plan's basic cells as bits; sweep holds
// each potential with the cell it came from, each after the one it was
// found from, and each basic zero is keyed as basic too. Returns the number
// of basic zeros.
template <MethodView View>
int CompleteBasisStep(Problem& p, View& view, BasicCells& basic, PotentialRecord& sweep,
                      CellKeys& keys) {
    BasicZeros zeros;
    CompletePlan(p, basic, sweep, zeros);
    for (int k = 0; k < zeros.count; ++k) {
        std::uint8_t row = 0;
        std::uint8_t col = 0;
        DecodeCell(p, zeros.cells[static_cast<std::size_t>(k)], row, col);
        KeyAsBasic(keys, row, col);
        view.BasicZeroAdded(p, row, col);
    }
    return zeros.count;
}

// The potentials of the complete plan, in the order the sweep finds them.
// Completing the plan has computed them already; a view that wants their
// order gets it from one more call, which finds the plan complete.
template <MethodView View> void PotentialsStep(Problem& p, View& view) {
    if constexpr (View::TellsSteps) {
        PotentialRecord record;
        while (DeterminePotentials(p, record) != 0) {
        }
        for (int k = 0; k < record.count; ++k) {
            view.PotentialFound(p, StepOf(record, k));
        }
    }
}

// The first table: its plan completed, its objective and its potentials.
// The sweep that completes the plan gives the basis tree the next tables
// keep (grown false when the plan has more basic cells than a tree, which
// the method never builds), and with it the cells the objective sums.
template <MethodView View>
bool FirstTableStep(Problem& p, View& view, BasisTree& tree, bool& grown) {
    view.TableStarts(p);
    // The keys and the basic cells in one pass over the plan.
    BasicCells basic;
    const int planCells = KeyCells(p, tree.keys, basic);
    PotentialRecord sweep;
    const int zeros = CompleteBasisStep(p, view, basic, sweep, tree.keys);
    grown = GrowTree(p, sweep, planCells + zeros, tree);
    if (grown) {
        RecordObjective(p, sweep);
    } else {
        RecordObjective(p);
    }
    view.ObjectiveFound(p);
    PotentialsStep(p, view);
    return view.TableDone(p);
}

// The estimates and the entering cell (row, col), chosen by the rule;
// returns its estimate, which improves nothing (sense.h) when the plan is
// optimal.
template <MethodView View>
std::int32_t EnteringStep(const Problem& p, View& view, const PivotPolicy& rule, std::uint8_t& row,
                          std::uint8_t& col, const BasisTree* tree = nullptr) {
    if constexpr (View::TellsSteps) {
        for (int i = 1; i <= p.Na; ++i) {
            for (int j = 1; j <= p.Nb; ++j) {
                if (p.X[i][j] == Empty) {
                    view.EstimateFound(p, i, j, EstimateOf(p, i, j));
                }
            }
        }
    }
    const std::int32_t estimate = rule.FindEntering(p, tree, row, col);
    if (!Improves(p, estimate)) {
        view.OptimalFound(p);
    } else {
        const CellPlace cell = ChosenCell(
            p, view, EqualCells{TiePlace::EnteringCell, {row, col}, rule.FollowsTies(), estimate});
        row = cell.row;
        col = cell.col;
        view.EnteringChosen(p, Entering{row, col, estimate, rule.Rule()});
    }
    return estimate;
}

// The leaving cell of the cycle, the view's among equal ones, then the view
// told it.
template <MethodView View>
Leaving LeavingStep(const Problem& p, View& view, const Cycle& cycle, const PivotPolicy& rule) {
    Leaving leaving = rule.FindLeaving(p, cycle);
    const CellPlace cell = ChosenCell(p, view,
                                      EqualCells{TiePlace::LeavingCell,
                                                 {leaving.row, leaving.col},
                                                 rule.FollowsTies(),
                                                 leaving.theta,
                                                 &cycle});
    leaving.row = cell.row;
    leaving.col = cell.col;
    view.LeavingChosen(p, leaving);
    return leaving;
}

// The cycle of the entering cell, found by the search of Path, and the move
// of Theta around it; false, changing nothing, when there is no cycle.
template <MethodView View> bool ShiftStep(Problem& p, View& view, const PivotPolicy& rule) {
    if (!FindCycle(p)) {
        return false;
    }
    Cycle cycle;
    WalkCycle(p, cycle);
    if constexpr (View::TellsSteps) {
        view.CycleFound(p, cycle);
    }
    const Leaving leaving = LeavingStep(p, view, cycle, rule);
    ShiftAmounts(p, cycle, leaving);
    view.Shifted(p);
    return true;
}

// Table after table from the plan in X, with TableNo the number of its table.
// After the first table the plan is a spanning tree of the rows and columns,
// and stays one: the loop keeps that tree, so that each step finds its cycle
// as the tree's path and changes only what the step changes: the potentials
// of the part the leaving cell cuts off, F by Theta times the estimate, the
// guard's record of the basis. The views are told the same as of the steps
// above, in the same order.
template <MethodView View>
MethodEnd RunTables(Problem& p, View& view, const MethodOptions& options = {}) {
    BasisTree tree;
    bool grown = false;
    if (!FirstTableStep(p, view, tree, grown)) {
        return MethodEnd::Stopped;
    }
    if (!grown) {
        return MethodEnd::NoCycle; // more basic cells than a basic plan holds
    }
    CycleGuard guard;
    for (;;) {
        const PivotPolicy& rule =
            PolicyOf(options.guard ? guard.RuleFor(tree.basis, p.F) : options.rule);
        const std::int32_t estimate = EnteringStep(p, view, rule, p.PivotRow, p.PivotCol, &tree);
        if (!Improves(p, estimate)) {
            return MethodEnd::Optimal;
        }
        Cycle cycle;
        TreeCycle(p, tree, cycle);
        if constexpr (View::TellsSteps) {
            view.CycleFound(p, cycle);
        }
        const Leaving leaving = LeavingStep(p, view, cycle, rule);
        ShiftAmounts(p, cycle, leaving);
        view.Shifted(p);
        // The potentials move with the next table: until then they are
        // those of the table shown.
        MoveTreeEdge(p, tree, leaving, estimate);

        ++p.TableNo;
        // The next table: its plan is complete already, and its cost is the
        // last one changed by the step.
        view.TableStarts(p);
        p.F += leaving.theta * Widen(estimate);
        KeepRecentObjective(p);
        view.ObjectiveFound(p);
        PotentialsStep(p, view);
        if (!view.TableDone(p)) {
            return MethodEnd::Stopped;
        }
    }
}

// The whole method on the problem as entered.
template <MethodView View>
MethodEnd RunMethod(Problem& p, View& view, const MethodOptions& options = {}) {
    BalanceStep(p, view);
    FirstPlanStep(p, view, options.firstPlan);
    return RunTables(p, view, options);
}
