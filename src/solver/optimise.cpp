#include "solver/cycle_guard.h"
#include "solver/method.h"

namespace {

// The plan of one table: a complete basis, its cost and its potentials.
void PrepareTable(Problem& p) {
    while (DeterminePotentials(p) != 0) {
    }
    p.F = PlanCost(p);
}

} // namespace

void OptimisePlan(Problem& p) {
    SumSupplyAndDemand(p);
    if (p.SumA != p.SumB) {
        AddFictitiousParty(p);
    }
    BuildInitialPlan(p);
    PrepareTable(p);
    CycleGuard guard;
    for (;;) {
        const PivotRule rule = guard.RuleFor(p, p.F);
        if (ChooseEnteringCell(p, p.PivotRow, p.PivotCol, rule) >= 0) {
            return;
        }
        if (!MoveAlongCycle(p, rule)) {
            return;
        }
        ++p.TableNo;
        PrepareTable(p);
    }
}
