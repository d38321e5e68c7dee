#include "balance.h"

#include "plan_lanes.h"

namespace {

// The sum of entries 1..n of a row of the state, in lanes.
std::int32_t SumOfEntries(const Problem& p, const Vector& row, int n) {
    Lanes low;
    Lanes high;
    LoadRow(p, row, low, high);
    const Lanes entry = {1, 2, 3, 4};
    return SumOfLanes((low & (entry <= n)) + (high & (entry + 4 <= n)));
}

} // namespace

void SumSupplyAndDemand(Problem& p) {
    p.SumA += SumOfEntries(p, p.A, p.Na);
    p.SumB += SumOfEntries(p, p.B, p.Nb);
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
