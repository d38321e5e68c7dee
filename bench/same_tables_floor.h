#pragma once

// The same-tables floor: a solver that goes through exactly the tables the
// program shows (the same balancing, first plan and basic zeros, the same
// entering cell, cycle, leaving cell and Theta at every table, the same
// guard against plans that come back) with the least work per table that
// the compiler can be given: one instance per balanced shape (floor_table.h).
// It measures how far the program's solver is from what its own tables
// cost; it is a benchmark, never part of the program.
// tests/test_same_tables_floor.cpp checks it table by table against the
// method.

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "floor_table.h"
#include "problem.h"

struct FloorOutcome {
    std::int64_t F = 0;
    std::uint32_t tables = 0;
};

// Which rule picks the entering and leaving cells: the program's (smallest
// estimate, the lowest-cell rule once a plan comes back), or the lowest-cell
// rule at every table, which only the check uses, to reach that code.
enum class FloorRules { Program, LowestCellAlways };

// Told what the floor does: Table(table, number) for every table, with the
// plan, potentials and objective (a floor_table::Table of the balanced
// shape); Entering(cell, estimate) for its choice; Steps(what) for every
// pivot.
struct NoFloorObserver {
    static constexpr bool wanted = false;
    template <typename T> void Table(const T&, std::uint32_t) {}
    void Entering(floor_table::Cell, std::int32_t) {}
    void Steps(const floor_table::PivotSteps&) {}
};

// The first plan: the program's row minimum, or, for the free floor, the
// same with a fictitious consumer served last in every row.
enum class FloorStart { RowMinimum, FictitiousConsumerLast };

namespace floor_shapes {

// Which party balancing adds.
enum class Added { None, Consumer, Supplier };

template <typename Observer> struct StepsTo {
    static constexpr bool wanted = true;
    Observer& observer;
    void operator()(const floor_table::PivotSteps& s) const { observer.Steps(s); }
};

// Each row's columns by a selection sort with exchange, as the program
// sorts them: the cheapest first, the larger demand among equal costs, and
// among full ties the column that stands first at that step. One key per
// place (cost, demand turned round, place, column) makes each selection a
// minimum without a branch; costs have 14 bits, demands 23. Each selected
// column is served at once, and the row stops once its supply is gone: the
// steps of the sort after that only order columns that get nothing.
//
// Where no two demands are equal, no two columns tie in full, so the places
// never decide: the order follows from cost and demand alone, and a column
// whose demand is covered drops out of the selection instead of taking a
// step that gives it nothing.
template <int M, int N, int LastFrom>
void RowMinimumPlan(const floor_table::Table<M, N>& t, const std::array<std::int32_t, M>& A,
                    const std::array<std::int32_t, N>& B, floor_table::FirstPlan<M, N>& plan,
                    std::int64_t& F) {
    constexpr std::int64_t DemandBits = (std::int64_t{1} << 23) - 1;
    constexpr std::int64_t CostBits = (std::int64_t{1} << 14) - 1;
    constexpr std::int64_t PlaceField = 7 << 3;
    constexpr std::int64_t Gone = std::int64_t{1} << 62;
    std::array<std::int64_t, N> byDemand;
    std::array<std::int32_t, N> restB = B;
    bool tie = false;
#pragma GCC unroll 6
    for (int j = 0; j < N; ++j) {
        byDemand[j] = (DemandBits - B[j]) << 6 | j << 3 | j;
        plan.colCells[j] = 0;
#pragma GCC unroll 6
        for (int k = j + 1; k < N; ++k) {
            tie |= B[j] == B[k];
        }
    }
    std::int64_t F64 = 0; // cost << PlaceBits times amount
    if (!tie) {
        // A column whose demand is covered is Gone for every later row.
#pragma GCC unroll 6
        for (int j = 0; j < N; ++j) {
            byDemand[j] |= B[j] == 0 ? Gone : 0;
        }
    }
#pragma GCC unroll 6
    for (int i = 0; i < M; ++i) {
        std::array<std::int64_t, N> key;
#pragma GCC unroll 6
        for (int j = 0; j < N; ++j) {
            const std::int64_t cost =
                j < LastFrom ? t.cost64[i][j] : CostBits << floor_table::PlaceBits;
            key[j] = cost << (29 - floor_table::PlaceBits) | byDemand[j];
        }
        unsigned cells = 0;
        std::int32_t left = A[i];
        if (!tie) {
            while (left > 0) {
                std::int64_t best = key[0];
#pragma GCC unroll 6
                for (int q = 1; q < N; ++q) {
                    best = key[q] < best ? key[q] : best;
                }
                const int col = static_cast<int>(best & 7);
                key[col] = INT64_MAX;
                const std::int32_t amount = restB[col] < left ? restB[col] : left;
                plan.amount[i][col] = amount;
                cells |= 1u << col;
                plan.colCells[col] |= 1u << i;
                F64 += std::int64_t{t.cost64[i][col]} * amount;
                left -= amount;
                restB[col] -= amount;
                byDemand[col] |= restB[col] == 0 ? Gone : 0;
            }
        } else {
            for (int p = 0; p < N && left > 0; ++p) {
                std::int64_t best = key[0];
#pragma GCC unroll 6
                for (int q = 1; q < N; ++q) {
                    best = key[q] < best ? key[q] : best;
                }
                const int at = static_cast<int>(best >> 3 & 7);
                const int col = static_cast<int>(best & 7);
                key[at] = (key[p] & ~PlaceField) | at << 3;
                key[p] = INT64_MAX;
                const std::int32_t amount = restB[col] < left ? restB[col] : left;
                plan.amount[i][col] = amount;
                const unsigned served = amount > 0 ? 1u : 0u;
                cells |= served << col;
                plan.colCells[col] |= served << i;
                F64 += std::int64_t{t.cost64[i][col]} * amount;
                left -= amount;
                restB[col] -= amount;
            }
        }
        plan.rowCells[i] = cells;
    }
    F = F64 >> floor_table::PlaceBits;
}

// The tables from the first plan on, until no estimate is negative.
template <int M, int N, typename Observer>
FloorOutcome ImproveToOptimum(floor_table::Table<M, N>& t, Observer& observer, FloorRules rules) {
    floor_table::Guard guard;
    std::uint32_t tables = 1;
    for (;;) {
        if constexpr (Observer::wanted) {
            observer.Table(t, tables);
        }
        const bool lowest =
            rules == FloorRules::LowestCellAlways || guard.LowestCellRule(t.basis, t.F);
        floor_table::Cell entering;
        const std::int32_t d = lowest ? floor_table::LowestEntering(t, entering)
                                      : floor_table::SteepestEntering(t, entering);
        if constexpr (Observer::wanted) {
            observer.Entering(entering, d);
        }
        if (d >= 0) {
            return {t.F, tables};
        }
        if constexpr (Observer::wanted) {
            floor_table::Pivot(t, entering, d, lowest, StepsTo<Observer>{observer});
        } else {
            floor_table::Pivot(t, entering, d, lowest);
        }
        ++tables;
    }
}

// One balanced shape: NA x NB as entered, with the party balancing adds,
// which gets the difference of the totals.
template <int NA, int NB, Added Party, FloorStart Rule, typename Observer>
FloorOutcome SolveShape(const Problem& entered, std::int32_t difference, Observer& observer,
                        FloorRules rules) {
    constexpr int M = NA + (Party == Added::Supplier ? 1 : 0);
    constexpr int N = NB + (Party == Added::Consumer ? 1 : 0);
    constexpr int LastFrom = Rule == FloorStart::FictitiousConsumerLast ? NB : N;
    using Table = floor_table::Table<M, N>;
    Table t;
    std::array<std::int32_t, M> A;
    std::array<std::int32_t, N> B;
    for (int i = 0; i < NA; ++i) {
        A[i] = entered.A[i + 1];
    }
    for (int j = 0; j < NB; ++j) {
        B[j] = entered.B[j + 1];
    }
    if constexpr (Party == Added::Supplier) {
        A[NA] = difference;
    } else if constexpr (Party == Added::Consumer) {
        B[NB] = difference;
    }
    // The costs, four lanes at a time, straight from the entered rows: the
    // lanes past the last entered column (the fictitious one, padding) read
    // whatever follows in the matrix and are cleared.
    using floor_table::Lanes4;
    constexpr int V = Table::Width / 4;
    const auto* costs = reinterpret_cast<const unsigned char*>(&entered.C);
#pragma GCC unroll 6
    for (int i = 0; i < M; ++i) {
#pragma GCC unroll 2
        for (int h = 0; h < V; ++h) {
            Lanes4 lane;
            Lanes4 real;
            Lanes4 padding;
            for (int l = 0; l < 4; ++l) {
                lane[l] = h * 4 + l;
                real[l] = i < NA && h * 4 + l < NB ? -1 : 0;
                padding[l] = h * 4 + l < N ? 0 : floor_table::Masked;
            }
            Lanes4 cost{};
            if (i < NA) {
                std::memcpy(&cost, costs + ((i + 1) * Slots + 1 + h * 4) * sizeof(std::int32_t),
                            sizeof cost);
            }
            const Lanes4 cost64 = (cost & real) << floor_table::PlaceBits;
            floor_table::Store(&t.cost64[i][4 * h], cost64);
            floor_table::Store(&t.key[i][4 * h],
                               cost64 + ((floor_table::Bias << floor_table::PlaceBits) + i * 8) +
                                   lane);
            floor_table::Store(&t.mask[i][4 * h], padding);
        }
    }
    floor_table::FirstPlan<M, N> plan;
    RowMinimumPlan<M, N, LastFrom>(t, A, B, plan, t.F);
    // The first plan's cells, basic.
    t.basis = 0;
#pragma GCC unroll 6
    for (int i = 0; i < M; ++i) {
#pragma GCC unroll 2
        for (int h = 0; h < V; ++h) {
            Lanes4 bit;
            for (int l = 0; l < 4; ++l) {
                bit[l] = 1 << (h * 4 + l);
            }
            const Lanes4 basic = (static_cast<std::int32_t>(plan.rowCells[i]) & bit) != 0;
            floor_table::Store(&t.mask[i][4 * h], floor_table::Load(&t.mask[i][4 * h]) |
                                                      (basic & floor_table::Masked));
        }
        t.basis |= std::uint64_t{plan.rowCells[i]} << (i * N);
    }
    floor_table::BuildTree(t, plan, [](floor_table::Cell) {});
    return ImproveToOptimum(t, observer, rules);
}

template <FloorStart Rule, typename Observer>
using Solver = FloorOutcome (*)(const Problem&, std::int32_t, Observer&, FloorRules);

// Every shape, indexed ((Na - 2) x 4 + Nb - 2) x 3 + the party added.
template <FloorStart Rule, typename Observer, int... K>
constexpr std::array<Solver<Rule, Observer>, sizeof...(K)>
AllShapes(std::integer_sequence<int, K...>) {
    return {&SolveShape<2 + K / 12, 2 + K / 3 % 4, static_cast<Added>(K % 3), Rule, Observer>...};
}

} // namespace floor_shapes

// From the entered problem (2..5 x 2..5, as the entry leaves it) to the
// optimum, balancing included.
template <FloorStart Rule = FloorStart::RowMinimum, typename Observer>
FloorOutcome RunFloor(const Problem& entered, Observer& observer,
                      FloorRules rules = FloorRules::Program) {
    using floor_shapes::Added;
    static constexpr auto shapes =
        floor_shapes::AllShapes<Rule, Observer>(std::make_integer_sequence<int, 48>{});
    std::int32_t sumA = 0;
    std::int32_t sumB = 0;
    for (int i = 1; i <= entered.Na; ++i) {
        sumA += entered.A[i];
    }
    for (int j = 1; j <= entered.Nb; ++j) {
        sumB += entered.B[j];
    }
    const Added party = sumA > sumB ? Added::Consumer : sumA < sumB ? Added::Supplier : Added::None;
    const std::int32_t difference = sumA > sumB ? sumA - sumB : sumB - sumA;
    const int shape = ((entered.Na - 2) * 4 + entered.Nb - 2) * 3 + static_cast<int>(party);
    return shapes[static_cast<std::size_t>(shape)](entered, difference, observer, rules);
}

// The timed form: from the entered problem to the optimum.
FloorOutcome SameTablesFloor(const Problem& entered);
