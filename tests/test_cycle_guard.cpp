#include <gtest/gtest.h>

#include "cycle_guard.h"
#include "support/plan_basis.h"
#include "support/problem_fixture.h"
#include "support/run.h"
#include "support/shown_steps.h"

namespace {

Problem WithBasis(const std::vector<std::vector<int>>& plan) {
    Problem p = MakeProblem(
        std::vector<int>(plan.size(), 0), std::vector<int>(plan[0].size(), 0),
        std::vector<std::vector<int>>(plan.size(), std::vector<int>(plan[0].size(), 1)));
    SetPlan(p, plan);
    return p;
}

TEST(CycleGuard, SwitchesRuleOnlyWhenAPlanComesBackAtTheSameObjective) {
    const Problem a = WithBasis({{5, 0}, {E, 5}});
    const Problem b = WithBasis({{5, E}, {0, 5}});
    CycleGuard guard;
    EXPECT_EQ(RuleFor(guard, a, 100), PivotRule::SteepestEstimate);
    EXPECT_EQ(RuleFor(guard, b, 100), PivotRule::SteepestEstimate);
    EXPECT_EQ(RuleFor(guard, a, 100), PivotRule::LowestCell) << "plan a is back";
    EXPECT_EQ(RuleFor(guard, b, 100), PivotRule::LowestCell) << "stays until the objective falls";
    EXPECT_EQ(RuleFor(guard, a, 90), PivotRule::SteepestEstimate);
    EXPECT_EQ(RuleFor(guard, b, 90), PivotRule::SteepestEstimate);
}

TEST(CycleGuard, AnObjectiveThatFallsIsNeverARepeat) {
    const Problem a = WithBasis({{5, 0}, {E, 5}});
    CycleGuard guard;
    for (std::int64_t f = 100; f > 0; f -= 10) {
        EXPECT_EQ(RuleFor(guard, a, f), PivotRule::SteepestEstimate) << f;
    }
}

TEST(BasisOf, OneBitPerBasicCell) {
    EXPECT_EQ(BasisOf(WithBasis({{5, 0}, {E, 5}})), 0b1011u);
    EXPECT_EQ(BasisOf(WithBasis({{E, E, 3}, {1, E, E}})), 0b001100u);
}

TEST(LowestCellRule, EntersAtTheFirstNegativeEstimate) {
    Problem p = MakeProblem({0, 0}, {0, 0, 0}, {{0, 0, 0}, {0, 0, 0}});
    SetPlan(p, {{5, E, E}, {5, 5, E}});
    p.betta[2] = 1; // estimate (1, 2) = -1
    p.betta[3] = 5; // estimates (1, 3) and (2, 3) = -5
    ScriptedConsole steep;
    std::uint8_t row = 0, col = 0;
    EXPECT_EQ(FindEnteringCell(p, steep.con, row, col), -5);
    EXPECT_EQ(std::make_pair(int{row}, int{col}), std::make_pair(1, 3));
    ScriptedConsole lowest;
    EXPECT_EQ(FindEnteringCell(p, lowest.con, row, col, PivotRule::LowestCell), -1);
    EXPECT_EQ(std::make_pair(int{row}, int{col}), std::make_pair(1, 2));
    EXPECT_EQ(TextAt(lowest.con.screen, 18, 7, 6), "(-1) X");
    EXPECT_EQ(TextAt(lowest.con.screen, 26, 7, 6), "(-5)  ");
}

TEST(LowestCellRule, TheLowestCellLeavesAmongEqualAmounts) {
    // Cycle (1, 2) -> (2, 2) -> (2, 1) -> (1, 1); both "(-)" cells hold 5:
    // the order along the cycle picks (2, 2), the lowest cell number (1, 1).
    Problem p = MakeProblem({0, 0}, {0, 0}, {{0, 0}, {0, 0}});
    SetPlan(p, {{5, E}, {5, 5}});
    p.PivotRow = 1;
    p.PivotCol = 2;
    ScriptedConsole sc;
    Problem steep = p;
    EXPECT_TRUE(ShiftAlongCycle(steep, sc.con));
    EXPECT_EQ(PlanOf(steep), (std::vector<std::vector<int>>{{0, 5}, {10, E}}));
    Problem lowest = p;
    EXPECT_TRUE(ShiftAlongCycle(lowest, sc.con, PivotRule::LowestCell));
    EXPECT_EQ(PlanOf(lowest), (std::vector<std::vector<int>>{{E, 5}, {10, 0}}));
}

} // namespace
