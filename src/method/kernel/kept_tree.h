#pragma once

#include <array>
#include <cstdint>

#include "cell_keys.h"
#include "problem.h"

// The rows and columns as nodes of the tree the basic cells form: row i is
// node i, column j node MaxN + j.
inline constexpr int TreeNodes = 2 * MaxN + 1;
constexpr int RowNode(int i) {
    return i;
}
constexpr int ColumnNode(int j) {
    return MaxN + j;
}

// The basic cells of a complete plan as a spanning tree of its rows and
// columns, kept from table to table: a step changes one edge of it, so the
// cycle of the entering cell is the tree's path between its column and its
// row, and only the potentials of the part that the leaving cell cuts off
// change, all by the entering estimate (basis_tree.h). Row 1 is the root,
// as alfa[1] = 0. Each node's subtree is a set of bits, so that whether a
// node lies below another, and the part a cut takes, are one and or one or.
// The cells' keys are kept with it: a step turns one cell basic and one
// empty, and the scan takes the rest as they were.
struct BasisTree {
    static constexpr int Nodes = TreeNodes;
    using NodeSet = std::uint16_t; // one bit per node

    std::array<std::uint8_t, Nodes> parent{}; // 0 above the root
    std::array<NodeSet, Nodes> below{};       // each node's subtree, itself included
    std::uint64_t basis = 0;                  // bit CellNo - 1 of every basic cell
    CellKeys keys;
};
