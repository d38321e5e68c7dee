#pragma once

// One table of the two floors of the solver benchmark, for a balanced shape
// of M rows and N columns fixed at compile time (one instance per shape):
// the costs as keys for the entering scan, the basic cells as a spanning
// tree over the rows and columns, the potentials and the objective. A table
// costs what a pivot changes: the cycle is the tree path between the
// entering cell's column and row, only the potentials of the part that the
// leaving cell cuts off move (by the entering estimate), and the objective
// moves by Theta times that estimate. Everything is in fixed arrays; nothing
// is allocated, and nothing is written that a later step does not read.
//
// Nodes: row i is node i, column j is node M + j (0-based). The root is row
// 0, whose potential is 0, as the program has alfa[1] = 0.

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>

#include "problem.h"

namespace floor_table {

struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
};

using NodeSet = std::uint32_t; // one bit per node

// Four lanes of a row, as one vector register (SSE2 holds four 32-bit lanes).
using Lanes4 = std::int32_t __attribute__((vector_size(16)));

// The key of a cell in the entering scan: ((estimate + Bias) << PlaceBits)
// + place, place = row x 8 + column. |estimate| <= 6 x 9999 (a cycle of at
// most twelve costs), so with the bias every key is positive and below
// 2^31, and or-ing Masked into a key lifts it above every real one.
inline constexpr int PlaceBits = 6;
inline constexpr std::int32_t Bias = 1 << 16;
inline constexpr std::int32_t Masked = INT32_MAX;

inline Lanes4 Load(const std::int32_t* from) {
    Lanes4 v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

inline void Store(std::int32_t* to, Lanes4 v) {
    std::memcpy(to, &v, sizeof v);
}

// The smaller of two vectors, lane by lane (SSE2 has no such instruction).
inline Lanes4 Min(Lanes4 a, Lanes4 b) {
    const Lanes4 smaller = a < b;
    return (a & smaller) | (b & ~smaller);
}

template <int M, int N> struct Table {
    static constexpr int Width = N <= 4 ? 4 : 8; // lanes per row
    static constexpr int Nodes = M + N;

    // ((cost + Bias) << PlaceBits) + place, per lane.
    alignas(16) std::array<std::array<std::int32_t, Width>, M> key;
    // Masked on a basic cell and on padding, 0 on an empty one.
    alignas(16) std::array<std::array<std::int32_t, Width>, M> mask;
    // cost << PlaceBits, for the first plan and the first potentials.
    alignas(16) std::array<std::array<std::int32_t, Width>, M> cost64;
    alignas(16) std::array<std::int32_t, 8> rowPot;     // alfa << PlaceBits, lanes 0..M-1
    alignas(16) std::array<std::int32_t, Width> colPot; // -betta << PlaceBits, 0 on padding
    std::array<std::int8_t, Nodes> parent;              // -1 at the root
    std::array<std::int32_t, Nodes> flow;               // the amount of the cell to the parent
    std::array<NodeSet, Nodes> below;                   // the subtree of each node, itself included
    std::uint64_t basis; // bit row x N + col per basic cell, for the guard
    std::int64_t F;

    std::int32_t Cost(int i, int j) const { return cost64[i][j] >> PlaceBits; }
    std::int32_t Alfa(int i) const { return rowPot[i] >> PlaceBits; }
    std::int32_t Betta(int j) const { return -(colPot[j] >> PlaceBits); }
    bool IsBasic(int i, int j) const { return mask[i][j] != 0; }
    std::int32_t Estimate(int i, int j) const { return Cost(i, j) - Alfa(i) - Betta(j); }

    static bool IsColumn(int node) { return node >= M; }
    // The cell that joins a node to its parent.
    Cell CellAbove(int node) const {
        return IsColumn(node) ? Cell{parent[node], node - M} : Cell{node, parent[node] - M};
    }
    static int CellBit(Cell c) { return c.row * N + c.col; }

    void MakeBasic(Cell c) {
        mask[c.row][c.col] = Masked;
        basis |= std::uint64_t{1} << CellBit(c);
    }
    void MakeEmpty(Cell c) {
        mask[c.row][c.col] = 0;
        basis &= ~(std::uint64_t{1} << CellBit(c));
    }
};

// The plan as the program holds it: amounts on the basic cells, Empty
// elsewhere, 0-based.
template <int M, int N>
std::array<std::array<std::int32_t, MaxN>, MaxN> PlanOf(const Table<M, N>& t) {
    std::array<std::array<std::int32_t, MaxN>, MaxN> plan;
    for (auto& row : plan) {
        row.fill(Empty);
    }
    for (int x = 1; x < M + N; ++x) {
        const Cell c = t.CellAbove(x);
        plan[c.row][c.col] = t.flow[x];
    }
    return plan;
}

// A plan as the first plan leaves it: the basic cells of each row and of
// each column as bits, and the amounts, read only on basic cells.
template <int M, int N> struct FirstPlan {
    std::array<unsigned, M> rowCells;
    std::array<unsigned, N> colCells;
    std::array<std::array<std::int32_t, N>, M> amount;
};

// The tree of a first plan, with its potentials. Where the basic cells do
// not join every row and column, basic zeros join them as the program's
// potentials step adds them: the first row not reached with the first
// column reached, or else row 0 with the first column not reached.
// addedZero is told each one.
template <int M, int N, typename ZeroSeen>
void BuildTree(Table<M, N>& t, const FirstPlan<M, N>& plan, ZeroSeen addedZero) {
    constexpr unsigned allRows = (1u << M) - 1;
    constexpr unsigned allCols = (1u << N) - 1;
    unsigned rowsKnown = 1;
    unsigned colsKnown = 0;
    std::array<std::int8_t, M + N> order;
    int reached = 0;
    int done = 0;
    order[reached++] = 0;
    t.parent[0] = -1;
    t.rowPot.fill(0);
    t.colPot.fill(0);
    for (;;) {
        while (done < reached) {
            const int x = order[done++];
            if (x >= M) {
                const int j = x - M;
                for (unsigned fresh = plan.colCells[j] & ~rowsKnown; fresh != 0;
                     fresh &= fresh - 1) {
                    const int i = std::countr_zero(fresh);
                    rowsKnown |= 1u << i;
                    t.rowPot[i] = t.cost64[i][j] + t.colPot[j];
                    t.parent[i] = static_cast<std::int8_t>(x);
                    t.flow[i] = plan.amount[i][j];
                    order[reached++] = static_cast<std::int8_t>(i);
                }
            } else {
                const int i = x;
                for (unsigned fresh = plan.rowCells[i] & ~colsKnown; fresh != 0;
                     fresh &= fresh - 1) {
                    const int j = std::countr_zero(fresh);
                    colsKnown |= 1u << j;
                    t.colPot[j] = t.rowPot[i] - t.cost64[i][j];
                    t.parent[M + j] = static_cast<std::int8_t>(i);
                    t.flow[M + j] = plan.amount[i][j];
                    order[reached++] = static_cast<std::int8_t>(M + j);
                }
            }
        }
        if (rowsKnown == allRows && colsKnown == allCols) {
            break;
        }
        const unsigned rowsLeft = allRows & ~rowsKnown;
        Cell zero;
        if (rowsLeft != 0 && colsKnown != 0) {
            zero = {std::countr_zero(rowsLeft), std::countr_zero(colsKnown)};
            rowsKnown |= 1u << zero.row;
            t.rowPot[zero.row] = t.cost64[zero.row][zero.col] + t.colPot[zero.col];
            t.parent[zero.row] = static_cast<std::int8_t>(M + zero.col);
            t.flow[zero.row] = 0;
            order[reached++] = static_cast<std::int8_t>(zero.row);
        } else {
            zero = {0, std::countr_zero(allCols & ~colsKnown)};
            colsKnown |= 1u << zero.col;
            t.colPot[zero.col] = t.rowPot[0] - t.cost64[0][zero.col];
            t.parent[M + zero.col] = 0;
            t.flow[M + zero.col] = 0;
            order[reached++] = static_cast<std::int8_t>(M + zero.col);
        }
        // Every node reached so far has been visited: the zero's other end
        // is the only one still to visit, and the zero itself need not be
        // in the cell bits.
        t.MakeBasic(zero);
        addedZero(zero);
    }
    for (int k = 0; k < M + N; ++k) {
        t.below[k] = 0;
    }
    for (int k = M + N - 1; k >= 0; --k) {
        const int x = order[k];
        t.below[x] |= NodeSet{1} << x;
        if (k > 0) {
            t.below[t.parent[x]] |= t.below[x];
        }
    }
}

// The smallest estimate of an empty cell, the first in row order among
// equals: the minimum of one key per cell, basic cells masked, four lanes at
// a time without a branch. Returns the estimate; sets cell.
template <int M, int N> std::int32_t SteepestEntering(const Table<M, N>& t, Cell& cell) {
    constexpr int V = Table<M, N>::Width / 4;
    std::array<Lanes4, V> w;
    std::array<Lanes4, V> least;
#pragma GCC unroll 2
    for (int h = 0; h < V; ++h) {
        w[h] = Load(&t.colPot[4 * h]);
        least[h] = Lanes4{} + Masked;
    }
#pragma GCC unroll 6
    for (int i = 0; i < M; ++i) {
        const std::int32_t u = t.rowPot[i];
#pragma GCC unroll 2
        for (int h = 0; h < V; ++h) {
            const Lanes4 k = ((Load(&t.key[i][4 * h]) - u) + w[h]) | Load(&t.mask[i][4 * h]);
            least[h] = Min(k, least[h]);
        }
    }
    Lanes4 all = least[0];
    if constexpr (V == 2) {
        all = Min(least[1], all);
    }
    std::int32_t best = all[0];
#pragma GCC unroll 4
    for (int j = 1; j < 4; ++j) {
        best = all[j] < best ? all[j] : best;
    }
    const std::int32_t place = best & ((1 << PlaceBits) - 1);
    cell = {place >> 3, place & 7};
    return (best >> PlaceBits) - Bias;
}

// The first empty cell in row order with a negative estimate, or the first
// empty cell when none is negative: the rule that cannot bring a plan back.
template <int M, int N> std::int32_t LowestEntering(const Table<M, N>& t, Cell& cell) {
    bool first = true;
    std::int32_t chosen = 0;
    for (int i = 0; i < M; ++i) {
        for (int j = 0; j < N; ++j) {
            if (t.IsBasic(i, j)) {
                continue;
            }
            const std::int32_t d = t.Estimate(i, j);
            if (first || (chosen >= 0 && d < 0)) {
                first = false;
                chosen = d;
                cell = {i, j};
            }
        }
    }
    return chosen;
}

// What a pivot did, for a caller that records the tables.
struct PivotSteps {
    std::array<Cell, 2 * MaxN> cycle{}; // from the entering cell, along its column first
    int length = 0;
    Cell leaving;
    std::int32_t theta = 0;
};

struct NoSteps {
    static constexpr bool wanted = false;
    void operator()(const PivotSteps&) const {}
};

// One step of the method: the empty cell entering with estimate d < 0
// becomes basic. The leaving cell is the "(-)" cell of smallest amount, the
// first along the cycle among equals, or with lowestCellTies the one of
// lowest cell number.
template <int M, int N, typename Steps = NoSteps>
void Pivot(Table<M, N>& t, Cell entering, std::int32_t d, bool lowestCellTies, Steps steps = {}) {
    // The cycle: the entering cell, then the tree path from its column up
    // to the apex (the first node whose subtree holds the entering row),
    // and down to its row. Walked from the column, the cells at even places
    // of each half (counted from its lower end) are "(-)".
    std::array<std::int8_t, M + N> up;
    int nUp = 0;
    int x = M + entering.col;
    for (; (t.below[x] >> entering.row & 1) == 0; x = t.parent[x]) {
        up[nUp++] = static_cast<std::int8_t>(x);
    }
    const int apex = x;
    std::array<std::int8_t, M + N> down;
    int nDown = 0;
    for (x = entering.row; x != apex; x = t.parent[x]) {
        down[nDown++] = static_cast<std::int8_t>(x);
    }

    // The leaving cell, by its child node and half.
    std::int32_t theta = INT32_MAX;
    int leaveK = 0;
    bool leaveUp = true;
    if (!lowestCellTies) {
        for (int k = 0; k < nUp; k += 2) {
            const std::int32_t a = t.flow[up[k]];
            leaveK = a < theta ? k : leaveK;
            theta = a < theta ? a : theta;
        }
        // The row's half runs from the apex down: its highest cells come
        // first along the cycle.
        for (int k = (nDown - 1) & ~1; k >= 0; k -= 2) {
            const std::int32_t a = t.flow[down[k]];
            if (a < theta) {
                theta = a;
                leaveK = k;
                leaveUp = false;
            }
        }
    } else {
        std::int32_t lowest = INT32_MAX;
        const auto consider = [&](int k, bool isUp) {
            const int node = isUp ? up[k] : down[k];
            const std::int32_t a = t.flow[node];
            const std::int32_t n = t.CellBit(t.CellAbove(node));
            if (a < theta || (a == theta && n < lowest)) {
                theta = a;
                lowest = n;
                leaveK = k;
                leaveUp = isUp;
            }
        };
        for (int k = 0; k < nUp; k += 2) {
            consider(k, true);
        }
        for (int k = 0; k < nDown; k += 2) {
            consider(k, false);
        }
    }
    const int q = leaveUp ? up[leaveK] : down[leaveK];
    const Cell leaving = t.CellAbove(q);

    if constexpr (Steps::wanted) {
        PivotSteps s;
        s.cycle[s.length++] = entering;
        for (int k = 0; k < nUp; ++k) {
            s.cycle[s.length++] = t.CellAbove(up[k]);
        }
        for (int k = nDown - 1; k >= 0; --k) {
            s.cycle[s.length++] = t.CellAbove(down[k]);
        }
        s.leaving = leaving;
        s.theta = theta;
        steps(s);
    }

    // Theta around the cycle: out of the "(-)" cells, into the "(+)" ones.
    for (int k = 0; k < nUp; ++k) {
        t.flow[up[k]] += (k & 1) != 0 ? theta : -theta;
    }
    for (int k = 0; k < nDown; ++k) {
        t.flow[down[k]] += (k & 1) != 0 ? theta : -theta;
    }

    // The part that the leaving cell cuts off holds one end of the entering
    // cell; its potentials move so that the entering cell's estimate is 0:
    // alfa up and betta down by the same amount, and the columns' potentials
    // are held negated, so both move up.
    const NodeSet cut = t.below[q];
    const std::int32_t du = (leaveUp ? -d : d) * (1 << PlaceBits);
#pragma GCC unroll 2
    for (int h = 0; h < 2; ++h) {
        Lanes4 bits;
        for (int j = 0; j < 4; ++j) {
            bits[j] = static_cast<std::int32_t>(NodeSet{1} << (h * 4 + j));
        }
        const Lanes4 moves = (static_cast<std::int32_t>(cut) & bits) != 0;
        Store(&t.rowPot[4 * h], Load(&t.rowPot[4 * h]) + (du & moves));
    }
#pragma GCC unroll 2
    for (int h = 0; h < Table<M, N>::Width / 4; ++h) {
        Lanes4 bits;
        for (int j = 0; j < 4; ++j) {
            bits[j] = static_cast<std::int32_t>(NodeSet{1} << (M + h * 4 + j));
        }
        const Lanes4 moves = (static_cast<std::int32_t>(cut) & bits) != 0;
        Store(&t.colPot[4 * h], Load(&t.colPot[4 * h]) + (du & moves));
    }

    // The subtrees: the old ancestors of q below the apex lose the part,
    // the new ones (the entering cell's other end and up) gain it, and the
    // path inside the part turns round: from its end e = x0 to q = xk, each
    // x of it now holds the part but what hung below the one before.
    const std::int8_t* cutPath = leaveUp ? up.data() : down.data();
    const std::int8_t* otherPath = leaveUp ? down.data() : up.data();
    const int cutLength = leaveUp ? nUp : nDown;
    const int otherLength = leaveUp ? nDown : nUp;
    for (int k = leaveK + 1; k < cutLength; ++k) {
        t.below[cutPath[k]] &= ~cut;
    }
    for (int k = 0; k < otherLength; ++k) {
        t.below[otherPath[k]] |= cut;
    }
    for (int k = leaveK; k >= 1; --k) {
        t.below[cutPath[k]] = cut & ~t.below[cutPath[k - 1]];
        t.parent[cutPath[k]] = cutPath[k - 1];
        t.flow[cutPath[k]] = t.flow[cutPath[k - 1]];
    }
    const int end = cutPath[0];
    t.below[end] = cut;
    t.parent[end] = static_cast<std::int8_t>(leaveUp ? entering.row : M + entering.col);
    t.flow[end] = theta;

    t.MakeEmpty(leaving);
    t.MakeBasic(entering);
    t.F += std::int64_t{theta} * d;
}

// The program's guard against plans that come back: the plans since the
// objective last changed are remembered, and once one returns (or too many
// pile up) the lowest-cell rule holds until the objective changes.
class Guard {
  public:
    // The program's CycleGuard keeps as many.
    static constexpr int Capacity = 64;

    bool LowestCellRule(std::uint64_t basis, std::int64_t F) {
        if (!started_ || F != objective_) {
            started_ = true;
            objective_ = F;
            repeating_ = false;
            count_ = 0;
        }
        if (repeating_) {
            return true;
        }
        for (int k = 0; k < count_; ++k) {
            if (seen_[static_cast<std::size_t>(k)] == basis) {
                repeating_ = true;
                return true;
            }
        }
        if (count_ == Capacity) {
            repeating_ = true;
            return true;
        }
        seen_[static_cast<std::size_t>(count_++)] = basis;
        return false;
    }

  private:
    std::array<std::uint64_t, Capacity> seen_; // read only below count_
    int count_ = 0;
    bool started_ = false;
    bool repeating_ = false;
    std::int64_t objective_ = 0;
};

} // namespace floor_table
