// The first plan by the north-west corner, least-cost and Vogel rules: the
// plans and costs that course material publishes for its examples, the tie
// rules of the man page, and what the method tells a view as it builds them.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "first_plan.h"
#include "first_plan_names.h"
#include "method_loop.h"
#include "support/first_plan_check.h"
#include "support/first_plan_record.h"
#include "support/first_plan_rules.h"
#include "support/plan_cost.h"
#include "support/problem_fixture.h"

namespace {

using Rows = std::vector<std::vector<int>>;

struct Step {
    int row, col, amount;
    bool operator==(const Step&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Step& s) {
    return os << "(" << s.row << "," << s.col << ")=" << s.amount;
}

std::vector<Step> StepsOf(const FirstPlanRecord& record) {
    std::vector<Step> steps;
    for (int k = 0; k < record.count; ++k) {
        const Allocation& a = record.steps[static_cast<std::size_t>(k)];
        steps.push_back({a.row, a.col, a.amount});
    }
    return steps;
}

struct TextbookCase {
    const char* source;
    FirstPlanRule rule;
    std::vector<int> a, b;
    Rows c;
    Rows plan;
    std::int64_t cost;
    // The allocations in the order the source makes them; none when it
    // shows only the plan.
    std::vector<Step> order;
};

// Examples chosen without ties, or with ties that the source breaks as this
// program does. Where a row and a column run out at once, the source puts a
// basic zero into the plan and this program leaves both cells Empty: the
// cost is the same.
TEST(FirstPlanRules, TextbookExamplesGiveThePublishedPlanAndCost) {
    const Rows sharmaCosts = {{19, 30, 50, 10}, {70, 30, 40, 60}, {40, 8, 70, 20}};
    const TextbookCase cases[] = {
        // cbom.atozmath.com, Transportation.aspx?q=nwcm, on the factories and
        // warehouses that tutorsglobe.com solves by Vogel's rule below.
        {"atozmath, north-west corner",
         FirstPlanRule::NorthWest,
         {7, 9, 18},
         {5, 8, 7, 14},
         sharmaCosts,
         {{5, 2, E, E}, {E, 6, 3, E}, {E, E, 4, 14}},
         1015,
         {{1, 1, 5}, {1, 2, 2}, {2, 2, 6}, {2, 3, 3}, {3, 3, 4}, {3, 4, 14}}},
        // universalteacherpublications.com, or/Ch5/nw1.htm: Luminous lamps.
        {"universalteacherpublications, north-west corner, example 2",
         FirstPlanRule::NorthWest,
         {30, 50, 20},
         {20, 40, 30, 10},
         {{1, 2, 1, 4}, {3, 3, 2, 1}, {4, 2, 5, 9}},
         {{20, 10, E, E}, {E, 30, 20, E}, {E, E, 10, 10}},
         310,
         {}},
        // shaalaa.com, question 242150.
        {"shaalaa, north-west corner, S1-S3 and D1-D3",
         FirstPlanRule::NorthWest,
         {25, 35, 40},
         {30, 25, 45},
         {{9, 8, 5}, {6, 8, 4}, {7, 6, 9}},
         {{25, E, E}, {5, 25, 5}, {E, E, 40}},
         835,
         {}},
        // shaalaa.com, question 241693: the rows A-C are the ones it ships from.
        {"shaalaa, north-west corner, A-C and I-III",
         FirstPlanRule::NorthWest,
         {7, 12, 11},
         {10, 10, 10},
         {{1, 2, 6}, {0, 4, 2}, {3, 1, 5}},
         {{7, E, E}, {3, 9, E}, {E, 1, 10}},
         94,
         {}},
        // askfilo.com, "Example 3: Find a basic feasible solution by method of
        // NWCR ... Is the solution degenerate?": row 1 and column 1 run out at
        // the first cell, and the corner moves diagonally. The page gives the
        // plan; the cost is its sum.
        {"askfilo, degenerate north-west corner at the first cell",
         FirstPlanRule::NorthWest,
         {8, 10, 18},
         {8, 12, 16},
         {{1, 2, 3}, {4, 3, 2}, {1, 2, 1}},
         {{8, E, E}, {E, 10, E}, {E, 2, 16}},
         58,
         {}},
        // askfilo.com, "Determine an Initial Basic Feasible solution ... using
        // North West Corner Rule (NWCR)": row 2 and column 1 run out together.
        {"askfilo, degenerate north-west corner in the second row",
         FirstPlanRule::NorthWest,
         {6, 1, 10},
         {7, 5, 3, 2},
         {{2, 3, 11, 7}, {1, 0, 6, 1}, {5, 8, 15, 9}},
         {{6, E, E, E}, {1, E, E, E}, {E, 5, 3, 2}},
         116,
         {}},
        // universalteacherpublications.com, least cost method, example 1
        // (the Amulya Milk Company): of the three cells of cost 2 it takes
        // c21, then c24, then c34.
        {"universalteacherpublications, least cost, example 1",
         FirstPlanRule::LeastCost,
         {50, 75, 25},
         {20, 20, 50, 60},
         {{3, 5, 7, 6}, {2, 5, 8, 2}, {3, 6, 9, 2}},
         {{E, 20, 30, E}, {20, E, E, 55}, {E, E, 20, 5}},
         650,
         {{2, 1, 20}, {2, 4, 55}, {3, 4, 5}, {1, 2, 20}, {1, 3, 30}, {3, 3, 20}}},
        // geeksforgeeks.org, transportation-problem-set-3-least-cost-cell-
        // method: of (O2, D1) and (O3, D4) it takes (O2, D1), of (O3, D2) and
        // (O3, D3) it takes (O3, D2).
        {"geeksforgeeks, least cost cell",
         FirstPlanRule::LeastCost,
         {300, 400, 500},
         {250, 350, 400, 200},
         {{3, 1, 7, 4}, {2, 6, 5, 9}, {8, 3, 3, 2}},
         {{E, 300, E, E}, {250, E, 150, E}, {E, 50, 250, 200}},
         2850,
         {{1, 2, 300}, {2, 1, 250}, {3, 4, 200}, {3, 2, 50}, {3, 3, 250}, {2, 3, 150}}},
        // tutorsglobe.com, homework-help/operation-research/vogels-
        // approximation-method: the largest penalty is never tied.
        {"tutorsglobe, Vogel's approximation",
         FirstPlanRule::Vogel,
         {7, 9, 18},
         {5, 8, 7, 14},
         sharmaCosts,
         {{5, E, E, 2}, {E, E, 7, 2}, {E, 8, E, 10}},
         779,
         {{3, 2, 8}, {1, 1, 5}, {3, 4, 10}, {1, 4, 2}, {2, 3, 7}, {2, 4, 2}}},
    };
    for (const auto& c : cases) {
        Problem p = MakeProblem(c.a, c.b, c.c);
        FirstPlanRecord record;
        BuildFirstPlan(p, c.rule, record);
        EXPECT_EQ(PlanOf(p), c.plan) << c.source;
        EXPECT_EQ(Objective(p), c.cost) << c.source;
        if (!c.order.empty()) {
            EXPECT_EQ(StepsOf(record), c.order) << c.source;
        }
        EXPECT_EQ(FirstPlanFaults(p), std::vector<std::string>{}) << c.source;
    }
}

// The penalties before each choice as the sources print them: the first
// three tables of universalteacherpublications.com, or/Ch5/vogel.htm, and
// the first of tutorsglobe.com's example.
TEST(FirstPlanRules, VogelPenaltiesAsPublished) {
    constexpr int X = Penalties::Closed;
    struct PenaltyCase {
        const char* source;
        std::vector<int> a, b;
        Rows c;
        std::vector<std::vector<int>> rows, cols; // per choice
        std::vector<Step> chosen;
    };
    const PenaltyCase cases[] = {
        {"universalteacherpublications",
         {120, 70, 50},
         {60, 40, 30, 110},
         {{20, 22, 17, 4}, {24, 37, 9, 7}, {32, 37, 20, 15}},
         {{13, 2, 5}, {13, 2, 5}, {X, 2, 5}},
         {{4, 15, 8, 3}, {4, X, 8, 3}, {8, X, 11, 8}},
         {{1, 2, 40}, {1, 4, 80}, {2, 3, 30}}},
        {"tutorsglobe",
         {7, 9, 18},
         {5, 8, 7, 14},
         {{19, 30, 50, 10}, {70, 30, 40, 60}, {40, 8, 70, 20}},
         {{9, 10, 12}},
         {{21, 22, 10, 10}},
         {{3, 2, 8}}},
    };
    for (const auto& c : cases) {
        Problem p = MakeProblem(c.a, c.b, c.c);
        FirstPlanRecord record;
        BuildVogelPlan(p, record);
        ASSERT_GE(record.penaltyCount, c.rows.size()) << c.source;
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            const Penalties& found = record.penalties[k];
            EXPECT_EQ(Entries(found.row, p.Na), c.rows[k]) << c.source << " " << k;
            EXPECT_EQ(Entries(found.col, p.Nb), c.cols[k]) << c.source << " " << k;
            EXPECT_EQ(StepsOf(record)[k], c.chosen[k]) << c.source << " " << k;
        }
    }
}

struct TieCase {
    const char* name;
    FirstPlanRule rule;
    std::vector<int> a, b;
    Rows c;
    std::vector<Step> steps;
    Rows plan;
    int choicesByPenalties = -1; // checked when not -1
};

TEST(FirstPlanRules, TiesGoAsTheManPageSays) {
    const TieCase cases[] = {
        {"north-west: a row and a column satisfied at once, diagonally",
         FirstPlanRule::NorthWest,
         {10, 20, 5},
         {10, 20, 5},
         {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
         {{1, 1, 10}, {2, 2, 20}, {3, 3, 5}},
         {{10, E, E}, {E, 20, E}, {E, E, 5}}},
        {"north-west: a supply of 0 and a demand of 0 are stepped over",
         FirstPlanRule::NorthWest,
         {0, 5, 5},
         {5, 0, 5},
         {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
         {{2, 1, 5}, {3, 3, 5}},
         {{E, E, E}, {5, E, E}, {E, E, 5}}},
        {"least cost: equal costs go to the smaller row",
         FirstPlanRule::LeastCost,
         {5, 5},
         {5, 5},
         {{2, 1}, {1, 2}},
         {{1, 2, 5}, {2, 1, 5}},
         {{E, 5}, {5, E}}},
        {"least cost: equal costs in a row go to the smaller column",
         FirstPlanRule::LeastCost,
         {5, 5},
         {4, 6},
         {{1, 1}, {3, 3}},
         {{1, 1, 4}, {1, 2, 1}, {2, 2, 5}},
         {{4, 1}, {E, 5}}},
        // Row 1 and column 3 both have the penalty 3: the row's cheapest
        // cell (1, 1), not the column's (3, 3).
        {"Vogel: a row before a column of the same penalty",
         FirstPlanRule::Vogel,
         {10, 10, 10},
         {5, 10, 15},
         {{3, 6, 9}, {2, 4, 5}, {5, 2, 2}},
         {{1, 1, 5}},
         {}},
        // Rows 2 and 3 both have the penalty 4: row 2's cheapest cell.
        {"Vogel: the smaller row of the same penalty",
         FirstPlanRule::Vogel,
         {10, 10, 10},
         {5, 10, 15},
         {{4, 9, 3}, {6, 8, 2}, {1, 8, 5}},
         {{2, 3, 10}},
         {}},
        // Every penalty 0: row 1, and in it the smaller of two equal costs.
        {"Vogel: the smaller column of two equal cheapest costs",
         FirstPlanRule::Vogel,
         {10, 10, 10},
         {10, 10, 10},
         {{1, 1, 9}, {1, 1, 9}, {9, 9, 9}},
         {{1, 1, 10}},
         {}},
        // After two choices only column 2 is open: its cells take what is
        // left in row order, with no penalties. By penalties row 2 (7) would
        // have come before row 1 (5).
        {"Vogel: the last open column is forced, in row order",
         FirstPlanRule::Vogel,
         {4, 6},
         {3, 3, 4},
         {{1, 5, 8}, {4, 7, 3}},
         {{2, 3, 4}, {1, 1, 3}, {1, 2, 1}, {2, 2, 2}},
         {{3, 1, E}, {E, 2, 4}},
         2},
    };
    for (const auto& c : cases) {
        Problem p = MakeProblem(c.a, c.b, c.c);
        FirstPlanRecord record;
        BuildFirstPlan(p, c.rule, record);
        const std::vector<Step> steps = StepsOf(record);
        ASSERT_GE(steps.size(), c.steps.size()) << c.name;
        EXPECT_EQ(std::vector<Step>(steps.begin(),
                                    steps.begin() + static_cast<std::ptrdiff_t>(c.steps.size())),
                  c.steps)
            << c.name;
        if (!c.plan.empty()) {
            EXPECT_EQ(PlanOf(p), c.plan) << c.name;
        }
        if (c.choicesByPenalties >= 0) {
            EXPECT_EQ(record.penaltyCount, c.choicesByPenalties) << c.name;
        }
        EXPECT_EQ(FirstPlanFaults(p), std::vector<std::string>{}) << c.name;
    }
}

// For the largest profit each rule takes the most profitable cells where it
// would take the cheapest, and breaks ties as it does for the least cost.
// The cases by hand: the row ones are those of the row minimum with each
// profit 6 less its cost there.
TEST(FirstPlanRules, MaximumRulesTakeTheMostProfitableFirst) {
    const TieCase cases[] = {
        {"row maximum: the larger demand first among equal profits",
         FirstPlanRule::RowMaximum,
         {30, 40, 30},
         {20, 50, 30},
         {{2, 4, 2}, {3, 1, 5}, {4, 4, 0}},
         {{1, 2, 30}, {2, 3, 30}, {2, 1, 10}, {3, 2, 20}, {3, 1, 10}},
         {{E, 30, E}, {10, E, 30}, {10, 20, E}}},
        // The first selection moves column 1 to the place of column 3, so
        // that column 2 stands before it among the full ties.
        {"row maximum: full ties in the order the exchanges leave",
         FirstPlanRule::RowMaximum,
         {20, 5},
         {10, 10, 5},
         {{2, 2, 3}, {3, 3, 3}},
         {{1, 3, 5}, {1, 2, 10}, {1, 1, 5}, {2, 1, 5}},
         {{5, 10, 5}, {5, E, E}}},
        {"row maximum: a fictitious column of profit 0 comes last",
         FirstPlanRule::RowMaximum,
         {10, 10},
         {5, 5, 10},
         {{1, 2, 0}, {3, 1, 0}},
         {{1, 2, 5}, {1, 1, 5}, {2, 3, 10}},
         {{5, 5, E}, {E, E, 10}}},
        {"largest profit: equal profits go to the smaller row",
         FirstPlanRule::LargestProfit,
         {5, 5},
         {5, 5},
         {{1, 2}, {2, 1}},
         {{1, 2, 5}, {2, 1, 5}},
         {{E, 5}, {5, E}}},
        {"largest profit: equal profits in a row go to the smaller column",
         FirstPlanRule::LargestProfit,
         {5, 5},
         {4, 6},
         {{3, 3}, {1, 1}},
         {{1, 1, 4}, {1, 2, 1}, {2, 2, 5}},
         {{4, 1}, {E, 5}}},
        // Penalties: rows 3, 2, 0 (the two largest profits of each), columns
        // 1, 2, 3; row 1 and column 3 tie on 3, and the row goes first, to
        // its most profitable cell.
        {"Vogel for the largest profit: a row before a column of the same penalty",
         FirstPlanRule::Vogel,
         {10, 10, 10},
         {5, 10, 15},
         {{9, 6, 3}, {8, 6, 5}, {5, 8, 8}},
         {{1, 1, 5}},
         {}},
        // Every penalty 0: row 1, and in it the smaller of two equal profits.
        {"Vogel for the largest profit: the smaller column of two equal best profits",
         FirstPlanRule::Vogel,
         {10, 10, 10},
         {10, 10, 10},
         {{9, 9, 1}, {9, 9, 1}, {1, 1, 1}},
         {{1, 1, 10}},
         {}},
        {"north-west: the profits change nothing",
         FirstPlanRule::NorthWest,
         {10, 20, 5},
         {10, 20, 5},
         {{9, 1, 1}, {1, 1, 9}, {1, 9, 1}},
         {{1, 1, 10}, {2, 2, 20}, {3, 3, 5}},
         {{10, E, E}, {E, 20, E}, {E, E, 5}}},
    };
    for (const auto& c : cases) {
        Problem p = MakeProblem(c.a, c.b, c.c);
        p.Maximise = true;
        FirstPlanRecord record;
        BuildFirstPlan(p, c.rule, record);
        const std::vector<Step> steps = StepsOf(record);
        ASSERT_GE(steps.size(), c.steps.size()) << c.name;
        EXPECT_EQ(std::vector<Step>(steps.begin(),
                                    steps.begin() + static_cast<std::ptrdiff_t>(c.steps.size())),
                  c.steps)
            << c.name;
        if (!c.plan.empty()) {
            EXPECT_EQ(PlanOf(p), c.plan) << c.name;
        }
        EXPECT_EQ(FirstPlanFaults(p), std::vector<std::string>{}) << c.name;
        // The plan alone is the plan with the record.
        Problem bare = MakeProblem(c.a, c.b, c.c);
        bare.Maximise = true;
        BuildFirstPlan(bare, c.rule);
        EXPECT_EQ(PlanOf(bare), PlanOf(p)) << c.name;
    }
}

// Vogel's penalties for the largest profit: the differences of the two
// largest open profits of each line.
TEST(FirstPlanRules, MaximumVogelPenaltiesAreOfTheTwoLargestProfits) {
    Problem p = MakeProblem({10, 10, 10}, {5, 10, 15}, {{9, 6, 3}, {8, 6, 5}, {5, 8, 8}});
    p.Maximise = true;
    FirstPlanRecord record;
    BuildFirstPlan(p, FirstPlanRule::Vogel, record);
    ASSERT_GE(record.penaltyCount, 1);
    EXPECT_EQ(Entries(record.penalties[0].row, 3), (std::vector<int>{3, 2, 0}));
    EXPECT_EQ(Entries(record.penalties[0].col, 3), (std::vector<int>{1, 2, 3}));
}

// Each rule's plan alone equals its plan with a record, and the record holds
// the plan's cells.
TEST(FirstPlanRules, TheRecordHoldsThePlan) {
    const std::vector<int> a = {12, 0, 30, 7, 11};
    const std::vector<int> b = {20, 15, 0, 25};
    const Rows c = {{4, 8, 1, 6}, {3, 3, 3, 3}, {9, 2, 7, 5}, {1, 1, 4, 8}, {6, 5, 5, 2}};
    for (const FirstPlanRule rule : AllFirstPlanRules) {
        Problem bare = MakeProblem(a, b, c);
        Problem recorded = bare;
        FirstPlanRecord record;
        BuildFirstPlan(bare, rule);
        BuildFirstPlan(recorded, rule, record);
        EXPECT_EQ(PlanOf(bare), PlanOf(recorded)) << RuleName(rule);
        Problem replayed = MakeProblem(a, b, c);
        for (auto& row : replayed.X) {
            row.fill(Empty);
        }
        for (const Step& s : StepsOf(record)) {
            replayed.X[s.row][s.col] = s.amount;
        }
        EXPECT_EQ(PlanOf(replayed), PlanOf(bare)) << RuleName(rule);
        EXPECT_EQ(FirstPlanFaults(bare), std::vector<std::string>{}) << RuleName(rule);
        EXPECT_EQ(record.penaltyCount > 0, rule == FirstPlanRule::Vogel) << RuleName(rule);
    }
}

// What the method tells a view of the first plan, in order.
class FirstPlanCalls {
  public:
    // Only the first plan and the first table's zeros are looked at.
    void BalanceChecked(const Problem&, FictitiousParty) {}
    void FictitiousPartyAdded(Problem&, FictitiousParty) {}
    void TableStarts(const Problem&) {}
    void ObjectiveFound(const Problem&) {}
    void PotentialFound(const Problem&, const PotentialStep&) {}
    void EstimateFound(const Problem&, int, int, std::int32_t) {}
    void OptimalFound(const Problem&) {}
    void EnteringChosen(const Problem&, const Entering&) {}
    void CycleFound(const Problem&, const Cycle&) {}
    void LeavingChosen(const Problem&, const Leaving&) {}
    void Shifted(const Problem&) {}
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) { return cells.own; }
    static constexpr bool TellsSteps = true;

    void PenaltiesFound(const Problem&, const Penalties& penalties) {
        calls.push_back("penalties row 1 = " + std::to_string(penalties.row[1]));
    }
    void Allocated(const Problem&, const Allocation& a) {
        calls.push_back("(" + std::to_string(a.row) + "," + std::to_string(a.col) +
                        ")=" + std::to_string(a.amount));
    }
    void FirstPlanBuilt(const Problem&) { calls.push_back("built"); }
    void BasicZeroAdded(const Problem&, int row, int col) {
        if (!tableStarted) {
            zeros.push_back({row, col, 0});
        }
    }
    bool TableDone(const Problem&) {
        tableStarted = true;
        return false;
    }

    std::vector<std::string> calls;
    std::vector<Step> zeros; // of the first table
    bool tableStarted = false;
};

TEST(FirstPlanStep, EachAllocationAfterThePenaltiesThatChoseIt) {
    Problem p = MakeProblem({7, 9, 18}, {5, 8, 7, 14},
                            {{19, 30, 50, 10}, {70, 30, 40, 60}, {40, 8, 70, 20}});
    FirstPlanCalls view;
    MethodOptions options;
    options.firstPlan = FirstPlanRule::Vogel;
    RunMethod(p, view, options);
    const std::vector<std::string> want = {"penalties row 1 = 9",
                                           "(3,2)=8",
                                           "penalties row 1 = 9",
                                           "(1,1)=5",
                                           "penalties row 1 = 40",
                                           "(3,4)=10",
                                           "penalties row 1 = 40",
                                           "(1,4)=2",
                                           "(2,3)=7",
                                           "(2,4)=2",
                                           "built"};
    EXPECT_EQ(view.calls, want);
}

TEST(FirstPlanStep, NoPenaltiesForTheOtherRules) {
    for (const FirstPlanRule rule : AllFirstPlanRules) {
        if (rule == FirstPlanRule::Vogel) {
            continue;
        }
        Problem p = MakeProblem({7, 9, 18}, {5, 8, 7, 14},
                                {{19, 30, 50, 10}, {70, 30, 40, 60}, {40, 8, 70, 20}});
        FirstPlanCalls view;
        MethodOptions options;
        options.firstPlan = rule;
        RunMethod(p, view, options);
        ASSERT_FALSE(view.calls.empty()) << RuleName(rule);
        EXPECT_EQ(view.calls.back(), "built") << RuleName(rule);
        for (const std::string& call : view.calls) {
            EXPECT_EQ(call.find("penalties"), std::string::npos) << RuleName(rule);
        }
    }
}

// The north-west corner's degenerate plan of askfilo's example 3 is
// completed by the same repair as every plan: the first row without a
// potential, 2, with the first column that has one, 1.
TEST(FirstPlanStep, ADegenerateNorthWestPlanGetsTheRepairsBasicZero) {
    Problem p = MakeProblem({8, 10, 18}, {8, 12, 16}, {{1, 2, 3}, {4, 3, 2}, {1, 2, 1}});
    FirstPlanCalls view;
    MethodOptions options;
    options.firstPlan = FirstPlanRule::NorthWest;
    RunMethod(p, view, options);
    EXPECT_EQ(view.zeros, (std::vector<Step>{{2, 1, 0}}));
    EXPECT_EQ(PlanOf(p), (Rows{{8, E, E}, {0, 10, E}, {E, 2, 16}}));
}

// The names are the program's own: a student meets them in the worked
// solution and the practice, so they are held letter for letter, and the
// man page lists each beside its word.
TEST(FirstPlanNames, EachRuleHasItsWordAndItsName) {
    const struct {
        FirstPlanRule rule;
        std::string_view word, name;
        bool minimum, maximum;
    } expected[] = {
        {FirstPlanRule::RowMinimum, "row-minimum", "zhol minimumi adisi", true, false},
        {FirstPlanRule::NorthWest, "north-west", "soltustik-batis burish adisi", true, true},
        {FirstPlanRule::LeastCost, "least-cost", "en kishi kun adisi", true, false},
        {FirstPlanRule::Vogel, "vogel", "Fogel adisi", true, true},
        {FirstPlanRule::RowMaximum, "row-maximum", "zhol maksimumi adisi", false, true},
        {FirstPlanRule::LargestProfit, "largest-profit", "en ulken paida adisi", false, true},
    };
    ASSERT_EQ(std::size(expected), FirstPlanNames.size());
    for (const auto& e : expected) {
        EXPECT_EQ(FirstPlanRuleWord(e.rule), e.word);
        EXPECT_EQ(FirstPlanRuleName(e.rule), e.name);
        EXPECT_EQ(RuleServesSense(e.rule, false), e.minimum) << e.word;
        EXPECT_EQ(RuleServesSense(e.rule, true), e.maximum) << e.word;
        FirstPlanRule found = FirstPlanRule::RowMinimum;
        EXPECT_TRUE(FindFirstPlanRule(e.word, found));
        EXPECT_EQ(found, e.rule);
    }
    FirstPlanRule untouched = FirstPlanRule::LeastCost;
    EXPECT_FALSE(FindFirstPlanRule("Vogel", untouched));
    EXPECT_FALSE(FindFirstPlanRule("", untouched));
    EXPECT_EQ(untouched, FirstPlanRule::LeastCost);
}

// Each sense offers its four rules, a place the same way of building.
TEST(FirstPlanNames, EachSenseOffersItsRulesInTheSameOrder) {
    EXPECT_EQ(RulesOfSense(false), AllFirstPlanRules);
    EXPECT_EQ(RulesOfSense(true), AllMaximumRules);
    for (std::size_t k = 0; k < RulesPerSense; ++k) {
        EXPECT_EQ(BuiltAs(RulesOfSense(true)[k]), RulesOfSense(false)[k]) << k;
    }
}

TEST(FirstPlanNames, TheManPageListsEachNameBesideItsWord) {
    std::ifstream file(TRANSPORT_TESTS_DIR "/../transport.1");
    ASSERT_TRUE(file) << "transport.1 not found";
    std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (std::size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at)) {
        page.replace(at, 2, "-");
    }
    for (const FirstPlanName& named : FirstPlanNames) {
        const std::string entry =
            ".BR " + std::string(named.word) + " \" (" + std::string(named.name) + ")\"\n";
        EXPECT_NE(page.find(entry), std::string::npos) << entry;
    }
}

} // namespace
