#include "first_plan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "plan_building.h"
#include "sense.h"
#include "shape.h"

namespace {

// The row-minimum method serves each row's columns in the order of a
// selection sort with exchange: the cheapest first, the larger demand among
// equal costs, and among full ties the column that stands first at that
// step, which the exchanges decide. Each selection is the minimum of one key
// per place, (cost, demand turned round, place, column): costs have 14 bits,
// demands 23, places 4, columns 3, so the minimum needs no branch. The cost
// in a key is its rank (sense.h), so that for the largest profit the most
// profitable column is the least key. A column
// is served as soon as it is selected, and a row stops once its supply is
// gone: the rest of its sort would only order columns that get nothing. The
// last row is sorted to the end, as Order, MinCost and MinPos keep its sort.
constexpr std::int64_t DemandBits = (std::int64_t{1} << 23) - 1;
constexpr int PlaceBits = 4;
constexpr int CostShift = 23 + PlaceBits;

// Where no two demands are equal, no two columns of a row tie in full, so
// the places that the exchanges decide never matter: a row's columns come in
// the order of (cost, demand turned round) alone, and a column whose demand
// is covered gets nothing from any later row. Such a row takes its columns
// by that key, the covered ones left out, and ships until its supply is
// gone: the same amounts in the same order, without the steps that give
// nothing. Keys as above, with the column in the place's bits.
constexpr std::int64_t Covered = std::int64_t{1} << 62;

template <int Columns> bool DemandsTie(const Problem& p) {
    const int Nb = CountOf<Columns>(p.Nb);
    bool tie = false;
#pragma GCC unroll 6
    for (int j = 1; j <= Nb; ++j) {
#pragma GCC unroll 6
        for (int k = j + 1; k <= Nb; ++k) {
            tie |= p.B[j] == p.B[k];
        }
    }
    return tie;
}

// The column the record chooses in row i, which has left to ship, where the
// rule takes col: one of the same cost that is open, or col.
template <class Record>
int ChosenColumn(const Problem& p, Record& record, int i, std::int32_t left, int col) {
    Vector restA{};
    for (int k = i + 1; k <= p.Na; ++k) {
        restA[k] = p.A[k];
    }
    restA[i] = left;
    return record.Choose(p, restA, nullptr, i, col).col;
}

// Each row, Nb columns fixed at compile time so that each selection is a
// minimum of at most Nb keys without a loop.
template <int Columns, class Record> void BuildRowMinimumOf(Problem& p, Record& record) {
    const int Nb = CountOf<Columns>(p.Nb);
    record.Clear();
    std::array<std::int64_t, MaxN + 1> byDemand{};
#pragma GCC unroll 6
    for (int j = 1; j <= Nb; ++j) {
        p.RestB[j] = p.B[j];
        byDemand[j] = (DemandBits - p.B[j]) << PlaceBits;
    }
    const bool byKeys = !DemandsTie<Columns>(p);
    int first = 1;
    if (byKeys) {
        // Rows but the last (whose sort the state keeps whole) by the keys
        // alone, the column in the place's bits.
        std::array<std::int64_t, MaxN + 1> open = byDemand;
#pragma GCC unroll 6
        for (int j = 1; j <= Nb; ++j) {
            open[j] |= j | (p.B[j] == 0 ? Covered : 0);
        }
        for (int i = 1; i < p.Na; ++i) {
            std::array<std::int64_t, RoomOf<Columns>> key;
#pragma GCC unroll 6
            for (int q = 1; q <= Nb; ++q) {
                key[q] = (std::int64_t{CostRank(p, p.C[i][q])} << CostShift) | open[q];
                p.X[i][q] = Empty;
            }
            std::int32_t left = p.A[i];
            while (left > 0) {
                std::int64_t best = key[1];
#pragma GCC unroll 6
                for (int q = 2; q <= Nb; ++q) {
                    best = key[q] < best ? key[q] : best;
                }
                int col = static_cast<int>(best & ((1 << PlaceBits) - 1));
                if constexpr (Record::Chooses) {
                    col = ChosenColumn(p, record, i, left, col);
                }
                key[col] = INT64_MAX;
                const std::int32_t amount = std::min(p.RestB[col], left);
                p.X[i][col] = amount;
                record.Add(i, col, amount);
                left -= amount;
                p.RestB[col] -= amount;
                open[col] |= p.RestB[col] == 0 ? Covered : 0;
            }
        }
        first = p.Na;
    }
    // The sort with its exchanges: one key per place, (cost, demand turned
    // round, place, column), so that the place among full ties decides.
    constexpr int ColumnBits = 3;
    constexpr int AtShift = ColumnBits;
    constexpr int DemandShift = AtShift + PlaceBits;
    constexpr int SortCostShift = DemandShift + 23;
    constexpr std::int64_t AtField = ((std::int64_t{1} << PlaceBits) - 1) << AtShift;
    for (int i = first; i <= p.Na; ++i) {
        const bool lastRow = i == p.Na;
        std::array<std::int64_t, RoomOf<Columns>> at;
#pragma GCC unroll 6
        for (int q = 1; q <= Nb; ++q) {
            at[q] = (std::int64_t{CostRank(p, p.C[i][q])} << SortCostShift) |
                    (byDemand[q] >> PlaceBits << DemandShift) | (q << AtShift) | q;
            p.X[i][q] = Empty;
        }
        std::array<int, RoomOf<Columns>> order;
        if constexpr (Columns == AnyCount) {
            order = {}; // each read is written before, by a count the compiler cannot see
        }
        std::int32_t shipped = 0;
#pragma GCC unroll 6
        for (int q = 1; q <= Nb; ++q) {
            int col = static_cast<int>(at[q] & ((1 << ColumnBits) - 1));
            if (q < Nb) {
                std::int64_t best = at[q];
#pragma GCC unroll 6
                for (int r = q + 1; r <= Nb; ++r) {
                    best = at[r] < best ? at[r] : best;
                }
                int place = static_cast<int>((best & AtField) >> AtShift);
                col = static_cast<int>(best & ((1 << ColumnBits) - 1));
                if constexpr (Record::Chooses) {
                    if (p.RestB[col] > 0 && p.A[i] > shipped) {
                        const int chosen = ChosenColumn(p, record, i, p.A[i] - shipped, col);
                        for (int r = q; r <= Nb; ++r) {
                            if ((at[r] & ((1 << ColumnBits) - 1)) == chosen) {
                                place = r;
                            }
                        }
                        col = chosen;
                    }
                }
                at[place] = (at[q] & ~AtField) | (std::int64_t{place} << AtShift);
                if (lastRow) {
                    p.MinCost = p.C[i][col];
                    p.MinPos = static_cast<std::uint8_t>(place);
                }
            }
            if constexpr (Record::Chooses) {
                // The row's last place: its one column is asked, and taken.
                if (q == Nb && p.RestB[col] > 0 && p.A[i] > shipped) {
                    ChosenColumn(p, record, i, p.A[i] - shipped, col);
                }
            }
            order[q] = col;
            const std::int32_t amount = std::min(p.RestB[col], p.A[i] - shipped);
            p.X[i][col] = amount > 0 ? amount : Empty;
            record.Add(i, col, amount);
            shipped += amount;
            p.RestB[col] -= amount;
            if (shipped == p.A[i] && !lastRow) {
                break;
            }
        }
        if (lastRow) {
#pragma GCC unroll 6
            for (int q = 1; q <= Nb; ++q) {
                p.Order[q] = order[q];
            }
            p.Shipped = shipped;
        }
    }
}

template <class Record> void BuildRowMinimum(Problem& p, Record& record) {
    WithShape(p, [&](auto shape) {
        constexpr int columns = decltype(shape)::columns;
        if constexpr (columns == 0) {
            record.Clear(); // no column: nothing to ship
        } else if (CountOf<columns>(p.Nb) == 0) {
            record.Clear(); // the same, in the shape of any table
        } else {
            BuildRowMinimumOf<columns>(p, record);
        }
    });
}

} // namespace

void BuildInitialPlan(Problem& p) {
    NoRecord none;
    BuildRowMinimum(p, none);
}

void BuildInitialPlan(Problem& p, FirstPlanSteps& steps) {
    LiveRecord live{steps, DefaultFirstPlan(p.Maximise)};
    BuildRowMinimum(p, live);
}
