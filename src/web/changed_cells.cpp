#include "changed_cells.h"

std::span<const CellChange> ChangedCells::Since(const ScreenModel& screen) {
    std::size_t count = 0;
    std::size_t place = 0;
    for (int y = 1; y <= ScreenHeight; ++y) {
        for (int x = 1; x <= ScreenWidth; ++x, ++place) {
            const Cell& cell = screen.At(x, y);
            if (!first_ && shown_[place] == cell) {
                continue;
            }
            shown_[place] = cell;
            changes_[count++] = CellChange{static_cast<std::uint32_t>(place),
                                           static_cast<std::uint32_t>(cell.ch), cell.colour};
        }
    }
    first_ = false;
    return {changes_.data(), count};
}
