#pragma once

#include <array>

#include "problem.h"

// Rows or columns as bits: bit k stands for row or column k.
using Bits = unsigned;

// The basic cells of the plan: for each row the bits of its columns, for
// each column the bits of its rows.
struct BasicCells {
    std::array<Bits, MaxN + 1> inRow{};
    std::array<Bits, MaxN + 1> inColumn{};
};

inline BasicCells BasicCellsOf(const Problem& p) {
    BasicCells cells;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const Bits basic = p.X[i][j] >= 0 ? 1 : 0;
            cells.inRow[i] |= basic << j;
            cells.inColumn[j] |= basic << i;
        }
    }
    return cells;
}

// The basic cells of the plan, basic zeros included: a basic plan has
// Na + Nb - 1, a degenerate one fewer before its basic zeros.
inline int CountBasicCells(const Problem& p) {
    int count = 0;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            count += p.X[i][j] >= 0 ? 1 : 0;
        }
    }
    return count;
}
