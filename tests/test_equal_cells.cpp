// Where the method could as well take another cell, the loop offers its own
// and goes on from the view's answer when that is one of the equal cells:
// the run then is the one the method gives from that choice.

#include <gtest/gtest.h>

#include <vector>

#include "method_loop.h"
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
    const auto other = Recorded(EnteringTie, OtherEqualCell);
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
    const auto other = Recorded(LeavingTie, OtherEqualCell);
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
                offered = offered || cells.followed;
                return OtherEqualCell(p, cells);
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
