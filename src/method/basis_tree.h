#pragma once

#include <array>
#include <cstdint>

#include "cycle.h"
#include "kernel.h"
#include "potentials.h"
#include "problem.h"
#include "shift.h"

// The steps of the method on the basis tree the loop keeps (kept_tree.h).

// The tree of the complete plan in X, whose cells' keys are made (KeyCells,
// and each basic zero since keyed as basic), from the potentials as a sweep
// that found them all records them: each potential came from the cell that
// joins its row or column to the part known before. basic is the number of
// basic cells. False when the plan has more basic cells than the tree,
// which a plan of the method never has.
bool GrowTree(const Problem& p, const PotentialRecord& potentials, int basic, BasisTree& tree);

// The cycle of the entering cell (PivotRow, PivotCol): the entering cell,
// then the cells of the tree's path from its column to its row.
void TreeCycle(const Problem& p, const BasisTree& tree, Cycle& cycle);

// After the cycle's amounts have moved and the leaving cell is Empty: the
// entering cell joins the tree and the leaving one leaves it, and the
// potentials of the part cut off move by the entering estimate.
void MoveTreeEdge(Problem& p, BasisTree& tree, const Leaving& leaving, std::int32_t estimate);
