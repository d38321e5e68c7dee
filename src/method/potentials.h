#pragma once

#include <array>
#include <cstdint>

#include "basis_bits.h"
#include "kept_tree.h"
#include "problem.h"

// A potential of the table: alfa of a row or betta of a column.
enum class Line : std::uint8_t { Row, Column };

// One potential as the sweep determines it, from the basic cell (row, col):
// betta[col] = C[row,col] - alfa[row], or alfa[row] = C[row,col] -
// betta[col].
struct PotentialStep {
    Line line;
    std::uint8_t row;
    std::uint8_t col;
};

// The potentials of one call in the order they were determined; alfa[1] = 0
// comes first and is not among them. Each is kept as its node (row i node
// i, column j node MaxN + j, as in kept_tree.h): each came from a row or
// column found before it, its node's parent (0 for row 1 and for what the
// call did not reach), along the basic cell between the two (StepOf). When
// the call returns 0, cells holds bit CellNo - 1 of every basic cell and
// cost the plan's cost (cost times amount over them) in the wide encoding
// of a + bM (big_m.h).
struct PotentialRecord {
    std::uint8_t count = 0;
    std::array<std::uint8_t, MaxLines> nodes{};
    std::array<std::uint8_t, TreeNodes> parent{};
    std::uint64_t cells = 0;
    std::int64_t cost = 0;
};

// The k-th potential of the record as its step: the line it is of and the
// basic cell it came from.
inline PotentialStep StepOf(const PotentialRecord& record, int k) {
    const int node = record.nodes[static_cast<std::size_t>(k)];
    const int from = record.parent[static_cast<std::size_t>(node)];
    if (node > MaxN) {
        return {Line::Column, static_cast<std::uint8_t>(from),
                static_cast<std::uint8_t>(node - MaxN)};
    }
    return {Line::Row, static_cast<std::uint8_t>(node), static_cast<std::uint8_t>(from - MaxN)};
}

// Determines alfa and betta from the basic cells, with alfa[1] = 0, in
// sweeps: each sweep first takes every row whose alfa is known along its
// basic cells to their columns, left to right and from the top, then every
// column whose betta is known to its rows. When the plan is degenerate and
// some potential cannot be reached, one empty cell becomes a basic zero and
// its cell number is returned: call again until the result is 0, which means
// every potential is known.
std::uint8_t DeterminePotentials(Problem& p);
// The same, and record receives the potentials of this call in order.
std::uint8_t DeterminePotentials(Problem& p, PotentialRecord& record);

// The basic zeros of a plan completed, by cell number, in the order they
// were added.
struct BasicZeros {
    std::uint8_t count = 0;
    std::array<std::uint8_t, MaxLines> cells{};
};

// Calls DeterminePotentials until it returns 0, in one go: the sweep goes on
// from each basic zero instead of starting again, so that a plan that needs
// several costs about one call. The zeros and potentials are those of the
// calls; record holds each potential with the cell it came from, in the order
// this sweep found them (each row or column from one found before it).
void CompletePlan(Problem& p, PotentialRecord& record, BasicZeros& zeros);
// The same from the basic cells of X as bits, found already, which gain the
// basic zeros.
void CompletePlan(Problem& p, BasicCells& basic, PotentialRecord& record, BasicZeros& zeros);
