#include "first_plan.h"

#include "plan_building.h"
#include "sense.h"

namespace {

template <class Record> void BuildLeastCost(Problem& p, Record& record) {
    record.Clear();
    Vector restA = StartPlan(p);
    for (;;) {
        // Row by row and only a better cost (cheaper, or more profitable)
        // replaces the best: the smaller row, then the smaller column, among
        // equal costs.
        int row = 0;
        int col = 0;
        for (int i = 1; i <= p.Na; ++i) {
            if (restA[i] == 0) {
                continue;
            }
            for (int j = 1; j <= p.Nb; ++j) {
                if (p.RestB[j] > 0 && (row == 0 || Better(p, p.C[i][j], p.C[row][col]))) {
                    row = i;
                    col = j;
                }
            }
        }
        if (row == 0) {
            return; // balanced: no open row means no open column
        }
        if constexpr (Record::Chooses) {
            const CellPlace cell = record.Choose(p, restA, nullptr, row, col);
            row = cell.row;
            col = cell.col;
        }
        Ship(p, restA, row, col, record);
    }
}

} // namespace

void BuildLeastCostPlan(Problem& p) {
    NoRecord none;
    BuildLeastCost(p, none);
}

void BuildLeastCostPlan(Problem& p, FirstPlanSteps& steps) {
    LiveRecord live{steps, p.Maximise ? FirstPlanRule::LargestProfit : FirstPlanRule::LeastCost};
    BuildLeastCost(p, live);
}
