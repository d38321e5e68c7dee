#pragma once

#include <cstdint>
#include <cstring>

#include "problem.h"

// Four entries of a row of the problem state at once: the processor's vector
// registers hold four 32-bit lanes (SSE2, which every x86-64 has; elsewhere
// the compiler splits them). The operations that look at every cell of the
// table take its rows this way.
using Lanes = std::int32_t __attribute__((vector_size(16)));

// Entries 1..8 of a 1-based row, read as the bytes of the problem state: the
// lanes past the row's sixth entry hold what follows it in the state, and
// the caller masks them (see InTable).
template <typename Row> void LoadRow(const Problem& p, const Row& row, Lanes& low, Lanes& high) {
    const auto* state = reinterpret_cast<const unsigned char*>(&p);
    const auto at =
        static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&row[1]) - state);
    std::memcpy(&low, state + at, sizeof low);
    std::memcpy(&high, state + at + sizeof low, sizeof high);
}

// The costs and the plan of row i, as LoadRow gives them.
struct RowCells {
    Lanes costLow;
    Lanes costHigh;
    Lanes planLow;
    Lanes planHigh;
};

inline RowCells RowCellsOf(const Problem& p, int i) {
    RowCells row;
    LoadRow(p, p.C[i], row.costLow, row.costHigh);
    LoadRow(p, p.X[i], row.planLow, row.planHigh);
    return row;
}

// All ones on the lanes of columns 1..Nb, in the order LoadRow gives them.
inline void InTable(const Problem& p, Lanes& low, Lanes& high) {
    const Lanes column = {1, 2, 3, 4};
    low = column <= static_cast<std::int32_t>(p.Nb);
    high = column + 4 <= static_cast<std::int32_t>(p.Nb);
}

// The lane-wise smaller of two.
inline Lanes Smaller(Lanes a, Lanes b) {
    const Lanes less = a < b;
    return (a & less) | (b & ~less);
}

inline std::int32_t OrOfLanes(Lanes v) {
    return v[0] | v[1] | v[2] | v[3];
}

inline std::int32_t SumOfLanes(Lanes v) {
    return v[0] + v[1] + v[2] + v[3];
}

// The key of a cell for the smallest estimate: ((estimate + KeyBias) << 6)
// + place, place = row x 8 + column - 1, so that the least key is the
// smallest estimate, the first in row order among equals. A blocked cell
// (basic, or outside the table) is or-ed to the top of the range.
inline constexpr std::int32_t KeyBias = 1 << 17;
inline constexpr int KeyPlaceBits = 6;
inline constexpr std::int32_t Blocked = 0x7FFFFFFF;
// Every key at or above it stands for no cell.
inline constexpr std::int32_t NoCellKeys = 1 << 30;

// The least of the four lanes' keys: its cell and its estimate, or 0 when
// every cell is blocked (a plan the method never builds).
inline std::int32_t BestOfKeys(Lanes least, std::uint8_t& row, std::uint8_t& col) {
    const Lanes halves = Smaller(least, __builtin_shufflevector(least, least, 2, 3, 0, 1));
    const std::int32_t best =
        Smaller(halves, __builtin_shufflevector(halves, halves, 1, 0, 3, 2))[0];
    if (best >= NoCellKeys) {
        return 0;
    }
    const std::int32_t at = best & ((1 << KeyPlaceBits) - 1);
    row = static_cast<std::uint8_t>(at >> 3);
    col = static_cast<std::uint8_t>((at & 7) + 1);
    return (best >> KeyPlaceBits) - KeyBias;
}
