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

// The basic cells gathered a row at a time, from lanes that are all ones
// where a cell is basic: columns 1..4, and 5..8 when Wide.
template <bool Wide> class BasicRows {
  public:
    void Add(BasicCells& cells, const Problem& p, int i, Lanes low, Lanes high) {
        unsigned columns = MaskOfLanes(low);
        columnLow_ |= low & (1 << i);
        if constexpr (Wide) {
            columns |= MaskOfLanes(high) << 4;
            columnHigh_ |= high & (1 << i);
        }
        cells.inRow[static_cast<std::size_t>(i)] = columns << 1;
        cells.cells |= std::uint64_t{columns} << ((i - 1) * p.Nb);
    }
    void Finish(BasicCells& cells) const {
        std::memcpy(&cells.inColumn[1], &columnLow_, sizeof columnLow_);
        std::memcpy(&cells.inColumn[5], &columnHigh_, sizeof columnHigh_);
        cells.inColumn[7] = 0;
        cells.inColumn[8] = 0;
    }

  private:
    Lanes columnLow_{};
    Lanes columnHigh_{};
};

// Whether each cell is basic, a row of four lanes at a time, the rows one
// unrolled run.
template <int Rows> BasicCells BasicCellsOfRows(const Problem& p) {
    Lanes inLow;
    Lanes inHigh;
    InTable(p, inLow, inHigh);
    BasicRows<true> rows;
    BasicCells cells;
    const int count = CountOf<Rows>(p.Na);
#pragma GCC unroll 6
    for (int i = 1; i <= count; ++i) {
        Lanes low;
        Lanes high;
        LoadRow(p.X[i], low, high);
        rows.Add(cells, p, i, inLow & (low >= 0), inHigh & (high >= 0));
    }
    rows.Finish(cells);
    return cells;
}

inline BasicCells BasicCellsOf(const Problem& p) {
    const auto rows = WithShape(p, [](auto s) { return &BasicCellsOfRows<decltype(s)::rows>; });
    return rows(p);
}
