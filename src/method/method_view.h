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

// Every call of the contract, once, in the order of a run: TOLD(name,
// (parameters), (arguments)) for a call that tells the view what a step did,
// ASKED(result, name, (parameters), (arguments)) for one whose answer the
// loop goes on from. The concept below, NullView and PairedView are made
// from this list, so that a new call is added here alone; each view still
// states every call itself.
#define METHOD_VIEW_CALLS(TOLD, ASKED)                                                             \
    TOLD(BalanceChecked, (const Problem& p, FictitiousParty party), (p, party))                    \
    TOLD(FictitiousPartyAdded, (Problem & p, FictitiousParty party), (p, party))                   \
    TOLD(PenaltiesFound, (const Problem& p, const Penalties& penalties), (p, penalties))           \
    TOLD(Allocated, (const Problem& p, const Allocation& allocation), (p, allocation))             \
    TOLD(FirstPlanBuilt, (const Problem& p), (p))                                                  \
    TOLD(TableStarts, (const Problem& p), (p))                                                     \
    TOLD(BasicZeroAdded, (const Problem& p, int row, int col), (p, row, col))                      \
    TOLD(ObjectiveFound, (const Problem& p), (p))                                                  \
    TOLD(PotentialFound, (const Problem& p, const PotentialStep& step), (p, step))                 \
    ASKED(bool, TableDone, (const Problem& p), (p))                                                \
    TOLD(EstimateFound, (const Problem& p, int row, int col, std::int32_t estimate),               \
         (p, row, col, estimate))                                                                  \
    TOLD(OptimalFound, (const Problem& p), (p))                                                    \
    TOLD(EnteringChosen, (const Problem& p, const Entering& entering), (p, entering))              \
    TOLD(CycleFound, (const Problem& p, const Cycle& cycle), (p, cycle))                           \
    TOLD(LeavingChosen, (const Problem& p, const Leaving& leaving), (p, leaving))                  \
    TOLD(Shifted, (const Problem& p), (p))                                                         \
    ASKED(CellPlace, ChooseCell, (const Problem& p, const EqualCells& cells), (p, cells))

// Each call a member of View itself, of exactly its signature: a member
// inherited from a base has the base's class, and a misspelt or overloaded
// name has no member pointer at all. One concept per call, so that the
// compiler names the call a view gets wrong.
namespace view_contract {
template <class View>
concept TellsOrNot = requires {
    { View::TellsSteps } -> std::convertible_to<bool>;
};
// The member pointer of a call of type Call (a function type) of View.
template <class Call, class View> using MemberCall = Call View::*;
#define METHOD_VIEW_STATES_ASKED(Result, Name, Parameters, Arguments)                              \
    template <class View>                                                                          \
    concept States##Name =                                                                         \
        std::is_same_v<decltype(&View::Name), MemberCall<Result Parameters, View>>;
#define METHOD_VIEW_STATES_TOLD(Name, Parameters, Arguments)                                       \
    METHOD_VIEW_STATES_ASKED(void, Name, Parameters, Arguments)
METHOD_VIEW_CALLS(METHOD_VIEW_STATES_TOLD, METHOD_VIEW_STATES_ASKED)
#undef METHOD_VIEW_STATES_TOLD
#undef METHOD_VIEW_STATES_ASKED

// What a view that does nothing at a call makes of its arguments.
template <class... Arguments> constexpr void Unused(const Arguments&...) {}
} // namespace view_contract

#define METHOD_VIEW_STATES_ASKED(Result, Name, Parameters, Arguments)                              \
    &&view_contract::States##Name<View>
#define METHOD_VIEW_STATES_TOLD(Name, Parameters, Arguments) &&view_contract::States##Name<View>
template <class View>
concept MethodView = view_contract::TellsOrNot<View> METHOD_VIEW_CALLS(METHOD_VIEW_STATES_TOLD,
                                                                       METHOD_VIEW_STATES_ASKED);
#undef METHOD_VIEW_STATES_TOLD
#undef METHOD_VIEW_STATES_ASKED

// The view that wants only the result: it does nothing at any call, so that
// the method with it costs what the bare method costs. The table is done,
// and the cell to go on from is the loop's own.
struct NullView {
    static constexpr bool TellsSteps = false;

#define NULL_VIEW_TOLD(Name, Parameters, Arguments)                                                \
    void Name Parameters {                                                                         \
        view_contract::Unused Arguments;                                                           \
    }
#define NULL_VIEW_ASKED(Result, Name, Parameters, Arguments)
    // The calls' own signatures, FictitiousPartyAdded's writable problem too.
    // cppcheck-suppress constParameter
    METHOD_VIEW_CALLS(NULL_VIEW_TOLD, NULL_VIEW_ASKED)
#undef NULL_VIEW_TOLD
#undef NULL_VIEW_ASKED

    bool TableDone(const Problem&) {
        return true;
    }
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) {
        return cells.own;
    }
};

static_assert(MethodView<NullView>);
