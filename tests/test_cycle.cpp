#include <gtest/gtest.h>

#include <map>

#include "cycle.h"
#include "first_plan.h"
#include "support/problem_fixture.h"
#include "support/run.h"
#include "support/screen_places.h"
#include "support/shown_steps.h"

namespace {

// The example problem of the three tables: supplies 50, 20, 10, demands
// 20, 40, 20.
const std::vector<std::vector<int>> Costs = {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}};

Problem Example(const std::vector<std::vector<int>>& plan, std::vector<int> alfa,
                std::vector<int> betta) {
    Problem p = MakeProblem({50, 20, 10}, {20, 40, 20}, Costs);
    SetPlan(p, plan);
    for (int i = 1; i <= 3; ++i) {
        p.alfa[i] = alfa[static_cast<std::size_t>(i - 1)];
        p.betta[i] = betta[static_cast<std::size_t>(i - 1)];
    }
    return p;
}

TEST(FindEnteringCell, ShowsEveryEstimateAndMarksTheSmallest) {
    Problem p = Example({{10, 40, E}, {10, E, 10}, {E, E, 10}}, {0, 4, 4}, {1, 1, 4});
    ScriptedConsole sc;
    std::uint8_t row = 0, col = 0;
    EXPECT_EQ(FindEnteringCell(p, sc.con, row, col), -3);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 2);
    const auto& s = sc.con.screen;
    EXPECT_EQ(TextAt(s, 26, 7, 3), "(2)");
    EXPECT_EQ(TextAt(s, 18, 10, 3), "(3)");
    EXPECT_EQ(TextAt(s, 10, 13, 3), "(3)");
    EXPECT_EQ(TextAt(s, 18, 13, 6), "(-3) X");
    EXPECT_EQ(s.At(18, 13).colour, 6);
    EXPECT_EQ(s.At(23, 13).colour, 12);
}

struct EstimateCase {
    const char* name;
    std::vector<std::vector<int>> c, plan;
    std::vector<int> alfa, betta;
    std::int32_t result;
    int row, col;
    std::string lowerLine; // columns 8col+2.. of the entering cell's lower line
};

TEST(FindEnteringCell, Choices) {
    const EstimateCase cases[] = {
        {"ties go to the first in row order",
         {{1, 1, 1}, {1, 1, 1}},
         {{5, 5, E}, {E, 5, 5}},
         {0, 0},
         {3, 1, 3},
         -2,
         1,
         3,
         "(-2) X"},
        {"smallest 0 is optimal, no mark",
         {{1, 2}, {3, 4}},
         {{5, E}, {5, 5}},
         {0, 2},
         {1, 2},
         0,
         1,
         2,
         "(0)"},
        {"two digits", {{1, 2}, {3, 4}}, {{5, E}, {5, 5}}, {0, 2}, {1, 14}, -12, 1, 2, "(-12)X"},
        {"three digits lose the parenthesis",
         {{1, 2}, {3, 4}},
         {{5, E}, {5, 5}},
         {0, 2},
         {1, 125},
         -123,
         1,
         2,
         "(-123X"},
        {"four digits keep their last digit, the X takes the parenthesis",
         {{1, 2}, {3, 4}},
         {{5, E}, {5, 5}},
         {0, 2},
         {1, 1236},
         -1234,
         1,
         2,
         "(-1234X"},
        {"beyond 16 bits keeps its sign",
         {{0, 0}, {0, 0}},
         {{5, E}, {5, 5}},
         {0, 0},
         {0, 40000},
         -40000,
         1,
         2,
         "-40000X"},
        // Parentheses would take eight columns: the estimate stands alone
        // from the cell's first column, and the X on its last.
        {"five digits without parentheses, the X right after them",
         {{0, 0}, {0, 0}},
         {{5, E}, {5, 5}},
         {0, 0},
         {0, 10000},
         -10000,
         1,
         2,
         "-10000X"},
        {"four digits at their widest keep their parenthesis",
         {{0, 0}, {0, 0}},
         {{5, E}, {5, 5}},
         {0, 0},
         {0, 9999},
         -9999,
         1,
         2,
         "(-9999X"},
        {"a positive estimate whose low 16 bits are negative",
         {{0, 0}, {0, 9999}},
         {{5, 5}, {5, E}},
         {0, -20000},
         {20000, -25537},
         55536,
         2,
         2,
         "(55536)"},
    };
    for (const auto& c : cases) {
        Problem p = MakeProblem(std::vector<int>(c.plan.size(), 0),
                                std::vector<int>(c.plan[0].size(), 0), c.c);
        SetPlan(p, c.plan);
        for (int i = 1; i <= p.Na; ++i) {
            p.alfa[i] = c.alfa[static_cast<std::size_t>(i - 1)];
        }
        for (int j = 1; j <= p.Nb; ++j) {
            p.betta[j] = c.betta[static_cast<std::size_t>(j - 1)];
        }
        ScriptedConsole sc;
        std::uint8_t row = 0, col = 0;
        EXPECT_EQ(FindEnteringCell(p, sc.con, row, col), c.result) << c.name;
        EXPECT_EQ(row, c.row) << c.name;
        EXPECT_EQ(col, c.col) << c.name;
        EXPECT_EQ(TextAt(sc.con.screen, layout::CellStart(c.col), layout::LowerLine(c.row),
                         static_cast<int>(c.lowerLine.size())),
                  c.lowerLine)
            << c.name;
    }
}

TEST(DecodeCell, InvertsCellNo) {
    for (int nb = 2; nb <= 6; ++nb) {
        Problem p;
        p.Nb = static_cast<std::uint8_t>(nb);
        p.Na = static_cast<std::uint8_t>(nb == 6 ? 5 : 6);
        for (int i = 1; i <= p.Na; ++i) {
            for (int j = 1; j <= nb; ++j) {
                std::uint8_t row = 0, col = 0;
                DecodeCell(p, CellNo(p, i, j), row, col);
                EXPECT_EQ(row, i);
                EXPECT_EQ(col, j);
            }
        }
    }
    Problem p;
    p.Na = 5;
    p.Nb = 6;
    std::uint8_t row = 0, col = 0;
    DecodeCell(p, 30, row, col);
    EXPECT_EQ(std::make_pair(int{row}, int{col}), std::make_pair(5, 6));
    DecodeCell(p, 6, row, col);
    EXPECT_EQ(std::make_pair(int{row}, int{col}), std::make_pair(1, 6));
}

struct CycleCase {
    const char* name;
    std::vector<std::vector<int>> plan;
    int pivotRow, pivotCol;
    std::map<int, int> links;
};

TEST(SearchCycle, LinksTheCycleOfTheEnteringCell) {
    const CycleCase cases[] = {
        {"six cells",
         {{10, 40, E}, {10, E, 10}, {E, E, 10}},
         3,
         2,
         {{1, 4}, {2, 1}, {4, 6}, {6, 9}, {8, 2}, {9, 8}}},
        {"dead ends are undone",
         {{20, 30, E}, {E, E, 20}, {E, 10, 0}},
         1,
         3,
         {{2, 3}, {3, 9}, {8, 2}, {9, 8}}},
        {"two by two is the whole table", {{5, 5}, {E, 5}}, 2, 1, {{3, 1}, {1, 2}, {2, 4}, {4, 3}}},
    };
    for (const auto& c : cases) {
        Problem p = MakeProblem(
            std::vector<int>(c.plan.size(), 0), std::vector<int>(c.plan[0].size(), 0),
            std::vector<std::vector<int>>(c.plan.size(), std::vector<int>(c.plan[0].size())));
        SetPlan(p, c.plan);
        p.PivotRow = static_cast<std::uint8_t>(c.pivotRow);
        p.PivotCol = static_cast<std::uint8_t>(c.pivotCol);
        bool found = false;
        std::uint8_t direction = 1;
        SearchCycle(p, c.pivotRow, c.pivotCol, found, direction);
        EXPECT_TRUE(found) << c.name;
        for (int n = 1; n <= PathSize; ++n) {
            const auto link = c.links.find(n);
            EXPECT_EQ(p.Path[n], link == c.links.end() ? 0 : link->second) << c.name << " " << n;
        }
    }
}

struct Mark {
    int x, y;
    const char* text;
};

struct ShiftCase {
    const char* name;
    std::vector<std::vector<int>> before;
    int pivotRow, pivotCol;
    std::vector<std::vector<int>> after;
    std::vector<Mark> marks; // in the order they are written
};

TEST(ShiftAlongCycle, MovesThetaAroundTheCycle) {
    const ShiftCase cases[] = {
        {"table 1: ties leave at the nearest (-) cell",
         {{10, 40, E}, {10, E, 10}, {E, E, 10}},
         3,
         2,
         {{20, 30, E}, {E, E, 20}, {E, 10, 0}},
         {{22, 12, "(+)"},
          {22, 6, "(-)"},
          {14, 6, "(+)"},
          {14, 9, "(-)"},
          {30, 9, "(+)"},
          {30, 12, "(-)"}}},
        {"table 2: a basic zero leaves, Theta 0",
         {{20, 30, E}, {E, E, 20}, {E, 10, 0}},
         1,
         3,
         {{20, 30, 0}, {E, E, 20}, {E, 10, E}},
         {{30, 6, "(+)"}, {30, 12, "(-)"}, {22, 12, "(+)"}, {22, 6, "(-)"}}},
        {"two by two, equal amounts: the column's cell leaves",
         {{5, 5}, {E, 5}},
         2,
         1,
         {{E, 10}, {5, 0}},
         {{14, 9, "(+)"}, {14, 6, "(-)"}, {22, 6, "(+)"}, {22, 9, "(-)"}}},
    };
    for (const auto& c : cases) {
        Problem p = MakeProblem({50, 20, 10}, {20, 40, 20}, Costs);
        p.Na = static_cast<std::uint8_t>(c.before.size());
        p.Nb = static_cast<std::uint8_t>(c.before[0].size());
        SetPlan(p, c.before);
        p.PivotRow = static_cast<std::uint8_t>(c.pivotRow);
        p.PivotCol = static_cast<std::uint8_t>(c.pivotCol);
        p.Path.fill(7); // stale links from an earlier table
        ScriptedConsole sc;
        EXPECT_TRUE(ShiftAlongCycle(p, sc.con)) << c.name;
        EXPECT_EQ(PlanOf(p), c.after) << c.name;
        for (const auto& m : c.marks) {
            EXPECT_EQ(TextAt(sc.con.screen, m.x, m.y, 3), m.text) << c.name;
            EXPECT_EQ(sc.con.screen.At(m.x, m.y).colour, 12) << c.name;
        }
        // Last mark written leaves the cursor after it.
        EXPECT_EQ(sc.con.screen.CursorColumn(), c.marks.back().x + 3) << c.name;
        EXPECT_EQ(sc.con.screen.CursorRow(), c.marks.back().y) << c.name;
    }
}

} // namespace
