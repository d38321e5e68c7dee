#pragma once

#include <cstdint>

#include "solver/solver.h"
#include "state/problem.h"

// The steps of the method of potentials on the problem state alone. The
// table functions of solver.h run these and show what they did; the same
// steps run here without any screen, for a caller that wants only the plan.

// SumA and SumB from the supplies and demands.
void SumSupplyAndDemand(Problem& p);

// Closes an open problem with a fictitious consumer or supplier of zero cost
// that takes or gives the difference of the sums.
void AddFictitiousParty(Problem& p);

// Determines alfa and betta from the basic cells, with alfa[1] = 0. When the
// plan is degenerate and some potential cannot be reached, one empty cell
// becomes a basic zero and its cell number is returned: call again until the
// result is 0, which means every potential is known.
std::uint8_t DeterminePotentials(Problem& p);

// The total cost of the plan.
std::int64_t PlanCost(const Problem& p);

// The estimate of empty cell (i, j). 32 bits: a cycle of four-digit costs can
// leave the 16-bit range, and a wrong sign would end the method too early or
// never.
inline std::int32_t EstimateOf(const Problem& p, int i, int j) {
    return p.C[i][j] - p.alfa[i] - p.betta[j];
}

// Chooses the entering cell among the empty ones and returns its estimate;
// negative means the plan can be improved.
std::int32_t ChooseEnteringCell(const Problem& p, std::uint8_t& row, std::uint8_t& col,
                                PivotRule rule);

// Finds the cycle of the entering cell (PivotRow, PivotCol), linked in Path
// from it and back, and moves Theta around it; the leaving cell becomes
// empty. Returns false, changing no amount, when there is no cycle.
bool MoveAlongCycle(Problem& p, PivotRule rule);

// Balancing, the first plan and every step to the optimal plan: the plans
// and potentials of the tables a run shows, with none of the screen work.
// Ends with the optimal plan, its F, its potentials and the number of the
// last table, as a run does.
void OptimisePlan(Problem& p);
