#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "problem.h"

// Four entries of a row at once: the processor's vector registers hold four
// 32-bit lanes (SSE2, which every x86-64 has; elsewhere the compiler splits
// them). The operations that look at every cell of the table take its rows
// this way, two registers a row for columns 1..8.
using Lanes = std::int32_t __attribute__((vector_size(16)));

// Entries 1..6 of a 1-based row of the problem state, as lanes of columns
// 1..4 and 5..8; columns 7 and 8 are 0. Nothing past the row's last entry
// is read, so the lanes owe nothing to what follows the row in the state.
inline void LoadRow(const Vector& row, Lanes& low, Lanes& high) {
    static_assert(std::tuple_size_v<Vector> == 7, "rows of entries 0..6");
    Lanes last;
    std::memcpy(&low, &row[1], sizeof low);
    std::memcpy(&last, &row[3], sizeof last); // entries 3..6
    high = __builtin_shufflevector(last, Lanes{}, 2, 3, 4, 5);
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

// Bit k set for each lane k that is all ones, of lanes that are all ones or
// all zeros (those of a comparison): one instruction where the processor
// has it (SSE's sign mask), else one lane at a time.
inline unsigned MaskOfLanes(Lanes v) {
#if defined(__SSE2__)
    using Signs = float __attribute__((vector_size(16)));
    return static_cast<unsigned>(__builtin_ia32_movmskps(reinterpret_cast<Signs>(v)));
#else
    return static_cast<unsigned>((v[0] & 1) | (v[1] & 2) | (v[2] & 4) | (v[3] & 8));
#endif
}
