#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cycle.h"
#include "method_view.h"
#include "potentials.h"
#include "problem.h"
#include "shift.h"

// What one table's arithmetic and its Markdown need, as the method told it:
// kept until the table is written at its pause, when the problem state may
// already hold the next plan.
struct TableRecord {
    struct EstimateLine {
        std::uint8_t row;
        std::uint8_t col;
        std::int32_t d;
    };

    std::uint32_t table = 0;
    std::uint8_t basicCells = 0; // before the basic zeros
    std::uint8_t zeroCount = 0;
    std::array<CellPlace, 2 * std::size_t{MaxN}> zeros{};
    Matrix X{}; // the table's plan, its basic zeros included
    std::int64_t F = 0;
    std::uint8_t potentialCount = 0;
    std::array<PotentialStep, 2 * std::size_t{MaxN}> potentials{};
    Vector alfa{};
    Vector betta{};
    std::uint8_t estimateCount = 0;
    std::array<EstimateLine, std::size_t{MaxN} * MaxN> estimates{};
    bool optimal = false;
    bool entered = false;
    Entering entering{};
    Cycle cycle{};
    Leaving leaving{};
};
