// Whether the optimum is unique, the other optimal plan, and the data of
// the words a student reads beside them: the "(-)" cells that tie for the
// leaving cell and the count of a degenerate plan's basic cells.

#include <gtest/gtest.h>

#include <vector>

#include "basic_cells.h"
#include "method_loop.h"
#include "optimise.h"
#include "other_optimum.h"
#include "shift.h"
#include "support/plan_cost.h"
#include "support/problem_fixture.h"

namespace {

using Rows = std::vector<std::vector<int>>;

Problem Solved(const std::vector<int>& a, const std::vector<int>& b, const Rows& c) {
    Problem p = MakeProblem(a, b, c);
    OptimisePlan(p);
    return p;
}

// The Theta that each empty cell of estimate 0 would move along its own
// cycle: all 0 is what hides another plan behind a degenerate step.
std::vector<int> ThetasOfZeroCells(const Problem& solved) {
    std::vector<int> thetas;
    for (int i = 1; i <= solved.Na; ++i) {
        for (int j = 1; j <= solved.Nb; ++j) {
            if (solved.X[i][j] != Empty || Estimate(solved, i, j) != 0) {
                continue;
            }
            Problem trial = solved;
            trial.PivotRow = static_cast<std::uint8_t>(i);
            trial.PivotCol = static_cast<std::uint8_t>(j);
            EXPECT_TRUE(FindCycle(trial));
            Cycle cycle;
            WalkCycle(trial, cycle);
            thetas.push_back(LeavingOf(trial, cycle, PivotRule::SteepestEstimate).theta);
        }
    }
    return thetas;
}

TEST(OtherOptimum, TheThreeByThreeOfTheExamplesHasAUniqueOptimum) {
    const Problem solved = Solved({50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}});
    OtherOptimum other;
    ASSERT_TRUE(FindOtherOptimum(solved, other));
    EXPECT_EQ(other.largest, 0);
    EXPECT_EQ(other.X, solved.X);
    EXPECT_EQ(other.F, 230);
}

TEST(OtherOptimum, AnEmptyCellOfEstimateZeroWithAPositiveTheta) {
    // Every plan costs 20: the first one ships on the diagonal.
    const Problem solved = Solved({10, 10}, {10, 10}, {{1, 1}, {1, 1}});
    ASSERT_EQ(PlanOf(solved), (Rows{{10, E}, {0, 10}}));
    EXPECT_EQ(ThetasOfZeroCells(solved), (std::vector<int>{10}));
    OtherOptimum other;
    ASSERT_TRUE(FindOtherOptimum(solved, other));
    EXPECT_EQ(other.largest, 10);
    EXPECT_EQ(other.X[1][2], 10);
    EXPECT_EQ(other.X[2][1], 10);
    EXPECT_LE(other.X[1][1], 0);
    EXPECT_LE(other.X[2][2], 0);
    EXPECT_EQ(other.F, 20);
}

// Rows 2 and 3 cost the same, so their shipments can change places; but
// each empty cell of estimate 0 alone would move Theta 0, a step that only
// changes the basis. The method behind it finds the other plan.
TEST(OtherOptimum, TheOnlyOtherPlanLiesBehindADegenerateStep) {
    const Problem solved = Solved({20, 20, 20}, {20, 20, 20}, {{6, 3, 5}, {4, 5, 3}, {4, 5, 3}});
    const std::vector<int> thetas = ThetasOfZeroCells(solved);
    ASSERT_FALSE(thetas.empty());
    for (const int theta : thetas) {
        EXPECT_EQ(theta, 0);
    }
    OtherOptimum other;
    ASSERT_TRUE(FindOtherOptimum(solved, other));
    EXPECT_EQ(other.largest, 40);
    EXPECT_EQ(other.F, solved.F);
    EXPECT_NE(other.X, solved.X);
    Problem check = solved;
    check.X = other.X;
    EXPECT_EQ(Objective(check), solved.F);
}

TEST(OtherOptimum, ATableWithANegativeEstimateIsNotDecided) {
    Problem p = MakeProblem({50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}});
    NullView none;
    BalanceStep(p, none);
    FirstPlanStep(p, none, FirstPlanRule::RowMinimum);
    while (DeterminePotentials(p) != 0) {
    }
    OtherOptimum other;
    other.largest = 7;
    EXPECT_FALSE(FindOtherOptimum(p, other));
    EXPECT_EQ(other.largest, 7);
}

// Table 1 of the examples: (2,1) and (3,3) both hold 10, the least of the
// "(-)" cells; (2,1) leaves, (3,3) stays as a basic zero.
TEST(LeavingTie, TheMinusCellsThatHoldThetaInTheOrderOfTheCycle) {
    Problem p = MakeProblem({50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}});
    SetPlan(p, {{10, 40, E}, {10, E, 10}, {E, E, 10}});
    p.PivotRow = 3;
    p.PivotCol = 2;
    ASSERT_TRUE(FindCycle(p));
    Cycle cycle;
    WalkCycle(p, cycle);
    const Leaving leaving = LeavingOf(p, cycle, PivotRule::SteepestEstimate);
    LeavingTie tie;
    TiedLeavingCells(p.X, cycle, leaving.theta, tie);
    ASSERT_EQ(tie.count, 2);
    EXPECT_EQ(tie.cells[0].row, 2);
    EXPECT_EQ(tie.cells[0].col, 1);
    EXPECT_EQ(tie.cells[1].row, 3);
    EXPECT_EQ(tie.cells[1].col, 3);
    EXPECT_EQ(leaving.row, 2);
    EXPECT_EQ(leaving.col, 1);

    // Table 2: the basic zero (3,3) alone holds Theta 0.
    SetPlan(p, {{20, 30, E}, {E, E, 20}, {E, 10, 0}});
    p.PivotRow = 1;
    p.PivotCol = 3;
    ASSERT_TRUE(FindCycle(p));
    WalkCycle(p, cycle);
    TiedLeavingCells(p.X, cycle, 0, tie);
    ASSERT_EQ(tie.count, 1);
    EXPECT_EQ(tie.cells[0].row, 3);
    EXPECT_EQ(tie.cells[0].col, 3);
}

TEST(BasicCells, ADegenerateFirstPlanCountsFewerThanABasicPlan) {
    Problem p = MakeProblem({10, 20, 30}, {10, 20, 30}, {{1, 9, 9}, {9, 1, 9}, {9, 9, 1}});
    BuildInitialPlan(p);
    EXPECT_EQ(CountBasicCells(p), 3);
    while (DeterminePotentials(p) != 0) {
    }
    EXPECT_EQ(CountBasicCells(p), 5);
}

} // namespace
