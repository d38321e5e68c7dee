// Where the method could as well take another cell, the loop offers its own
// and goes on from the view's answer when that is one of the equal cells:
// the run then is the one the method gives from that choice.

#include <gtest/gtest.h>

#include <vector>

#include "method_loop.h"
#include "support/first_plan_rules.h"
#include "support/plain_method.h"
#include "support/practice_answers.h"
#include "support/typed_problem.h"

namespace {

// Two empty cells of the first table share the smallest estimate, -4:
// (1,3), the loop's own, and (2,3).
const TypedProblem EnteringTie{{40, 40, 40}, {90, 10, 20}, {{5, 4, 5}, {3, 7, 3}, {2, 5, 6}}};
// The first table's cycle has two "(-)" cells of 10: X[2,1], the loop's
// own, and X[3,3].
const TypedProblem LeavingTie{{50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}}};

std::vector<TableAnswers> Recorded(const TypedProblem& t, TieChooser chooser,
                                   MethodOptions options = {}) {
    std::vector<TableAnswers> tables;
    AnswerRecorder recorder(tables, std::move(chooser));
    Problem p = EnteredProblem(t);
    RunMethod(p, recorder, options);
    return tables;
}

// The other equal cell at one place only.
TieChooser OtherAt(TiePlace place) {
    return [place](const Problem& p, const EqualCells& cells) {
        return cells.place == place ? OtherEqualCell(p, cells) : cells.own;
    };
}

bool SameRun(const std::vector<TableAnswers>& a, const std::vector<TableAnswers>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].plan != b[k].plan || a[k].objective != b[k].objective ||
            a[k].entering.row != b[k].entering.row || a[k].entering.col != b[k].entering.col ||
            a[k].leaving.row != b[k].leaving.row || a[k].leaving.col != b[k].leaving.col) {
            return false;
        }
    }
    return true;
}

TEST(EqualCells, TheRunGoesOnFromTheOtherEnteringCell) {
    const auto own = Recorded(EnteringTie, {});
    const auto other = Recorded(EnteringTie, OtherAt(TiePlace::EnteringCell));
    ASSERT_GE(other.size(), 2u);
    EXPECT_EQ(own[0].entering.row, 1);
    EXPECT_EQ(own[0].entering.col, 3);
    EXPECT_EQ(other[0].entering.row, 2);
    EXPECT_EQ(other[0].entering.col, 3);
    EXPECT_EQ(other[0].enteringEstimate, own[0].enteringEstimate);
    EXPECT_EQ(other[0].cycle.front().row, 2);
    EXPECT_NE(other[1].plan, own[1].plan);
    EXPECT_TRUE(other.back().optimal);
    EXPECT_EQ(other.back().objective, own.back().objective);
}

TEST(EqualCells, TheRunGoesOnFromTheOtherLeavingCell) {
    const auto own = Recorded(LeavingTie, {});
    const auto other = Recorded(LeavingTie, OtherAt(TiePlace::LeavingCell));
    ASSERT_GE(other.size(), 2u);
    EXPECT_EQ(own[0].leaving.row, 2);
    EXPECT_EQ(own[0].leaving.col, 1);
    EXPECT_EQ(other[0].leaving.row, 3);
    EXPECT_EQ(other[0].leaving.col, 3);
    EXPECT_EQ(other[0].leaving.theta, 10);
    // The cell that leaves is empty in the next plan, the other one of the
    // tie stays as a basic zero.
    EXPECT_EQ(other[1].plan[3][3], Empty);
    EXPECT_EQ(other[1].plan[2][1], 0);
    EXPECT_EQ(own[1].plan[2][1], Empty);
    EXPECT_EQ(own[1].plan[3][3], 0);
    EXPECT_TRUE(other.back().optimal);
    EXPECT_EQ(other.back().objective, own.back().objective);
}

// Each rule of the first plan goes on from the cell the view chooses among
// those it ranks equal, and the next cells are its rule's from there.
TEST(EqualCells, TheFirstPlanGoesOnFromTheOtherEqualCell) {
    struct Case {
        FirstPlanRule rule;
        TypedProblem problem;
        CellPlace own;
        Allocation other; // the first cell then
        Allocation next;
    };
    const TypedProblem vogelTie{{10, 10}, {10, 10}, {{1, 3}, {2, 4}}};
    const Case cases[] = {
        // (1,1) and (1,2) cost 1 in row 1; the larger demand, column 2, first.
        {FirstPlanRule::RowMinimum, LeavingTie, {1, 2}, {1, 1, 20}, {1, 2, 30}},
        // (1,1) and (1,2) cost 1; the smaller column first.
        {FirstPlanRule::LeastCost, LeavingTie, {1, 1}, {1, 2, 40}, {1, 1, 10}},
        // Both rows have the largest penalty, 2; rows in order first.
        {FirstPlanRule::Vogel, vogelTie, {1, 1}, {2, 1, 10}, {1, 2, 10}},
    };
    for (const Case& c : cases) {
        MethodOptions options;
        options.firstPlan = c.rule;
        const auto own = Recorded(c.problem, {}, options);
        const auto other = Recorded(c.problem, OtherAt(TiePlace::FirstPlanCell), options);
        const auto& cells = other.front().opening.cells;
        ASSERT_GE(cells.size(), 2u) << RuleName(c.rule);
        EXPECT_EQ(own.front().opening.cells[0].allocation.row, c.own.row) << RuleName(c.rule);
        EXPECT_EQ(own.front().opening.cells[0].allocation.col, c.own.col) << RuleName(c.rule);
        for (const auto& [k, want] : {std::pair{0, c.other}, std::pair{1, c.next}}) {
            const Allocation& a = cells[static_cast<std::size_t>(k)].allocation;
            EXPECT_EQ(a.row, want.row) << RuleName(c.rule) << " cell " << k;
            EXPECT_EQ(a.col, want.col) << RuleName(c.rule) << " cell " << k;
            EXPECT_EQ(a.amount, want.amount) << RuleName(c.rule) << " cell " << k;
        }
        EXPECT_EQ(other.back().objective, own.back().objective) << RuleName(c.rule);
    }
    // The north-west corner ranks no other cell equal.
    MethodOptions northWest;
    northWest.firstPlan = FirstPlanRule::NorthWest;
    EXPECT_TRUE(SameRun(Recorded(LeavingTie, OtherAt(TiePlace::FirstPlanCell), northWest),
                        Recorded(LeavingTie, {}, northWest)));
}

// A cell that is not one of the equal ones is never followed.
TEST(EqualCells, AnAnswerThatIsNoTieIsNotFollowed) {
    const CellPlace answers[] = {{1, 1}, {3, 2}, {0, 0}, {9, 9}, {2, 2}};
    for (const TypedProblem& t : {EnteringTie, LeavingTie}) {
        const auto own = Recorded(t, {});
        for (const CellPlace answer : answers) {
            const auto run = Recorded(t, [&](const Problem& p, const EqualCells& cells) {
                return IsEqualCell(p, cells, answer) ? cells.own : answer;
            });
            EXPECT_TRUE(SameRun(run, own)) << int{answer.row} << "," << int{answer.col};
        }
    }
}

// Under the guard's own rule no tie is offered to be followed: the run is
// the one of the loop's own cells.
TEST(EqualCells, NoTieIsFollowedUnderTheLowestCellRule) {
    MethodOptions lowest;
    lowest.guard = false;
    lowest.rule = PivotRule::LowestCell;
    for (const TypedProblem& t : {EnteringTie, LeavingTie}) {
        bool offered = false;
        const auto run = Recorded(
            t,
            [&](const Problem& p, const EqualCells& cells) {
                offered = offered || (cells.followed && cells.place != TiePlace::FirstPlanCell);
                return cells.place == TiePlace::FirstPlanCell ? cells.own
                                                              : OtherEqualCell(p, cells);
            },
            lowest);
        EXPECT_FALSE(offered);
        EXPECT_TRUE(SameRun(run, Recorded(t, {}, lowest)));
    }
}

// What the loop offers: its own cell, and the equal ones by the rule.
TEST(EqualCells, TheEqualCellsOfEachPlace) {
    const auto tables = Recorded(LeavingTie, [](const Problem& p, const EqualCells& cells) {
        if (p.TableNo == 1 && cells.place == TiePlace::LeavingCell) {
            EXPECT_TRUE(cells.followed);
            EXPECT_EQ(cells.amount, 10);
            EXPECT_TRUE(IsEqualCell(p, cells, {2, 1}));
            EXPECT_TRUE(IsEqualCell(p, cells, {3, 3}));
            EXPECT_FALSE(IsEqualCell(p, cells, {1, 2})); // a "(-)" cell of 40
            EXPECT_FALSE(IsEqualCell(p, cells, {1, 1})); // a "(+)" cell
        }
        if (p.TableNo == 1 && cells.place == TiePlace::EnteringCell) {
            EXPECT_EQ(cells.amount, -3);
            EXPECT_TRUE(IsEqualCell(p, cells, {3, 2}));
            EXPECT_FALSE(IsEqualCell(p, cells, {1, 3})); // estimate 2
            EXPECT_FALSE(IsEqualCell(p, cells, {1, 1})); // a basic cell
        }
        return cells.own;
    });
    EXPECT_FALSE(tables.empty());
}

} // namespace
