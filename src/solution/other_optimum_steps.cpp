#include "other_optimum_steps.h"

#include "formula_line.h"
#include "notation.h"
#include "solution_words.h"

void OtherOptimumSteps::LeavingChosen(const Problem& p, const Leaving& leaving) {
    const int i = entering_.row;
    const int j = entering_.col;
    const std::int32_t cost = solved_.C[i][j];
    FormulaText estimate;
    WriteEstimate(estimate, i, j, cost, solved_.alfa[i], solved_.betta[j],
                  cost - solved_.alfa[i] - solved_.betta[j]);
    WriteFormulaLine(out_, format_, estimate);
    FormulaText cycle;
    WriteCycle(cycle, cycle_);
    WriteFormulaLine(out_, format_, cycle);
    WriteThetaAndLeaving(out_, format_, p.X, cycle_, leaving);
}
