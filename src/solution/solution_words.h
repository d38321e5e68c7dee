#pragma once

#include "balance.h"
#include "cycle.h"
#include "other_optimum.h"
#include "output_buffer.h"
#include "problem.h"
#include "shift.h"
#include "solution_format.h"

// The lines of the solution that take more than one formula of the notation
// (notation.h), each a line of its own in the format: the worked solution
// writes them where they belong, and so can every other writer of an
// answer (an answer key, another format).

// "Zhabik bagittar: C[1,3] = M, C[2,1] = M", the blocked routes of p, as a
// line; none when p has none.
void WriteBlockedRoutesLine(OutputBuffer& out, SolutionFormat format, const Problem& p);

// The amount moved and the cell that leaves, on the plan X before the
// shift: "Theta = min(X[1,2], X[2,1], X[3,3]) = min(40, 10, 10) = 10",
// then "X[2,1], X[3,3] = 10: X[2,1] shigadi, X[3,3] = 0 kaladi" (or "X[2,1]
// shigadi" alone), then "Theta = 0: azgindalgan kadam" for a step that moves
// nothing.
void WriteThetaAndLeaving(OutputBuffer& out, SolutionFormat format, const Matrix& X,
                          const Cycle& cycle, const Leaving& leaving);

// A plan as the answer gives it: the routes of the real parties, "X[1,1] =
// 20, X[1,2] = 30", then a line for each amount of the fictitious party,
// "A2: 10 artik" or "B2: 10 zhetpeidi". p gives the balanced table, X the
// plan.
void WriteAnswerPlan(OutputBuffer& out, SolutionFormat format, const Problem& p, const Matrix& X,
                     FictitiousParty party);

// Whether the optimum of the optimal table p is unique, decided exactly:
// "Tiimdi zhospar zhalgiz", or "Baska tiimdi zhospar bar" and one other
// optimal plan as the answer gives it with its cost, "F = ... = 230 = F3".
// Nothing when p is not an optimal table.
void WriteUniqueness(OutputBuffer& out, SolutionFormat format, const Problem& p,
                     FictitiousParty party);
// The same from the decision made already.
void WriteUniqueness(OutputBuffer& out, SolutionFormat format, const Problem& p,
                     FictitiousParty party, const OtherOptimum& other);
