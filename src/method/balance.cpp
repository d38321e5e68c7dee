#include "balance.h"

namespace {

// The sum of entries 1..n of a vector of the state.
std::int32_t SumOfEntries(const Vector& v, int n) {
    std::int32_t sum = 0;
    for (int k = 1; k <= n; ++k) {
        sum += v[k];
    }
    return sum;
}

} // namespace

void SumSupplyAndDemand(Problem& p) {
    p.SumA += SumOfEntries(p.A, p.Na);
    p.SumB += SumOfEntries(p.B, p.Nb);
}

FictitiousParty PartyNeeded(const Problem& p) {
    if (p.SumA == p.SumB) {
        return FictitiousParty::None;
    }
    return p.SumA > p.SumB ? FictitiousParty::Consumer : FictitiousParty::Supplier;
}

void AddFictitiousParty(Problem& p) {
    if (p.SumA > p.SumB) {
        ++p.Nb;
        p.B[p.Nb] = p.SumA - p.SumB;
        for (int i = 1; i <= p.Na; ++i) {
            p.C[i][p.Nb] = 0;
        }
    } else {
        ++p.Na;
        p.A[p.Na] = p.SumB - p.SumA;
        for (int j = 1; j <= p.Nb; ++j) {
            p.C[p.Na][j] = 0;
        }
    }
}
