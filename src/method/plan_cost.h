#pragma once

#include <cstdint>

#include "potentials.h"
#include "problem.h"

// The total cost of the plan, a + bM in the wide encoding (big_m.h).
std::int64_t PlanCost(const Problem& p);

// F of the plan of table TableNo, also kept among the latest objectives.
void RecordObjective(Problem& p);
// The same, where the record names every basic cell of the plan, as the
// sweep of a plan whose basic cells form a tree does: the sum over those
// cells alone.
void RecordObjective(Problem& p, const PotentialRecord& basis);
// F as it stands kept among the latest objectives, for table TableNo.
inline void KeepRecentObjective(Problem& p) {
    p.RecentF[p.TableNo % VisibleObjectiveLines] = p.F;
}
