#include "solver/solver.h"

namespace {

constexpr std::uint8_t AlongColumn = 1;
constexpr std::uint8_t AlongRow = 2;

} // namespace

void DecodeCell(const Problem& p, int n, std::uint8_t& row, std::uint8_t& col) {
    col = static_cast<std::uint8_t>(n % p.Nb);
    row = static_cast<std::uint8_t>(n / p.Nb + 1);
    if (col == 0) {
        col = p.Nb;
        --row;
    }
}

void SearchCycle(Problem& p, int row, int col, bool& found, std::uint8_t& direction) {
    found = false;
    const bool alongColumn = direction == AlongColumn;
    const int count = alongColumn ? p.Na : p.Nb;
    for (int k = 1; k <= count; ++k) {
        const int r = alongColumn ? k : row;
        const int c = alongColumn ? col : k;
        if ((alongColumn ? r == row : c == col)) {
            continue;
        }
        if (p.X[r][c] >= 0) {
            if (p.Path[CellNo(p, r, c)] != 0) {
                continue;
            }
            p.Path[CellNo(p, row, col)] = CellNo(p, r, c);
            direction = alongColumn ? AlongRow : AlongColumn;
            SearchCycle(p, r, c, found, direction);
            if (found) {
                return;
            }
        } else if (r == p.PivotRow && c == p.PivotCol) {
            p.Path[CellNo(p, row, col)] = CellNo(p, p.PivotRow, p.PivotCol);
            found = true;
            return;
        }
    }
    p.Path[CellNo(p, row, col)] = 0;
}
