#pragma once

#include <string>
#include <vector>

#include "problem.h"
#include "screen_model.h"

// The tests' own layout of the screen, apart from the program's, so that the
// screen model stays an oracle: consumer j owns columns 8j+2..8j+8 with its
// bar at 8j+9, supplier i the upper line 3i+3 (cost, cycle mark, alfa) and
// the lower line 3i+4 (supply, amounts, estimates).
namespace layout {
constexpr int CellStart(int j) { // the lower line's amounts and estimates
    return 8 * j + 2;
}
constexpr int CostStart(int j) { // the cost, and betta below the table
    return 8 * j + 3;
}
constexpr int MarkStart(int j) {
    return 8 * j + 6;
}
constexpr int AmountEnd(int j) {
    return 8 * j + 7;
}
constexpr int CellEnd(int j) {
    return 8 * j + 8;
}
constexpr int BarAfter(int j) {
    return 8 * j + 9;
}
constexpr int UpperLine(int i) {
    return 3 * i + 3;
}
constexpr int LowerLine(int i) {
    return 3 * i + 4;
}
constexpr int AlfaField(int nb) {
    return 8 * nb + 10;
}
constexpr int RightBorder(int nb) {
    return 8 * nb + 14;
}
constexpr int BettaLine(int na) {
    return 3 * na + 6;
}
constexpr int BottomBorder(int na) {
    return 3 * na + 7;
}
inline constexpr int ObjectiveColumn = 65;
inline constexpr int PracticeColumn = 20; // the practice's row 1
} // namespace layout

// What stands outside the places the program writes to: row 1, the table's
// frame, the two columns beyond its right border that a six-character alfa
// reaches, and the objective lines from column 65 of rows 3 to 25. Empty
// when every other cell is blank.
inline std::vector<std::string> WrittenOutsideThePlaces(const Problem& p, const ScreenModel& s) {
    std::vector<std::string> faults;
    const int right = layout::RightBorder(p.Nb);
    const int bottom = layout::BottomBorder(p.Na);
    for (int y = 2; y <= ScreenHeight; ++y) {
        for (int x = 1; x <= ScreenWidth; ++x) {
            const bool table = x <= right && y <= bottom;
            const bool alfaOverflow =
                x <= right + 2 && y >= 6 && y < bottom - 2 && (y - 6) % 3 == 0;
            const bool objective = x >= layout::ObjectiveColumn && y >= 3;
            if (!table && !alfaOverflow && !objective && s.At(x, y).ch != U' ') {
                faults.push_back("(" + std::to_string(x) + "," + std::to_string(y) +
                                 ") written outside the table");
                return faults;
            }
        }
    }
    return faults;
}
