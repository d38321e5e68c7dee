#include "basis_tree.h"

#include <bit>
#include <cstring>

#include "cell_keys.h"

namespace {

using NodeSet = BasisTree::NodeSet;

constexpr NodeSet Bit(int node) {
    return static_cast<NodeSet>(1U << node);
}

// Every node's own bit, the subtrees before any joins its parent's.
constexpr auto EachNodeAlone = [] {
    std::array<NodeSet, BasisTree::Nodes> alone{};
    for (int n = 0; n < TreeNodes; ++n) {
        alone[static_cast<std::size_t>(n)] = Bit(n);
    }
    return alone;
}();

constexpr bool IsColumnNode(int node) {
    return node > MaxN;
}

// The cell of the edge between a row node and a column node.
CellPlace CellBetween(int a, int b) {
    const int row = IsColumnNode(a) ? b : a;
    const int col = IsColumnNode(a) ? a - MaxN : b - MaxN;
    return {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)};
}

std::uint64_t CellBit(const Problem& p, int row, int col) {
    return std::uint64_t{1} << (CellNo(p, row, col) - 1);
}

} // namespace

bool GrowTree(const Problem& p, const PotentialRecord& potentials, int basic, BasisTree& tree) {
    if (basic != p.Na + p.Nb - 1 || potentials.count != basic) {
        return false;
    }
    tree.parent = potentials.parent;
    tree.basis = potentials.cells;
    // Each node was found after its parent: from the last found back, every
    // subtree is whole before it joins its parent's.
    tree.below = EachNodeAlone;
    for (int k = potentials.count - 1; k >= 0; --k) {
        const int node = potentials.nodes[static_cast<std::size_t>(k)];
        tree.below[tree.parent[node]] |= tree.below[node];
    }
    return true;
}

// The path from the entering column up to where it meets the entering
// row's way to the root (the first node whose subtree holds the row), and
// from there down to the row.
void TreeCycle(const Problem& p, const BasisTree& tree, Cycle& cycle) {
    const int column = ColumnNode(p.PivotCol);
    const int row = RowNode(p.PivotRow);
    cycle.count = 0;
    cycle.cells[cycle.count++] = {p.PivotRow, p.PivotCol};
    // Up from the column to the first node whose subtree holds the row.
    int meet = column;
    for (bool atColumn = true; (tree.below[meet] & Bit(row)) == 0; atColumn = !atColumn) {
        const int up = tree.parent[meet];
        cycle.cells[cycle.count++] =
            atColumn
                ? CellPlace{static_cast<std::uint8_t>(up), static_cast<std::uint8_t>(meet - MaxN)}
                : CellPlace{static_cast<std::uint8_t>(meet), static_cast<std::uint8_t>(up - MaxN)};
        meet = up;
    }
    // Down from there to the row: the row's way up, written from the end.
    int steps = 0;
    for (int n = row; n != meet; n = tree.parent[n]) {
        ++steps;
    }
    cycle.count = static_cast<std::uint8_t>(cycle.count + steps);
    int at = cycle.count - 1;
    for (int n = row; n != meet; n = tree.parent[n]) {
        cycle.cells[static_cast<std::size_t>(at--)] = CellBetween(n, tree.parent[n]);
    }
}

void MoveTreeEdge(Problem& p, BasisTree& tree, const Leaving& leaving, std::int32_t estimate) {
    const int leaveRow = RowNode(leaving.row);
    const int leaveColumn = ColumnNode(leaving.col);
    // The leaving edge cuts off the subtree of its lower end.
    const int cut = tree.parent[leaveRow] == leaveColumn ? leaveRow : leaveColumn;
    const NodeSet part = tree.below[cut];
    const int enterRow = RowNode(p.PivotRow);
    const int enterColumn = ColumnNode(p.PivotCol);
    const bool rowInPart = (part & Bit(enterRow)) != 0;
    const int inside = rowInPart ? enterRow : enterColumn;
    const int outside = rowInPart ? enterColumn : enterRow;

    // The entering cell's estimate goes to 0: its row's potential, and all
    // of the part with it, moves by the estimate.
    const std::int32_t rowShift = rowInPart ? estimate : -estimate;
    for (unsigned rows = part & 0x7EU; rows != 0; rows &= rows - 1) {
        p.alfa[std::countr_zero(rows)] += rowShift;
    }
    for (unsigned cols = static_cast<unsigned>(part) >> MaxN; cols != 0; cols &= cols - 1) {
        p.betta[std::countr_zero(cols)] -= rowShift;
    }

    // Above the node where the cycle meets (the first whose subtree holds
    // both ends of the entering cell) nothing changes.
    for (int n = tree.parent[cut]; (tree.below[n] & Bit(outside)) == 0; n = tree.parent[n]) {
        tree.below[n] = static_cast<NodeSet>(tree.below[n] & ~part);
    }
    // The path from the entering cell's end in the part up to the cut turns
    // round: each node hangs from the one before it, and holds all of the
    // part but what the node before it held.
    int above = outside;
    NodeSet before = 0;
    for (int n = inside;;) {
        const int next = tree.parent[n];
        const NodeSet old = tree.below[n];
        tree.below[n] = n == inside ? part : static_cast<NodeSet>(part & ~before);
        tree.parent[n] = static_cast<std::uint8_t>(above);
        if (n == cut) {
            break;
        }
        before = old;
        above = n;
        n = next;
    }
    for (int n = outside; (tree.below[n] & Bit(cut)) == 0; n = tree.parent[n]) {
        tree.below[n] |= part;
    }
    tree.basis ^= CellBit(p, p.PivotRow, p.PivotCol) | CellBit(p, leaving.row, leaving.col);
    KeyAsBasic(tree.keys, p.PivotRow, p.PivotCol);
    KeyAsEmpty(p, tree.keys, leaving.row, leaving.col);
}
