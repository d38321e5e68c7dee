#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The one problem state of a run. Everything the program knows about the
// problem lives here; every operation reads and writes it directly.
// Vectors and matrices are 1-based like the table on the screen: entry 0 is
// never used.

inline constexpr int MaxN = 6;            // 5 typed in, plus one fictitious party
inline constexpr std::int32_t Empty = -1; // a non-basic plan cell
inline constexpr int PathSize = MaxN * MaxN;
// Rows and columns of the largest table together: a basic plan has one cell
// fewer, a cycle at most this many.
inline constexpr std::size_t MaxLines = std::size_t{2} * MaxN;
// What the entry takes, and so a problem file: the two counts, and the
// digits of a supply, a demand (up to 999999) and a cost (up to 9999).
inline constexpr int MinCount = 2;
inline constexpr int MaxCount = 5;
inline constexpr int EntryAmountDigits = 6;
inline constexpr int EntryCostDigits = 4;

// Objective lines that fit between row 3 and row 25 of the screen.
inline constexpr int VisibleObjectiveLines = 23;

// Entries 0..MaxN, so that 1..MaxN can be used as on the screen.
inline constexpr std::size_t Slots = MaxN + 1;
using Vector = std::array<std::int32_t, Slots>;
using Matrix = std::array<Vector, Slots>;

struct Problem {
    // The cost entry takes M, a route that cannot be used (big_m.h).
    bool BlockedRoutes = false;
    std::uint8_t Na = 0; // suppliers: table rows
    std::uint8_t Nb = 0; // consumers: table columns
    Vector A{};          // supplies
    Vector B{};          // demands
    Matrix C{};          // unit costs
    Matrix X{};          // the plan: an amount, or Empty
    Vector alfa{};       // row potentials
    Vector betta{};      // column potentials
    Vector RestB{};      // demand not yet served while the first plan is built
    Vector Order{};      // columns of one row in the order they are served
    std::int32_t SumA = 0;
    std::int32_t SumB = 0;
    // Products and sums in 64 bits: 9999 x 4999995 does not fit in 32. With
    // blocked routes a + bM in the wide encoding (big_m.h).
    std::int64_t F = 0;
    // Counts tables past 255 too, so every title and objective line is true.
    std::uint32_t TableNo = 1;
    std::uint8_t PivotRow = 0;
    std::uint8_t PivotCol = 0;
    std::uint8_t AlfaCol = 0;
    std::uint8_t BettaRow = 0;
    std::array<std::uint8_t, std::size_t{PathSize} + 1> Path{}; // cycle links by cell number
    // Working values of the row-minimum method.
    std::int32_t MinCost = 0;
    std::uint8_t MinPos = 0;
    std::int32_t Shipped = 0;
    // The objective of the latest tables, by table number modulo the ring
    // size, so the newest objective lines can be shown once they no longer
    // fit one row per table.
    std::array<std::int64_t, VisibleObjectiveLines> RecentF{};
    // The costs are profits and the plan must make their sum the largest:
    // every value stays as typed, and the method compares them the other
    // way round (sense.h).
    bool Maximise = false;
};

// The number of cell (row, col) with the current Nb, 1..Na*Nb.
inline std::uint8_t CellNo(const Problem& p, int row, int col) {
    return static_cast<std::uint8_t>((row - 1) * p.Nb + col);
}

// Sets all six entries to 0, whatever the size of the table.
void ClearVector(Vector& v);

// The start of every run: no potentials yet, and table 1.
void StartRun(Problem& p);
