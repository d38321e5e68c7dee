#include "console/output.h"
#include "solver/method.h"
#include "solver/solver.h"

std::int32_t ChooseEnteringCell(const Problem& p, std::uint8_t& row, std::uint8_t& col,
                                PivotRule rule) {
    bool first = true;
    std::int32_t chosen = 0;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] != Empty) {
                continue;
            }
            const std::int32_t d = EstimateOf(p, i, j);
            const bool better =
                rule == PivotRule::SteepestEstimate ? d < chosen : chosen >= 0 && d < 0;
            if (first || better) {
                first = false;
                chosen = d;
                row = static_cast<std::uint8_t>(i);
                col = static_cast<std::uint8_t>(j);
            }
        }
    }
    return chosen;
}

std::int32_t FindEnteringCell(Problem& p, Console& con, std::uint8_t& row, std::uint8_t& col,
                              PivotRule rule) {
    const std::int32_t chosen = ChooseEnteringCell(p, row, col, rule);
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] != Empty) {
                continue;
            }
            con.screen.SetColour(colour::Pause);
            con.screen.MoveTo(8 * j + 2, 3 * i + 4);
            con.screen.WriteChar(U'(');
            con.screen.WriteInteger(EstimateOf(p, i, j));
            con.screen.WriteChar(U')');
        }
    }
    if (chosen < 0) {
        WriteAt(con, 8 * col + 7, 3 * row + 4, "X", colour::Alert);
    }
    return chosen;
}
