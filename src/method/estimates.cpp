#include "estimates.h"

#include <algorithm>

#include "plan_lanes.h"

namespace {

// The smallest estimate, the first in row order among equals, without a
// branch: whether a cell is empty follows no pattern the processor could
// learn. Four cells at a time; false when an estimate is out of the keys'
// range.
bool SteepestInLanes(const Problem& p, std::int32_t& estimate, std::uint8_t& row,
                     std::uint8_t& col) {
    Lanes inLow;
    Lanes inHigh;
    InTable(p, inLow, inHigh);
    Lanes bettaLow;
    Lanes bettaHigh;
    LoadRow(p, p.betta, bettaLow, bettaHigh);
    const Lanes place = {0, 1, 2, 3};
    Lanes least = Lanes{} + Blocked;
    Lanes seen{}; // every estimate of an empty cell plus KeyBias, or-ed
    for (int i = 1; i <= p.Na; ++i) {
        const RowCells cells = RowCellsOf(p, i);
        const std::int32_t alfa = p.alfa[i];
        const Lanes dLow = cells.costLow - alfa - bettaLow + KeyBias;
        const Lanes dHigh = cells.costHigh - alfa - bettaHigh + KeyBias;
        const Lanes openLow = inLow & (cells.planLow < 0);
        const Lanes openHigh = inHigh & (cells.planHigh < 0);
        seen |= (dLow & openLow) | (dHigh & openHigh);
        const Lanes rowPlace = place + i * 8;
        // A cell that is no candidate takes the top key in place of its own,
        // whose estimate (a basic cell's with potentials that hold M, or
        // whatever lies past the table) may be out of range.
        const Lanes keyLow = (((dLow << KeyPlaceBits) + rowPlace) & openLow) | (~openLow & Blocked);
        const Lanes keyHigh =
            (((dHigh << KeyPlaceBits) + rowPlace + 4) & openHigh) | (~openHigh & Blocked);
        least = Smaller(Smaller(keyLow, keyHigh), least);
    }
    // An estimate below -KeyBias sets the sign bit, one of KeyBias or more a
    // bit from 18 up.
    if ((OrOfLanes(seen) >> 18) != 0) {
        return false;
    }
    estimate = BestOfKeys(least, row, col);
    return true;
}

// The same with one 64-bit key per cell, for any 32-bit estimate. A basic
// cell's key is pushed above every empty cell's by a high bit.
std::int32_t SteepestEstimate(const Problem& p, std::uint8_t& row, std::uint8_t& col) {
    std::int32_t inLanes = 0;
    if (SteepestInLanes(p, inLanes, row, col)) {
        return inLanes;
    }
    constexpr int BasicBit = 62;
    std::int64_t best = INT64_MAX;
    for (int i = 1; i <= p.Na; ++i) {
        const std::int32_t alfa = p.alfa[i];
        for (int j = 1; j <= p.Nb; ++j) {
            const std::int64_t place = (i << 4) | j;
            const std::int64_t basic = p.X[i][j] >= 0 ? 1 : 0;
            const std::int64_t estimate = p.C[i][j] - alfa - p.betta[j];
            const std::int64_t key = estimate * 256 + place + (basic << BasicBit);
            best = key < best ? key : best;
        }
    }
    if (best >= std::int64_t{1} << (BasicBit - 1)) {
        return 0; // no empty cell: a plan the method never builds
    }
    row = static_cast<std::uint8_t>((best >> 4) & 15);
    col = static_cast<std::uint8_t>(best & 15);
    return static_cast<std::int32_t>(best >> 8);
}

} // namespace

std::int32_t ChooseEnteringCell(const Problem& p, std::uint8_t& row, std::uint8_t& col,
                                PivotRule rule) {
    if (rule == PivotRule::SteepestEstimate) {
        return SteepestEstimate(p, row, col);
    }
    bool first = true;
    std::int32_t chosen = 0;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] != Empty) {
                continue;
            }
            const std::int32_t d = EstimateOf(p, i, j);
            if (first || (chosen >= 0 && d < 0)) {
                first = false;
                chosen = d;
                row = static_cast<std::uint8_t>(i);
                col = static_cast<std::uint8_t>(j);
            }
        }
    }
    return chosen;
}
