#include "console/output.h"
#include "solver/solver.h"

std::int32_t FindEnteringCell(Problem& p, Console& con, std::uint8_t& row, std::uint8_t& col,
                              PivotRule rule) {
    bool first = true;
    std::int32_t chosen = 0;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] != Empty) {
                continue;
            }
            // Estimates stay in 32 bits: a cycle of four-digit costs can
            // leave the 16-bit range, and a wrong sign would end the method
            // too early or never.
            const std::int32_t d = p.C[i][j] - p.alfa[i] - p.betta[j];
            const bool better =
                rule == PivotRule::SteepestEstimate ? d < chosen : chosen >= 0 && d < 0;
            if (first || better) {
                first = false;
                chosen = d;
                row = static_cast<std::uint8_t>(i);
                col = static_cast<std::uint8_t>(j);
            }
            con.screen.SetColour(colour::Pause);
            con.screen.MoveTo(8 * j + 2, 3 * i + 4);
            con.screen.WriteChar(U'(');
            con.screen.WriteInteger(d);
            con.screen.WriteChar(U')');
        }
    }
    if (chosen < 0) {
        WriteAt(con, 8 * col + 7, 3 * row + 4, "X", colour::Alert);
    }
    return chosen;
}
