// Which cells a rule of the first plan ranks equal to its own next cell:
// those the practice accepts in its place.

#include <gtest/gtest.h>

#include "first_plan_ties.h"
#include "support/problem_fixture.h"

namespace {

CellPlace At(int row, int col) {
    return {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)};
}

Vector Rest(std::initializer_list<int> rest) {
    Vector v{};
    int k = 1;
    for (const int r : rest) {
        v[static_cast<std::size_t>(k++)] = r;
    }
    return v;
}

Penalties PenaltiesOf(std::initializer_list<int> rows, std::initializer_list<int> cols) {
    Penalties p;
    const Vector r = Rest(rows);
    const Vector c = Rest(cols);
    for (std::size_t k = 0; k < Slots; ++k) {
        p.row[k] = r[k];
        p.col[k] = c[k];
    }
    return p;
}

struct TieCase {
    const char* name;
    FirstPlanRule rule;
    Vector restA;
    Vector restB;
    const Penalties* penalties;
    CellPlace own;
    CellPlace cell;
    bool equal;
};

TEST(RanksEqual, EachRuleBeforeItsOwnTieBreak) {
    // Costs (1, 1, 6), (5, 8, 8), (8, 2, 8).
    const Problem p = MakeProblem({50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}});
    const Vector all = Rest({9, 9, 9});
    // Rows 1 and 3 tie on the largest penalty, 5.
    const Penalties tied = PenaltiesOf({5, 3, 5}, {4, 1, 2});
    const TieCase cases[] = {
        {"the program's own cell", FirstPlanRule::NorthWest, all, all, nullptr, At(1, 1), At(1, 1),
         true},
        {"north-west: no other cell, of the same cost or not", FirstPlanRule::NorthWest, all, all,
         nullptr, At(1, 1), At(1, 2), false},
        {"row minimum: the same row and cost", FirstPlanRule::RowMinimum, all, all, nullptr,
         At(1, 2), At(1, 1), true},
        {"row minimum: a dearer cell of the row", FirstPlanRule::RowMinimum, all, all, nullptr,
         At(1, 2), At(1, 3), false},
        {"row minimum: another row", FirstPlanRule::RowMinimum, all, all, nullptr, At(2, 2),
         At(3, 1), false},
        {"row minimum: a cell of a closed column", FirstPlanRule::RowMinimum, all, Rest({0, 9, 9}),
         nullptr, At(1, 2), At(1, 1), false},
        {"least cost: the same cost anywhere", FirstPlanRule::LeastCost, all, all, nullptr,
         At(2, 2), At(3, 3), true},
        {"least cost: a cheaper or dearer cell", FirstPlanRule::LeastCost, all, all, nullptr,
         At(1, 1), At(3, 2), false},
        {"least cost: a cell of a closed row", FirstPlanRule::LeastCost, Rest({9, 0, 9}), all,
         nullptr, At(3, 3), At(2, 3), false},
        {"Vogel: the cheapest cell of another line of the same largest penalty",
         FirstPlanRule::Vogel, all, all, &tied, At(1, 1), At(3, 2), true},
        {"Vogel: a dearer cell of that line", FirstPlanRule::Vogel, all, all, &tied, At(1, 1),
         At(3, 1), false},
        {"Vogel: the cheapest cell of lines of smaller penalties", FirstPlanRule::Vogel, all, all,
         &tied, At(1, 1), At(2, 1), false},
        {"Vogel: the cheapest among the open cells of the line", FirstPlanRule::Vogel, all,
         Rest({9, 0, 9}), &tied, At(1, 1), At(3, 1), true},
        {"Vogel, one open row left: any of its open cells", FirstPlanRule::Vogel, Rest({0, 9, 0}),
         all, nullptr, At(2, 1), At(2, 3), true},
        {"Vogel, one open column left: any of its open cells", FirstPlanRule::Vogel, all,
         Rest({0, 9, 0}), nullptr, At(1, 2), At(3, 2), true},
        {"Vogel, one open column left: another column", FirstPlanRule::Vogel, all, Rest({0, 9, 0}),
         nullptr, At(1, 2), At(3, 3), false},
    };
    for (const TieCase& c : cases) {
        const FirstPlanChoice choice{c.rule, c.restA, c.restB, c.penalties};
        EXPECT_EQ(RanksEqual(p, choice, c.own, c.cell), c.equal) << c.name;
    }
}

// For the largest profit the same, the most profitable cells in place of the
// cheapest.
TEST(RanksEqual, EachMaximumRuleBeforeItsOwnTieBreak) {
    // Profits (9, 9, 3), (5, 8, 8), (8, 2, 8).
    Problem p = MakeProblem({50, 20, 10}, {20, 40, 20}, {{9, 9, 3}, {5, 8, 8}, {8, 2, 8}});
    p.Maximise = true;
    const Vector all = Rest({9, 9, 9});
    // Rows 1 and 3 tie on the largest penalty, 6.
    const Penalties tied = PenaltiesOf({6, 0, 6}, {1, 1, 0});
    const TieCase cases[] = {
        {"row maximum: the same row and profit", FirstPlanRule::RowMaximum, all, all, nullptr,
         At(1, 1), At(1, 2), true},
        {"row maximum: a poorer cell of the row", FirstPlanRule::RowMaximum, all, all, nullptr,
         At(1, 1), At(1, 3), false},
        {"largest profit: the same profit anywhere", FirstPlanRule::LargestProfit, all, all,
         nullptr, At(2, 2), At(3, 1), true},
        {"largest profit: a poorer cell", FirstPlanRule::LargestProfit, all, all, nullptr, At(1, 1),
         At(2, 2), false},
        {"Vogel: the most profitable cell of another line of the same largest penalty",
         FirstPlanRule::Vogel, all, all, &tied, At(1, 1), At(3, 3), true},
        {"Vogel: a poorer cell of that line", FirstPlanRule::Vogel, all, all, &tied, At(1, 1),
         At(3, 2), false},
        {"Vogel: the most profitable cell of a line of a smaller penalty", FirstPlanRule::Vogel,
         all, all, &tied, At(1, 1), At(2, 2), false},
    };
    for (const TieCase& c : cases) {
        const FirstPlanChoice choice{c.rule, c.restA, c.restB, c.penalties};
        EXPECT_EQ(RanksEqual(p, choice, c.own, c.cell), c.equal) << c.name;
    }
}

} // namespace
