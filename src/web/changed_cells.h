#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "screen_model.h"

// One cell of the page to redraw: its place in row order from 0 (row 1,
// column 1) to 1999, its character and its colour, as three words that the
// page reads straight from memory.
struct CellChange {
    std::uint32_t place;
    std::uint32_t ch;
    std::uint32_t colour;
};
static_assert(sizeof(CellChange) == 3 * sizeof(std::uint32_t));

inline constexpr int ScreenCells = ScreenWidth * ScreenHeight;

// What the page shows of the screen model: the first time all the cells,
// then only those that differ from what it was last handed.
class ChangedCells {
  public:
    std::span<const CellChange> Since(const ScreenModel& screen);

  private:
    std::array<Cell, ScreenCells> shown_{};
    std::array<CellChange, ScreenCells> changes_{};
    bool first_ = true;
};
