#pragma once

#include <cstdint>

#include "big_m.h"
#include "problem.h"

// A plan of the largest profit is found by the same method as one of the
// least cost, with the profits as they are typed: only the comparisons of
// costs and of estimates go the other way. Every such comparison the method
// makes goes through one of these, so that the two senses cannot part.

// The largest cost (or profit) the entry takes.
inline constexpr std::int32_t LargestEntryCost = 9999;

// True when cost x is to be taken before cost y: cheaper for the minimum,
// more profitable for the maximum. Equal costs are neither.
inline bool Better(const Problem& p, std::int32_t x, std::int32_t y) {
    return p.Maximise ? x > y : x < y;
}

// A cost as a number that is smaller the sooner the method takes it, and
// never negative: the cost itself for the minimum, LargestEntryCost less the
// profit for the maximum. For the keys that order cells by their costs.
inline std::int32_t CostRank(const Problem& p, std::int32_t cost) {
    return p.Maximise ? LargestEntryCost - cost : cost;
}

// True when an empty cell of estimate d improves the plan: below 0 for the
// minimum, above 0 for the maximum. A plan no such cell improves is optimal.
inline bool Improves(const Problem& p, std::int32_t d) {
    return p.Maximise ? d > 0 : d < 0;
}

// A blocked route's value in the problem's sense: M for the least cost, -M
// for the largest profit, so that either way the method ships on it only
// where no plan can do without it.
inline std::int32_t BlockedValue(const Problem& p) {
    return p.Maximise ? -BlockedCost : BlockedCost;
}

// The problem made one of the largest profit (maximise) or of the least
// cost: the flag, and each blocked route's value in that sense.
inline void TakeSense(Problem& p, bool maximise) {
    p.Maximise = maximise;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            p.C[i][j] = IsBlocked(p.C[i][j]) ? BlockedValue(p) : p.C[i][j];
        }
    }
}

// An estimate as a number that is smaller the better its cell enters, in 64
// bits so that no 32-bit estimate overflows when it is turned round.
inline std::int64_t EstimateRank(const Problem& p, std::int64_t d) {
    return p.Maximise ? -d : d;
}
