#include "same_problem.h"

#include <algorithm>
#include <array>

namespace {

using Order = std::array<int, MaxN>;

// The values at 1..n, sorted.
Order Sorted(const Vector& values, int n) {
    Order sorted{};
    for (int k = 0; k < n; ++k) {
        sorted[static_cast<std::size_t>(k)] = values[static_cast<std::size_t>(k) + 1];
    }
    std::sort(sorted.begin(), sorted.begin() + n);
    return sorted;
}

std::array<std::int32_t, std::size_t{MaxN} * MaxN> SortedCosts(const Problem& p) {
    std::array<std::int32_t, std::size_t{MaxN} * MaxN> costs{};
    std::size_t n = 0;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            costs[n++] = p.C[i][j];
        }
    }
    std::sort(costs.begin(), costs.begin() + static_cast<std::ptrdiff_t>(n));
    return costs;
}

// Rows of b in the order rows (row k of a is row rows[k] of b): is there an
// order of the columns that makes the costs and demands equal?
bool ColumnsMatch(const Problem& a, const Problem& b, const Order& rows) {
    Order cols{};
    for (int k = 0; k < a.Nb; ++k) {
        cols[static_cast<std::size_t>(k)] = k + 1;
    }
    do {
        bool same = true;
        for (int j = 1; j <= a.Nb && same; ++j) {
            const int bj = cols[static_cast<std::size_t>(j - 1)];
            same = a.B[j] == b.B[bj];
            for (int i = 1; i <= a.Na && same; ++i) {
                same = a.C[i][j] == b.C[rows[static_cast<std::size_t>(i - 1)]][bj];
            }
        }
        if (same) {
            return true;
        }
    } while (std::next_permutation(cols.begin(), cols.begin() + a.Nb));
    return false;
}

} // namespace

bool SameUpToOrder(const Problem& a, const Problem& b) {
    if (a.Na != b.Na || a.Nb != b.Nb || Sorted(a.A, a.Na) != Sorted(b.A, b.Na) ||
        Sorted(a.B, a.Nb) != Sorted(b.B, b.Nb) || SortedCosts(a) != SortedCosts(b)) {
        return false;
    }
    Order rows{};
    for (int k = 0; k < a.Na; ++k) {
        rows[static_cast<std::size_t>(k)] = k + 1;
    }
    do {
        bool same = true;
        for (int i = 1; i <= a.Na && same; ++i) {
            same = a.A[i] == b.A[rows[static_cast<std::size_t>(i - 1)]];
        }
        if (same && ColumnsMatch(a, b, rows)) {
            return true;
        }
    } while (std::next_permutation(rows.begin(), rows.begin() + a.Na));
    return false;
}
