#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "balance.h"
#include "cycle.h"
#include "equal_cells.h"
#include "estimates.h"
#include "first_plan.h"
#include "potentials.h"
#include "problem.h"
#include "shift.h"

// What the method tells a view, and when. The method runs in one loop
// (method_loop.h) and calls these members of its view as it goes; a view
// shows, writes, checks or records what it is told and never changes the
// problem. Every view states every call of the contract itself, as a member
// of its own class with the signature below: it does the call's work,
// forwards it to the view it builds on, or says why it does nothing there.
// MethodView checks this, and the loop takes no other view: a call a view
// lacks, misspells or only inherits does not compile.
//
// The calls of one run, in this order:
//
//   BalanceChecked(p, party)       SumA and SumB known; party is None for a
//                                  closed problem
//   FictitiousPartyAdded(p, party) only for an open problem: Na or Nb is one
//                                  more, its amount and zero costs set; the
//                                  one call that may write to p, as drawing
//                                  the table frame anew sets AlfaCol and
//                                  BettaRow
//   PenaltiesFound(p, penalties)   *  Vogel's rule only: the penalties before
//                                  each allocation it chooses by them
//   ChooseCell(p, cells)           *  each cell of the first plan that gets an
//                                  amount: the view may answer with another
//                                  the rule ranks equal; X holds the cells
//                                  allocated before it
//   Allocated(p, allocation)       *  each cell of the first plan that gets an
//                                  amount, in the order it gets it, as it
//                                  gets it
//   FirstPlanBuilt(p)              X holds the first plan
//   then for each table, TableNo counting from 1:
//     TableStarts(p)               X holds the plan of the table
//     BasicZeroAdded(p, row, col)  each basic zero that completes the plan
//     ObjectiveFound(p)            F holds the cost of the plan
//     PotentialFound(p, step)    * each potential but alfa[1] = 0, in the
//                                  order the sweep determines it, with the
//                                  basic cell it comes from
//     TableDone(p)                 the table is complete; false ends the run
//     EstimateFound(p, row, col, d) * each empty cell in row order
//     then either
//       OptimalFound(p)            no estimate improves the plan: the run ends
//     or
//       ChooseCell(p, cells)       * the entering cell: the view may answer
//                                  with another empty cell of the same
//                                  smallest estimate (equal_cells.h)
//       EnteringChosen(p, entering) PivotRow, PivotCol set
//       CycleFound(p, cycle)       * the cycle from the entering cell along
//                                  its column first
//       ChooseCell(p, cells)       * the leaving cell: the view may answer
//                                  with another "(-)" cell that holds Theta
//       LeavingChosen(p, leaving)  the leaving cell and Theta
//       Shifted(p)                 X holds the next plan; TableNo is still
//                                  that of the table just shown
//
// The calls marked * come only to a view whose TellsSteps is true: the
// method does the extra work they need only for such a view, so a view
// that wants only the result costs nothing. Work that makes the method
// faster must keep these calls, with the same values, in the same order.
//
// ChooseCell is the one place where a view answers the method: where the
// loop could as well take another cell, it offers its own and the view
// returns the cell to go on from. A view that returns cells.own leaves the
// run as it is; a cell that is not one of the equal ones, or any cell while
// cells.followed is false, is not followed.

// The entering cell, its estimate and the rule that chose it: the smallest
// estimate (the largest under maximisation), or the first that improves the
// plan in row order under the guard against plans that come back.
struct Entering {
    std::uint8_t row;
    std::uint8_t col;
    std::int32_t estimate;
    PivotRule rule;
};

// Each call a member of View itself, of exactly its signature: a member
// inherited from a base has the base's class, and a misspelt or overloaded
// name has no member pointer at all. One concept per call, so that the
// compiler names the call a view gets wrong.
namespace view_contract {
template <class View>
concept TellsOrNot = requires {
    { View::TellsSteps } -> std::convertible_to<bool>;
};
template <class View>
concept StatesBalanceChecked = std::is_same_v<decltype(&View::BalanceChecked),
                                              void (View::*)(const Problem&, FictitiousParty)>;
template <class View>
concept StatesFictitiousPartyAdded = std::is_same_v<decltype(&View::FictitiousPartyAdded),
                                                    void (View::*)(Problem&, FictitiousParty)>;
template <class View>
concept StatesPenaltiesFound = std::is_same_v<decltype(&View::PenaltiesFound),
                                              void (View::*)(const Problem&, const Penalties&)>;
template <class View>
concept StatesAllocated =
    std::is_same_v<decltype(&View::Allocated), void (View::*)(const Problem&, const Allocation&)>;
template <class View>
concept StatesFirstPlanBuilt =
    std::is_same_v<decltype(&View::FirstPlanBuilt), void (View::*)(const Problem&)>;
template <class View>
concept StatesTableStarts =
    std::is_same_v<decltype(&View::TableStarts), void (View::*)(const Problem&)>;
template <class View>
concept StatesBasicZeroAdded =
    std::is_same_v<decltype(&View::BasicZeroAdded), void (View::*)(const Problem&, int, int)>;
template <class View>
concept StatesObjectiveFound =
    std::is_same_v<decltype(&View::ObjectiveFound), void (View::*)(const Problem&)>;
template <class View>
concept StatesPotentialFound = std::is_same_v<decltype(&View::PotentialFound),
                                              void (View::*)(const Problem&, const PotentialStep&)>;
template <class View>
concept StatesTableDone =
    std::is_same_v<decltype(&View::TableDone), bool (View::*)(const Problem&)>;
template <class View>
concept StatesEstimateFound =
    std::is_same_v<decltype(&View::EstimateFound),
                   void (View::*)(const Problem&, int, int, std::int32_t)>;
template <class View>
concept StatesOptimalFound =
    std::is_same_v<decltype(&View::OptimalFound), void (View::*)(const Problem&)>;
template <class View>
concept StatesEnteringChosen = std::is_same_v<decltype(&View::EnteringChosen),
                                              void (View::*)(const Problem&, const Entering&)>;
template <class View>
concept StatesCycleFound =
    std::is_same_v<decltype(&View::CycleFound), void (View::*)(const Problem&, const Cycle&)>;
template <class View>
concept StatesLeavingChosen =
    std::is_same_v<decltype(&View::LeavingChosen), void (View::*)(const Problem&, const Leaving&)>;
template <class View>
concept StatesShifted = std::is_same_v<decltype(&View::Shifted), void (View::*)(const Problem&)>;
template <class View>
concept StatesChooseCell = std::is_same_v<decltype(&View::ChooseCell),
                                          CellPlace (View::*)(const Problem&, const EqualCells&)>;
} // namespace view_contract

template <class View>
concept MethodView = view_contract::TellsOrNot<View> && view_contract::StatesBalanceChecked<View> &&
    view_contract::StatesFictitiousPartyAdded<View> && view_contract::StatesPenaltiesFound<View> &&
    view_contract::StatesAllocated<View> && view_contract::StatesFirstPlanBuilt<View> &&
    view_contract::StatesTableStarts<View> && view_contract::StatesBasicZeroAdded<View> &&
    view_contract::StatesObjectiveFound<View> && view_contract::StatesPotentialFound<View> &&
    view_contract::StatesTableDone<View> && view_contract::StatesEstimateFound<View> &&
    view_contract::StatesOptimalFound<View> && view_contract::StatesEnteringChosen<View> &&
    view_contract::StatesCycleFound<View> && view_contract::StatesLeavingChosen<View> &&
    view_contract::StatesShifted<View> && view_contract::StatesChooseCell<View>;

// The view that wants only the result: it does nothing at any call, so that
// the method with it costs what the bare method costs.
struct NullView {
    static constexpr bool TellsSteps = false;

    void BalanceChecked(const Problem&, FictitiousParty) {}
    void FictitiousPartyAdded(Problem&, FictitiousParty) {}
    void PenaltiesFound(const Problem&, const Penalties&) {}
    void Allocated(const Problem&, const Allocation&) {}
    void FirstPlanBuilt(const Problem&) {}
    void TableStarts(const Problem&) {}
    void BasicZeroAdded(const Problem&, int, int) {}
    void ObjectiveFound(const Problem&) {}
    void PotentialFound(const Problem&, const PotentialStep&) {}
    bool TableDone(const Problem&) { return true; }
    void EstimateFound(const Problem&, int, int, std::int32_t) {}
    void OptimalFound(const Problem&) {}
    void EnteringChosen(const Problem&, const Entering&) {}
    void CycleFound(const Problem&, const Cycle&) {}
    void LeavingChosen(const Problem&, const Leaving&) {}
    void Shifted(const Problem&) {}
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) { return cells.own; }
};

static_assert(MethodView<NullView>);
