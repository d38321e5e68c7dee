#pragma once

#include "cycle.h"
#include "first_plan.h"
#include "problem.h"

// Where the rule of the first plan could as well have taken another cell:
// the cells it ranks equal to its own next cell before its own tie-break
// settles on one. The rows and columns with something left (restA, and
// restB for the columns) are those before the allocation.
struct FirstPlanChoice {
    FirstPlanRule rule;
    const Vector& restA;
    const Vector& restB;
    // Vogel's penalties that chose the cell; nullptr once one open row or
    // column was left and its cells were taken in order.
    const Penalties* penalties;
};

// True when cell, an open cell, ranks equal to own, the rule's next cell:
// under the row minimum an open cell of the same row and cost; under the
// least cost an open cell of the same cost; under Vogel's rule a cheapest
// open cell of a line of the largest penalty, or once one open row or
// column is left any of its open cells; under the north-west corner only
// own itself.
bool RanksEqual(const Problem& p, const FirstPlanChoice& choice, CellPlace own, CellPlace cell);
