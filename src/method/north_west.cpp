#include "first_plan.h"

#include "plan_building.h"

namespace {

template <class Record> void BuildNorthWest(Problem& p, Record& record) {
    record.Clear();
    Vector restA = StartPlan(p);
    int i = 1;
    int j = 1;
    // The plan is balanced: the last row and the last column run out
    // together, and a supply or demand of 0 is stepped over.
    while (i <= p.Na && j <= p.Nb) {
        // No other cell ranks equal: the cell is asked, and taken as it is.
        if constexpr (Record::Chooses) {
            if (restA[i] > 0 && p.RestB[j] > 0) {
                record.Choose(p, restA, nullptr, i, j);
            }
        }
        Ship(p, restA, i, j, record);
        const bool rowDone = restA[i] == 0;
        const bool colDone = p.RestB[j] == 0;
        i += rowDone ? 1 : 0;
        j += colDone ? 1 : 0;
    }
}

} // namespace

void BuildNorthWestPlan(Problem& p) {
    NoRecord none;
    BuildNorthWest(p, none);
}

void BuildNorthWestPlan(Problem& p, FirstPlanSteps& steps) {
    LiveRecord live{steps, FirstPlanRule::NorthWest};
    BuildNorthWest(p, live);
}
