#include <gtest/gtest.h>

#include "cycle.h"
#include "first_plan.h"
#include "support/problem_fixture.h"
#include "support/shown_steps.h"

namespace {

struct PlanCase {
    const char* name;
    std::vector<int> a, b;
    std::vector<std::vector<int>> c;
    std::vector<std::vector<int>> plan;
};

TEST(BuildInitialPlan, RowMinimumMethod) {
    const PlanCase cases[] = {
        {"larger demand first among equal costs",
         {30, 40, 30},
         {20, 50, 30},
         {{4, 2, 4}, {3, 5, 1}, {2, 2, 6}},
         {{E, 30, E}, {10, E, 30}, {10, 20, E}}},
        {"the exchange decides full ties",
         {20, 5},
         {10, 10, 5},
         {{2, 2, 1}, {3, 3, 3}},
         {{5, 10, 5}, {5, E, E}}},
        {"degenerate diagonal",
         {10, 20, 30},
         {10, 20, 30},
         {{1, 9, 9}, {9, 1, 9}, {9, 9, 1}},
         {{10, E, E}, {E, 20, E}, {E, E, 30}}},
        {"a supply of 0 and a demand of 0",
         {0, 10, 5},
         {10, 0, 5},
         {{1, 1, 1}, {2, 1, 3}, {1, 1, 1}},
         {{E, E, E}, {10, E, E}, {E, E, 5}}},
        {"the fictitious column goes first",
         {30, 20},
         {10, 15, 25},
         {{3, 4, 0}, {5, 2, 0}},
         {{5, E, 25}, {5, 15, E}}},
    };
    for (const auto& c : cases) {
        Problem p = MakeProblem(c.a, c.b, c.c);
        BuildInitialPlan(p);
        EXPECT_EQ(PlanOf(p), c.plan) << c.name;
        EXPECT_EQ(Entries(p.RestB, p.Nb), std::vector<int>(c.b.size(), 0)) << c.name;
    }
}

// The order a row serves its columns in, as the plan shows it.
TEST(BuildInitialPlan, RowOrderFollowsTheExchanges) {
    // Column 3 is picked first and exchanged with column 1, so column 2
    // stands before column 1 when they tie: it gets its whole demand, and
    // column 1 what is left.
    Problem p = MakeProblem({20}, {10, 10, 5}, {{2, 2, 1}});
    BuildInitialPlan(p);
    EXPECT_EQ(PlanOf(p), (std::vector<std::vector<int>>{{5, 10, 5}}));

    // Equal costs and demands keep the columns in their order: the last one
    // gets nothing.
    Problem same = MakeProblem({9}, {3, 3, 3, 3}, {{4, 4, 4, 4}});
    BuildInitialPlan(same);
    EXPECT_EQ(PlanOf(same), (std::vector<std::vector<int>>{{3, 3, 3, E}}));
}

} // namespace
