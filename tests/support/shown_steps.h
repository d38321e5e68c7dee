#pragma once

#include <cstdint>

#include "console.h"
#include "estimates.h"
#include "problem.h"

// The steps of the method one at a time, each shown in the table as the
// run shows it: the step itself, with TableDrawing as its view.

// Says whether the problem is closed; an open one gets a fictitious consumer
// or supplier of zero cost after a key, and the table is drawn again and
// refilled.
void BalanceProblem(Problem& p, Console& con);

// Writes the plan into the table, completes a degenerate basis with basic
// zeros and warns when there are more basic cells than Na + Nb - 1.
void ShowPlan(Problem& p, Console& con);

// The total cost of the plan, kept in F and shown as the objective line of
// the table.
std::int64_t ComputeF(Problem& p, Console& con);

// Potentials with alfa[1] = 0 and alfa[i] + betta[j] = C[i,j] on the basic
// cells. Returns true when the plan was degenerate and one empty cell has
// been made a basic zero, shown in grey: call again until it returns false.
bool ComputePotentials(Problem& p, Console& con);

// Shows the estimates of the empty cells, chooses the entering cell and
// returns the estimate the choice is based on (negative: the plan can be
// improved, and the entering cell carries an "X").
std::int32_t FindEnteringCell(const Problem& p, Console& con, std::uint8_t& row, std::uint8_t& col,
                              PivotRule rule = PivotRule::SteepestEstimate);

// One step of the method: marks the cycle "(+)" / "(-)" and moves Theta
// around it. Returns false, changing nothing, when the entering cell has no
// cycle (a plan the method never produces).
bool ShiftAlongCycle(Problem& p, Console& con, PivotRule rule = PivotRule::SteepestEstimate);
