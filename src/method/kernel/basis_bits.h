#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "plan_lanes.h"
#include "problem.h"
#include "shape.h"

// Rows or columns as bits: bit k stands for row or column k.
using Bits = unsigned;

// The basic cells of the plan: for each row the bits of its columns, for
// each column the bits of its rows. Two entries more than lines, so that a
// row's eight lanes of column bits can be stored whole.
struct BasicCells {
    std::array<Bits, MaxN + 1> inRow{};
    std::array<Bits, MaxN + 3> inColumn{};
    std::uint64_t cells = 0; // bit CellNo - 1 of each
};

// Whether each cell is basic, a row of four lanes at a time, the rows one
// unrolled run.
template <int Rows> BasicCells BasicCellsOfRows(const Problem& p) {
    Lanes inLow;
    Lanes inHigh;
    InTable(p, inLow, inHigh);
    const Lanes bitLow = {1 << 1, 1 << 2, 1 << 3, 1 << 4};
    const Lanes bitHigh = {1 << 5, 1 << 6, 1 << 7, 1 << 8};
    Lanes columnLow{};
    Lanes columnHigh{};
    BasicCells cells;
    const int rows = CountOf<Rows>(p.Na);
#pragma GCC unroll 6
    for (int i = 1; i <= rows; ++i) {
        Lanes low;
        Lanes high;
        LoadRow(p.X[i], low, high);
        const Lanes basicLow = inLow & (low >= 0);
        const Lanes basicHigh = inHigh & (high >= 0);
        cells.inRow[i] = static_cast<Bits>(OrOfLanes((basicLow & bitLow) | (basicHigh & bitHigh)));
        cells.cells |= std::uint64_t{cells.inRow[i] >> 1} << ((i - 1) * p.Nb);
        columnLow |= basicLow & (1 << i);
        columnHigh |= basicHigh & (1 << i);
    }
    std::memcpy(&cells.inColumn[1], &columnLow, sizeof columnLow);
    std::memcpy(&cells.inColumn[5], &columnHigh, sizeof columnHigh);
    cells.inColumn[7] = 0;
    cells.inColumn[8] = 0;
    return cells;
}

inline BasicCells BasicCellsOf(const Problem& p) {
    const auto rows = WithShape(p, [](auto s) { return &BasicCellsOfRows<decltype(s)::rows>; });
    return rows(p);
}
