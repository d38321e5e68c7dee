#include "solver/solver.h"

namespace {

// Selection sort with exchange of the row's columns by cost, the larger
// demand first among equal costs. The exchanges decide the order of full
// ties, so the sort is kept exactly as it is.
void SortRowByCost(Problem& p, int i) {
    for (int q = 1; q <= p.Nb; ++q) {
        p.Order[q] = q;
    }
    for (int q = 1; q < p.Nb; ++q) {
        p.MinCost = p.C[i][p.Order[q]];
        p.MinPos = static_cast<std::uint8_t>(q);
        for (int r = q + 1; r <= p.Nb; ++r) {
            const std::int32_t c = p.C[i][p.Order[r]];
            if (c < p.MinCost || (c == p.MinCost && p.B[p.Order[r]] > p.B[p.Order[p.MinPos]])) {
                p.MinCost = c;
                p.MinPos = static_cast<std::uint8_t>(r);
            }
        }
        const std::int32_t chosen = p.Order[p.MinPos];
        p.Order[p.MinPos] = p.Order[q];
        p.Order[q] = chosen;
    }
}

} // namespace

void BuildInitialPlan(Problem& p) {
    for (int j = 1; j <= p.Nb; ++j) {
        p.RestB[j] = p.B[j];
    }
    for (int i = 1; i <= p.Na; ++i) {
        SortRowByCost(p, i);
        p.Shipped = 0;
        for (int q = 1; q <= p.Nb; ++q) {
            const int col = p.Order[q];
            std::int32_t amount = p.RestB[col];
            if (amount > p.A[i] - p.Shipped) {
                amount = p.A[i] - p.Shipped;
            }
            p.X[i][col] = amount;
            p.Shipped += amount;
            p.RestB[col] -= amount;
        }
    }
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] == 0) {
                p.X[i][j] = Empty;
            }
        }
    }
}
