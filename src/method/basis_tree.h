#pragma once

#include <array>
#include <cstdint>

#include "cycle.h"
#include "potentials.h"
#include "problem.h"
#include "shift.h"

// The basic cells of a complete plan as a spanning tree of its rows and
// columns, kept from table to table: a step changes one edge of it, so the
// cycle of the entering cell is the tree's path between its column and its
// row, and only the potentials of the part that the leaving cell cuts off
// change, all by the entering estimate.
//
// Nodes: row i is node i, column j is node MaxN + j; row 1 is the root, as
// alfa[1] = 0. Everything is in fixed arrays.
struct BasisTree {
    static constexpr int Nodes = TreeNodes;
    using NodeSet = std::uint16_t; // one bit per node

    std::array<std::uint8_t, Nodes> parent{}; // 0 above the root
    std::array<NodeSet, Nodes> below{};       // each node's subtree, itself included
    std::uint64_t basis = 0;                  // bit CellNo - 1 of every basic cell

    // For the smallest estimate, row by row in lanes of columns 1..8: each
    // cell's key ((cost + KeyBias) << 6) + place, and all ones but the sign
    // on a basic cell and outside the table, 0 on an empty one. Written by
    // GrowTree, rows 1..Na; keyed is false when a cost lies outside what the
    // keys can hold.
    std::array<std::array<std::int32_t, 8>, MaxN + 1> key;
    std::array<std::array<std::int32_t, 8>, MaxN + 1> blocked;
    bool keyed = false;
};

// The tree of the complete plan in X, from the potentials as a sweep that
// found them all records them: each potential came from the cell that joins
// its row or column to the part known before. False when the plan has more
// basic cells than the tree, which a plan of the method never has.
bool GrowTree(const Problem& p, const PotentialRecord& potentials, BasisTree& tree);

// The cycle of the entering cell (PivotRow, PivotCol): the entering cell,
// then the cells of the tree's path from its column to its row.
void TreeCycle(const Problem& p, const BasisTree& tree, Cycle& cycle);

// The smallest estimate of an empty cell of the tree's plan, the first in
// row order among equals, as ChooseEnteringCell finds it by that rule.
std::int32_t SteepestOnTree(const Problem& p, const BasisTree& tree, std::uint8_t& row,
                            std::uint8_t& col);

// After the cycle's amounts have moved and the leaving cell is Empty: the
// entering cell joins the tree and the leaving one leaves it, and the
// potentials of the part cut off move by the entering estimate.
void MoveTreeEdge(Problem& p, BasisTree& tree, const Leaving& leaving, std::int32_t estimate);
