#pragma once

#include <array>
#include <cstdint>

#include "problem.h"

struct CellPlace {
    std::uint8_t row;
    std::uint8_t col;
};

namespace detail {
// Row and column of every cell number 0..PathSize for every row length,
// so that following a cycle needs no division.
inline constexpr auto CellPlaces = [] {
    std::array<std::array<CellPlace, PathSize + 1>, MaxN + 1> places{};
    for (int nb = 1; nb <= MaxN; ++nb) {
        for (int n = 0; n <= PathSize; ++n) {
            int col = n % nb;
            int row = n / nb + 1;
            if (col == 0) {
                col = nb;
                --row;
            }
            places[nb][n] = {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)};
        }
    }
    return places;
}();
} // namespace detail

// The row and column of cell number n.
inline void DecodeCell(const Problem& p, int n, std::uint8_t& row, std::uint8_t& col) {
    const CellPlace place = detail::CellPlaces[p.Nb][static_cast<std::size_t>(n)];
    row = place.row;
    col = place.col;
}

// Depth-first search of the cycle of the entering cell (PivotRow, PivotCol)
// from cell (row, col), linked in Path: first along the column
// (direction 1), then alternately along a row (2) and a column.
void SearchCycle(Problem& p, int row, int col, bool& found, std::uint8_t& direction);

// Clears Path and links the cycle of the entering cell in it. False, with
// Path all 0, when there is none (a plan the method never builds).
bool FindCycle(Problem& p);

// The cycle as Path links it, from the entering cell along its column
// first: the cells at even positions are "(+)", at odd ones "(-)".
struct Cycle {
    std::uint8_t count = 0;
    std::array<CellPlace, MaxLines> cells{};
};
void WalkCycle(const Problem& p, Cycle& cycle);

// The next cell of the cycle after (row, col).
inline void NextOnCycle(const Problem& p, std::uint8_t& row, std::uint8_t& col) {
    DecodeCell(p, p.Path[CellNo(p, row, col)], row, col);
}
