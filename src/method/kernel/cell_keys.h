#pragma once

#include <array>
#include <cstdint>

#include "basis_bits.h"
#include "big_m.h"
#include "problem.h"

// The key of a cell for the smallest estimate: ((estimate + KeyBias) << 6)
// + place, place = row x 8 + column - 1, so that the least key is the
// smallest estimate, the first in row order among equals. The keys kept are
// those of the costs, ((cost + KeyBias) << 6) + place, from which the scan
// takes the potentials: row by row each row's alfa, and each column's betta
// once at the end, as it is the same down a lane. A basic cell, and a
// place outside the table, keeps NoCandidate instead, so far above every
// empty cell's key that less any potentials it stays at or above
// NoCellKeys.
//
// The keys hold costs within +-KeyedCost and potentials within
// +-KeyedPotential: a potential is a sum of at most eleven costs along the
// basic cells from row 1 (alfa[1] = 0), so the costs alone bound the
// potentials they give. Every value of the program's problems fits, M
// included; values beyond go to the one fallback, SteepestBeyondKeys.
inline constexpr int KeyPlaceBits = 6;
inline constexpr std::int32_t KeyedCost = 1 << 18;
inline constexpr std::int32_t KeyedPotential = 11 * KeyedCost;
inline constexpr std::int32_t KeyBias = 1 << 23;
inline constexpr std::int32_t NoCellKeys = 1 << 30;
inline constexpr std::int32_t NoCandidate = 0x60000000;

// A cost of 9999 on a route or M on a blocked one, and every potential and
// estimate of a + bM within their bounds, are keyed.
static_assert(BlockedCost + 9999 < KeyedCost && MaxMEncoded < KeyedPotential);
// An estimate is a cost less two potentials.
inline constexpr std::int64_t KeyedEstimate = KeyedCost + std::int64_t{2} * KeyedPotential;
static_assert(KeyedEstimate < KeyBias);
// An empty cell's key, at its largest, lies below NoCellKeys; NoCandidate
// less or plus two potentials stays between NoCellKeys and the top.
static_assert(((KeyBias + KeyedEstimate) << KeyPlaceBits) + 63 < NoCellKeys);
static_assert(NoCandidate - (std::int64_t{2} * KeyedPotential << KeyPlaceBits) > NoCellKeys);
static_assert(NoCandidate + (std::int64_t{2} * KeyedPotential << KeyPlaceBits) < INT32_MAX);

constexpr std::int32_t PlaceOf(int row, int col) {
    return row * 8 + col - 1;
}

// The one encoder of a cell's key: the cost's, a cell or four lanes of them.
// For the largest profit (Max) the key holds the estimate turned round, so
// that the least key is the largest estimate, the first in row order among
// equals: the cost enters negated, and the scan adds the potentials where
// it takes them away.
template <bool Max, typename Value> constexpr Value KeyOfCost(Value cost, Value place) {
    if constexpr (Max) {
        return ((KeyBias - cost) << KeyPlaceBits) + place;
    } else {
        return ((cost + KeyBias) << KeyPlaceBits) + place;
    }
}

struct CellKeys;
// The scan of one shape of table.
using KeyScan = std::int32_t (*)(const Problem&, const CellKeys&, std::uint8_t&, std::uint8_t&);

// Rows 1..Na of eight keys each, columns 1..8; the scan of the table's
// shape, chosen when the keys are made, or none when a cost lies beyond
// KeyedCost.
struct CellKeys {
    std::array<std::array<std::int32_t, 8>, MaxN + 1> row;
    KeyScan scan = nullptr;
};

// Every cell's key from C and X, and the basic cells as bits, in one pass
// over the plan; returns the number of basic cells.
int KeyCells(const Problem& p, CellKeys& keys, BasicCells& basic);
// The keys alone.
int KeyCells(const Problem& p, CellKeys& keys);

// Cell (row, col) turned basic, or empty.
inline void KeyAsBasic(CellKeys& keys, int row, int col) {
    keys.row[static_cast<std::size_t>(row)][static_cast<std::size_t>(col - 1)] = NoCandidate;
}
inline void KeyAsEmpty(const Problem& p, CellKeys& keys, int row, int col) {
    keys.row[static_cast<std::size_t>(row)][static_cast<std::size_t>(col - 1)] =
        p.Maximise ? KeyOfCost<true>(p.C[row][col], PlaceOf(row, col))
                   : KeyOfCost<false>(p.C[row][col], PlaceOf(row, col));
}

// The smallest estimate of an empty cell (for the largest profit the
// largest), the first in row order among equals, and its cell; 0 when no cell is empty (a plan the
// method never builds). The keys are those of the plan, and its potentials are within
// KeyedPotential, as those of a basic plan of keyed costs are.
inline std::int32_t SteepestByKeys(const Problem& p, const CellKeys& keys, std::uint8_t& row,
                                   std::uint8_t& col);

// The same from C, X and the potentials as they stand, whatever they are.
std::int32_t SteepestOfPlan(const Problem& p, std::uint8_t& row, std::uint8_t& col);

// The fallback for values the keys do not hold: one 64-bit key per cell,
// for any 32-bit costs and potentials.
std::int32_t SteepestBeyondKeys(const Problem& p, std::uint8_t& row, std::uint8_t& col);

inline std::int32_t SteepestByKeys(const Problem& p, const CellKeys& keys, std::uint8_t& row,
                                   std::uint8_t& col) {
    return keys.scan != nullptr ? keys.scan(p, keys, row, col) : SteepestBeyondKeys(p, row, col);
}
