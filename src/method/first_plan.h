#pragma once

#include <array>
#include <cstdint>

#include "cycle.h"
#include "problem.h"

// How the first plan is built.
enum class FirstPlanRule : std::uint8_t {
    RowMinimum, // each row in turn, its cheapest columns first
    NorthWest,  // from the top left corner, right or down
    LeastCost,  // the cheapest open cell of the whole table
    Vogel,      // the line with the largest penalty, its cheapest cell
    // The same two rules for a plan of the largest profit, under their own
    // names; north-west and Vogel's rule keep theirs.
    RowMaximum,    // each row in turn, its most profitable columns first
    LargestProfit, // the most profitable open cell of the whole table
};

// The rule of the first plan when none is named: the row minimum, or for a
// plan of the largest profit the row maximum.
constexpr FirstPlanRule DefaultFirstPlan(bool maximise) {
    return maximise ? FirstPlanRule::RowMaximum : FirstPlanRule::RowMinimum;
}

// The rule by which the plan is built: the row maximum is the row minimum
// with the profits compared the other way (sense.h), the largest profit the
// least cost.
constexpr FirstPlanRule BuiltAs(FirstPlanRule rule) {
    switch (rule) {
    case FirstPlanRule::RowMaximum:
        return FirstPlanRule::RowMinimum;
    case FirstPlanRule::LargestProfit:
        return FirstPlanRule::LeastCost;
    case FirstPlanRule::RowMinimum:
    case FirstPlanRule::NorthWest:
    case FirstPlanRule::LeastCost:
    case FirstPlanRule::Vogel:
        break;
    }
    return rule;
}

// Vogel's penalties before one of its allocations: for each open row and
// column the difference of its two cheapest open cells, or its one cost when
// it has one open cell; Closed for a row or column that is done.
struct Penalties {
    static constexpr std::int32_t Closed = -1;
    std::array<std::int32_t, MaxN + 1> row{};
    std::array<std::int32_t, MaxN + 1> col{};
};

// One cell of the first plan as it is filled: the amount it gets.
struct Allocation {
    std::uint8_t row;
    std::uint8_t col;
    std::int32_t amount;
};

struct FirstPlanChoice;

// A first plan built step by step for a view: told the penalties that choose
// the next cell under Vogel's rule, asked for the next cell among those its
// rule ranks equal to its own (choice), and told each cell that gets an
// amount, each as it comes.
class FirstPlanSteps {
  public:
    virtual void ChosenBy(const Penalties& penalties) = 0;
    virtual CellPlace Choose(const Problem& p, const FirstPlanChoice& choice, CellPlace own) = 0;
    virtual void Allocated(const Allocation& allocation) = 0;

  protected:
    ~FirstPlanSteps() = default;
};

// Each rule builds the first plan of the balanced problem, the fictitious
// party taking part like any other: the rows ship exactly their supplies and
// the columns get exactly their demands, a row or column that has nothing
// left takes no part, cells that get nothing are Empty, and the plan has no
// cycle and at most Na + Nb - 1 basic cells. Each comes in two forms: the
// plan alone, and the plan built with steps, which goes on from the cell
// steps chooses (one its rule ranks equal, or its own).

// The row-minimum method: each row in turn ships its supply to its columns,
// cheapest first, the larger demand first among equal costs. Under
// maximisation each of these rules takes the most profitable cells where it
// would take the cheapest (the row maximum, the largest profit), and Vogel's
// penalties are the differences of the two largest profits.
void BuildInitialPlan(Problem& p);
void BuildInitialPlan(Problem& p, FirstPlanSteps& steps);

// The north-west corner rule: from cell (1, 1), each cell gets as much as
// its row and column have left; then right when the column is satisfied,
// down when the row is, and diagonally when both are.
void BuildNorthWestPlan(Problem& p);
void BuildNorthWestPlan(Problem& p, FirstPlanSteps& steps);

// The least-cost rule: the cheapest cell whose row and column are both open
// gets as much as they have left; among equal costs the smaller row, then
// the smaller column.
void BuildLeastCostPlan(Problem& p);
void BuildLeastCostPlan(Problem& p, FirstPlanSteps& steps);

// Vogel's approximation: the open line (row or column) with the largest
// penalty, rows before columns and then the smaller number among equal
// penalties, ships to its cheapest open cell, the smaller number among equal
// costs. Once one open row or one open column is left, its open cells get
// what is left, in order.
void BuildVogelPlan(Problem& p);
void BuildVogelPlan(Problem& p, FirstPlanSteps& steps);

// The first plan by the rule, with steps or without them. A template in
// the header, so that a caller whose rule is known when it is compiled calls
// the rule's function directly.
template <class... Record> void BuildFirstPlan(Problem& p, FirstPlanRule rule, Record&... record) {
    static_assert(sizeof...(Record) <= 1);
    switch (BuiltAs(rule)) {
    case FirstPlanRule::NorthWest:
        BuildNorthWestPlan(p, record...);
        return;
    case FirstPlanRule::LeastCost:
        BuildLeastCostPlan(p, record...);
        return;
    case FirstPlanRule::Vogel:
        BuildVogelPlan(p, record...);
        return;
    case FirstPlanRule::RowMinimum:
    case FirstPlanRule::RowMaximum:
    case FirstPlanRule::LargestProfit:
        break;
    }
    BuildInitialPlan(p, record...);
}
