#include "basis_tree.h"

#include <bit>
#include <cstring>

#include "estimates.h"
#include "plan_lanes.h"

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

// The costs of the program's problems have at most four digits. With costs
// of 0..KeyedCosts every estimate of a basic plan (an alternating sum of at
// most twelve of them) lies within +-6 x KeyedCosts, inside the keys' range.
constexpr std::int32_t KeyedCosts = (1 << 14) - 1;
static_assert(6 * KeyedCosts < KeyBias);

// The key of a basic cell: less the potentials (each within +-6 x
// KeyedCosts, times 64) it stays between NoCellKeys and the top of the range.
constexpr std::int32_t BasicKey = 0x60000000;
static_assert(BasicKey - (12 * KeyedCosts << KeyPlaceBits) > NoCellKeys);

// The key of empty cell (i, j).
std::int32_t EmptyKey(const Problem& p, int i, int j) {
    return ((p.C[i][j] + KeyBias) << KeyPlaceBits) + i * 8 + j - 1;
}

// The keys and masks of every cell for the smallest estimate, from C and X;
// returns the number of basic cells. Narrow (Wide false) when the table has
// at most four columns: the lanes of columns 5..8 are then blocked and their
// keys not read.
template <int Na, bool Wide> int KeyCells(const Problem& p, BasisTree& tree) {
    Lanes inLow;
    Lanes inHigh;
    InTable(p, inLow, inHigh);
    const Lanes place = {0, 1, 2, 3};
    Lanes costsSeen{}; // every cost of the table, or-ed
    Lanes basic{};
#pragma GCC unroll 6
    for (int i = 1; i <= Na; ++i) {
        const RowCells cells = RowCellsOf(p, i);
        const Lanes keyLow = ((cells.costLow + KeyBias) << KeyPlaceBits) + place + i * 8;
        const Lanes basicLow = inLow & (cells.planLow >= 0);
        const Lanes blockedLow = basicLow | ~inLow;
        const Lanes low = (keyLow & ~blockedLow) | (blockedLow & BasicKey);
        std::memcpy(&tree.key[i][0], &low, sizeof low);
        if constexpr (Wide) {
            costsSeen |= (inLow & cells.costLow) | (inHigh & cells.costHigh);
            const Lanes keyHigh =
                ((cells.costHigh + KeyBias) << KeyPlaceBits) + place + (i * 8 + 4);
            const Lanes basicHigh = inHigh & (cells.planHigh >= 0);
            basic -= basicLow + basicHigh;
            const Lanes blockedHigh = basicHigh | ~inHigh;
            const Lanes high = (keyHigh & ~blockedHigh) | (blockedHigh & BasicKey);
            std::memcpy(&tree.key[i][4], &high, sizeof high);
        } else {
            costsSeen |= inLow & cells.costLow;
            basic -= basicLow;
            const Lanes high = Lanes{} + BasicKey;
            std::memcpy(&tree.key[i][4], &high, sizeof high);
        }
    }
    // The keys order the cells for the smallest estimate; the largest, under
    // maximisation, is found by the one-key-per-cell scan.
    const bool keyed = (OrOfLanes(costsSeen) & ~KeyedCosts) == 0 && // no sign, no bit above
                       !p.Maximise;
    tree.scan = static_cast<std::uint8_t>(keyed ? Na * 2 + (Wide ? 1 : 0) : 0);
    return SumOfLanes(basic);
}

// By row count, narrow or wide.
int KeyCellsOf(const Problem& p, BasisTree& tree) {
    switch (p.Na * 2 + (p.Nb > 4 ? 1 : 0)) {
    case 2:
        return KeyCells<1, false>(p, tree);
    case 3:
        return KeyCells<1, true>(p, tree);
    case 4:
        return KeyCells<2, false>(p, tree);
    case 5:
        return KeyCells<2, true>(p, tree);
    case 6:
        return KeyCells<3, false>(p, tree);
    case 7:
        return KeyCells<3, true>(p, tree);
    case 8:
        return KeyCells<4, false>(p, tree);
    case 9:
        return KeyCells<4, true>(p, tree);
    case 10:
        return KeyCells<5, false>(p, tree);
    case 11:
        return KeyCells<5, true>(p, tree);
    case 12:
        return KeyCells<6, false>(p, tree);
    case 13:
        return KeyCells<6, true>(p, tree);
    default:
        return KeyCells<0, false>(p, tree); // no row: no cell
    }
}

} // namespace

namespace {

// Na fixed at compile time, so that the rows are one unrolled run.
template <int Na, bool Wide>
std::int32_t SteepestOfRows(const Problem& p, const BasisTree& tree, std::uint8_t& row,
                            std::uint8_t& col) {
    static_assert(Na >= 1);
    // The column potentials are the same down a lane: each lane's least key
    // less the row potentials, less its column's potential once at the end.
    Lanes leastLow = Lanes{} + Blocked;
    Lanes leastHigh = Lanes{} + Blocked;
#pragma GCC unroll 6
    for (int i = 1; i <= Na; ++i) {
        Lanes keyLow;
        std::memcpy(&keyLow, &tree.key[i][0], sizeof keyLow);
        const std::int32_t alfa = p.alfa[i] << KeyPlaceBits;
        leastLow = i == 1 ? keyLow - alfa : Smaller(keyLow - alfa, leastLow);
        if constexpr (Wide) {
            Lanes keyHigh;
            std::memcpy(&keyHigh, &tree.key[i][4], sizeof keyHigh);
            leastHigh = i == 1 ? keyHigh - alfa : Smaller(keyHigh - alfa, leastHigh);
        }
    }
    Lanes bettaLow;
    Lanes bettaHigh;
    LoadRow(p, p.betta, bettaLow, bettaHigh);
    Lanes least = leastLow - (bettaLow << KeyPlaceBits);
    if constexpr (Wide) {
        least = Smaller(least, leastHigh - (bettaHigh << KeyPlaceBits));
    }
    return BestOfKeys(least, row, col);
}

} // namespace

std::int32_t SteepestOnTree(const Problem& p, const BasisTree& tree, std::uint8_t& row,
                            std::uint8_t& col) {
    switch (tree.scan) {
    case 2:
        return SteepestOfRows<1, false>(p, tree, row, col);
    case 3:
        return SteepestOfRows<1, true>(p, tree, row, col);
    case 4:
        return SteepestOfRows<2, false>(p, tree, row, col);
    case 5:
        return SteepestOfRows<2, true>(p, tree, row, col);
    case 6:
        return SteepestOfRows<3, false>(p, tree, row, col);
    case 7:
        return SteepestOfRows<3, true>(p, tree, row, col);
    case 8:
        return SteepestOfRows<4, false>(p, tree, row, col);
    case 9:
        return SteepestOfRows<4, true>(p, tree, row, col);
    case 10:
        return SteepestOfRows<5, false>(p, tree, row, col);
    case 11:
        return SteepestOfRows<5, true>(p, tree, row, col);
    case 12:
        return SteepestOfRows<6, false>(p, tree, row, col);
    case 13:
        return SteepestOfRows<6, true>(p, tree, row, col);
    default:
        return ChooseEnteringCell(p, row, col, PivotRule::SteepestEstimate);
    }
}

bool GrowTree(const Problem& p, const PotentialRecord& potentials, BasisTree& tree) {
    const int basic = KeyCellsOf(p, tree);
    if (basic != p.Na + p.Nb - 1 || potentials.count != basic) {
        return false;
    }
    tree.parent = potentials.parent;
    tree.basis = potentials.cells;
    // Each node was found after its parent: from the last found back, every
    // subtree is whole before it joins its parent's.
    tree.below = EachNodeAlone;
    for (int k = potentials.count - 1; k >= 0; --k) {
        const PotentialStep& step = potentials.steps[static_cast<std::size_t>(k)];
        const int node = step.line == Line::Column ? ColumnNode(step.col) : RowNode(step.row);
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
    tree.key[p.PivotRow][p.PivotCol - 1] = BasicKey;
    tree.key[leaving.row][leaving.col - 1] = EmptyKey(p, leaving.row, leaving.col);
}
