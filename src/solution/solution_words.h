#pragma once

#include <cstdint>

#include "balance.h"
#include "cycle.h"
#include "first_plan.h"
#include "output_buffer.h"
#include "problem.h"
#include "shift.h"
#include "solution_format.h"

// The lines that say in words what a step means, each a line of its own in
// the format. The worked solution writes them where they belong; the answer
// key of a set of variants and every other format of the solution write the
// same through these.

// Which party balancing added and why: "Zhalgan tutunshi B[4] = SumA - SumB
// = 90 - 80 = 10", or "Zhalgan tasimaldaushi A[4] = SumB - SumA = ...".
// p is balanced already.
void WriteFictitiousParty(OutputBuffer& out, SolutionFormat format, const Problem& p,
                          FictitiousParty party);

// "Bastapki zhospar: zhol minimumi adisi", before the first plan's cells.
void WriteFirstPlanRule(OutputBuffer& out, SolutionFormat format, FirstPlanRule rule);

// "k = 4 < n+m-1 = 5: azgindalgan zhospar": a plan of basicCells basic
// cells that needs basic zeros.
void WriteDegeneratePlan(OutputBuffer& out, SolutionFormat format, int basicCells, int na, int nb);

// Theta as the least amount of the "(-)" cells in the order of the cycle,
// on the plan X before the shift: "Theta = min(X[1,2], X[2,1], X[3,3]) =
// min(40, 10, 10) = 10".
// With markPositive, a Theta above 0 is marked so: "= 10 > 0".
void WriteThetaMinimum(OutputBuffer& out, SolutionFormat format, const Matrix& X,
                       const Cycle& cycle, std::int32_t theta, bool markPositive = false);

// The cell that leaves: "X[2,1] shigadi"; when several "(-)" cells hold
// Theta, each of them: "X[2,1], X[3,3] = 10: X[2,1] shigadi, X[3,3] = 0
// kaladi". A step of Theta 0 then says so: "Theta = 0: azgindalgan kadam".
void WriteLeaving(OutputBuffer& out, SolutionFormat format, const Matrix& X, const Cycle& cycle,
                  const Leaving& leaving);

// A plan as the answer gives it: the routes of the real parties that ship
// something, "X[1,1] = 20, X[1,2] = 30" (the real basic cells with their 0
// when none does), and then what the fictitious party's cells hold, one
// line each: "A2: 10 artik" (left over at a supplier) or "B2: 10 zhetpeidi"
// (a consumer short). p gives the size of the balanced table; X the plan.
void WriteAnswerPlan(OutputBuffer& out, SolutionFormat format, const Problem& p, const Matrix& X,
                     FictitiousParty party);

// Whether the optimum of the optimal table p is unique: "Tiimdi zhospar
// zhalgiz", or "Baska tiimdi zhospar bar" and one other optimal plan with
// its cost, "F = 1*20 + ... = 230 = F3". Nothing when the table is not
// optimal.
void WriteUniqueness(OutputBuffer& out, SolutionFormat format, const Problem& p,
                     FictitiousParty party);
