/*
 * Checks how potentials are spread over the basic cells of a transport plan, how a degenerate plan
 * is repaired with basic zeros, and what the plan and objective displays write to a scripted
 * screen. The table cases set a plan directly, then compare the returned flag, the potentials, the
 * plan and the screen cells with worked answers. The last test replaces worked answers with a
 * second, simpler implementation, run on a copy of the state before each call. Each true result of
 * ComputePotentials means one zero was added and the call must be repeated, so the tests loop
 * until it returns false.
 */
#include <gtest/gtest.h>

#include "cycle.h"
#include "first_plan.h"
#include "output.h"
#include "press_any_key.h"
#include "support/problem_fixture.h"
#include "support/run.h"
#include "support/screen_places.h"
#include "support/shown_steps.h"

namespace {

// A cell by its 1-based row and column, as in the problem's own arrays; the expected plans are
// 0-based, hence the subtraction of 1 where they are indexed.
struct Zero {
    int row, col;
};

struct PotentialCase {
    const char* name;
    std::vector<std::vector<int>> c;
    std::vector<std::vector<int>> plan;
    std::vector<Zero> zeros; // the basic zeros added, one per true result
    // Expected once the plan is complete. In "two by two diagonal", alfa 1 is 0, so betta 1 = 1 -
    // 0 = 1; the zero at (2,1) gives alfa 2 = 5 - 1 = 4, and then betta 2 = 1 - 4 = -3.
    std::vector<int> alfa, betta;
};

// Supplies and demands are all 0 where a case sets its plan by hand: the expected results follow
// from the plan and the costs alone.
std::vector<int> Zeros(std::size_t n) {
    return std::vector<int>(n, 0);
}

TEST(ComputePotentials, SpreadsFromRowOneAndRepairsDegeneratePlans) {
    const PotentialCase cases[] = {
        {"connected plan",
         {{4, 2, 4}, {3, 5, 1}, {2, 2, 6}},
         {{E, 30, E}, {10, E, 30}, {10, 20, E}},
         {},
         {0, 1, 0},
         {2, 2, 0}},
        {"two by two diagonal", {{1, 5}, {5, 1}}, {{20, E}, {E, 30}}, {{2, 1}}, {0, 4}, {1, -3}},
        {"three by three diagonal",
         {{1, 9, 9}, {9, 1, 9}, {9, 9, 1}},
         {{10, E, E}, {E, 20, E}, {E, E, 30}},
         {{2, 1}, {3, 1}},
         {0, 8, 8},
         {1, -7, -7}},
        {"a later supplier with supply 0",
         {{1, 2}, {4, 5}, {7, 3}},
         {{10, E}, {E, E}, {E, 20}},
         {{2, 1}, {3, 1}},
         {0, 3, 6},
         {1, -3}},
        {"first supplier with supply 0",
         {{1, 2}, {4, 6}},
         {{E, E}, {5, 5}},
         {{1, 1}},
         {0, 3},
         {1, 3}},
        {"first supplier with supply 0, three columns",
         {{1, 2, 3}, {4, 6, 5}, {2, 2, 2}},
         {{E, E, E}, {5, E, 5}, {E, 4, E}},
         {{1, 1}, {3, 1}},
         {0, 3, 1},
         {1, 1, 2}},
        {"a consumer with demand 0", {{1, 2}, {4, 6}}, {{5, E}, {5, E}}, {{1, 2}}, {0, 3}, {1, 2}},
        {"consumers with demand 0 in the middle",
         {{1, 2, 3}, {4, 6, 5}},
         {{5, E, E}, {E, E, 5}},
         {{2, 1}, {1, 2}},
         {0, 3},
         {1, 2, 2}},
        {"all four cells basic", {{1, 2}, {3, 9}}, {{1, 1}, {1, 1}}, {}, {0, 2}, {1, 2}},
    };
    for (const auto& c : cases) {
        Problem p = MakeProblem(Zeros(c.plan.size()), Zeros(c.plan[0].size()), c.c);
        SetPlan(p, c.plan);
        ScriptedConsole sc;
        std::vector<std::vector<int>> expected = c.plan;
        // The zeros are listed in the order they must appear, and expected gathers them, so a zero
        // in the right place but at the wrong call fails too.
        for (const auto& z : c.zeros) {
            const std::size_t r = static_cast<std::size_t>(z.row - 1);
            const std::size_t k = static_cast<std::size_t>(z.col - 1);
            ASSERT_TRUE(ComputePotentials(p, sc.con)) << c.name;
            expected[r][k] = 0;
            EXPECT_EQ(PlanOf(p), expected) << c.name << ": zero at " << z.row << "," << z.col;
            const Cell& shown =
                sc.con.screen.At(layout::AmountEnd(z.col), layout::LowerLine(z.row));
            EXPECT_EQ(shown.ch, U'0') << c.name;
            EXPECT_EQ(shown.colour, 7) << c.name;
        }
        EXPECT_FALSE(ComputePotentials(p, sc.con)) << c.name;
        EXPECT_EQ(Entries(p.alfa, p.Na), c.alfa) << c.name;
        EXPECT_EQ(Entries(p.betta, p.Nb), c.betta) << c.name;
        // Once complete, a further call changes nothing.
        EXPECT_FALSE(ComputePotentials(p, sc.con)) << c.name;
        EXPECT_EQ(PlanOf(p), expected) << c.name;
        EXPECT_EQ(Entries(p.alfa, p.Na), c.alfa) << c.name;
    }
}

TEST(ShowPlan, WritesAmountsRightAlignedAndCountsBasicCells) {
    Problem p = MakeProblem({30, 40, 30}, {20, 50, 30}, {{4, 2, 4}, {3, 5, 1}, {2, 2, 6}});
    SetPlan(p, {{E, 30, E}, {10, E, 30}, {10, 20, E}});
    ScriptedConsole sc;
    // Cell (1,1) is empty in this plan, so ShowPlan has to blank these six characters; the row
    // read back below starts with spaces only if it does.
    WriteAt(sc.con, 10, 7, "(-3) X", 6); // an old estimate in cell (1, 1)
    ShowPlan(p, sc.con);
    const auto& s = sc.con.screen;
    // No frame is drawn here: the separators stay blank.
    EXPECT_EQ(TextAt(s, 10, 7, 23), "            30         ");
    EXPECT_EQ(s.At(22, 7).colour, 14);
    EXPECT_EQ(TextAt(s, 10, 10, 23), "    10              30 ");
    // Five basic cells equal 3 + 3 - 1, so the warning on row 1 must not appear.
    EXPECT_EQ(RowOf(s, 1), "");
    EXPECT_EQ(sc.con.screen.At(8 * 2 + 8, 7).ch, U' ') << "column 8j+8 stays blank";
}

// Four basic cells against a limit of 2 + 2 - 1 = 3.
TEST(ShowPlan, WarnsWhenThereAreTooManyBasicCells) {
    Problem p = MakeProblem({2, 2}, {2, 2}, {{1, 2}, {3, 9}});
    SetPlan(p, {{1, 1}, {1, 1}});
    ScriptedConsole sc;
    ShowPlan(p, sc.con);
    EXPECT_EQ(TextAt(sc.con.screen, 40, 1, 9), "k > n+m-1");
    EXPECT_EQ(sc.con.screen.At(40, 1).colour, 12);
}

// Two basic cells where three are needed: ShowPlan itself adds the zero at (2,1) to the plan and
// draws it in colour 7, which sets it apart from the amounts in colour 14.
TEST(ShowPlan, CompletesADegeneratePlanWithoutWarning) {
    Problem p = MakeProblem({20, 30}, {20, 30}, {{1, 5}, {5, 1}});
    SetPlan(p, {{20, E}, {E, 30}});
    ScriptedConsole sc;
    ShowPlan(p, sc.con);
    EXPECT_EQ(PlanOf(p), (std::vector<std::vector<int>>{{20, E}, {0, 30}}));
    EXPECT_EQ(sc.con.screen.At(15, 10).ch, U'0');
    EXPECT_EQ(sc.con.screen.At(15, 10).colour, 7);
    EXPECT_EQ(RowOf(sc.con.screen, 1), "");
    // Shown again in the next table, the zero is an ordinary yellow amount.
    ShowPlan(p, sc.con);
    EXPECT_EQ(sc.con.screen.At(15, 10).colour, 14);
}

struct ObjectiveCase {
    const char* name;
    std::vector<std::vector<int>> c;
    std::vector<std::vector<int>> plan;
    std::int64_t f;
    const char* line;
};

// The last two cases do not fit in 32 bits: 9999 * 999999 = 9998990001. In the largest plan the
// empty cells also cost 9999, so counting them as anything but 0 would change the sum.
TEST(ComputeF, SumsCostTimesAmountIn64Bits) {
    const ObjectiveCase cases[] = {
        {"example",
         {{4, 2, 4}, {3, 5, 1}, {2, 2, 6}},
         {{E, 30, E}, {10, E, 30}, {10, 20, E}},
         180,
         "F1=180"},
        {"zero cost", {{0, 0}, {0, 0}}, {{5, E}, {0, 5}}, 0, "F1=0"},
        {"one cell beyond 32 bits",
         {{9999, 0}, {0, 0}},
         {{999999, E}, {0, 5}},
         9998990001LL,
         "F1=9998990001"},
        {"largest plan",
         {{9999, 9999}, {9999, 9999}, {9999, 9999}},
         {{999999, E}, {E, 999999}, {2999997, E}},
         9999LL * 4999995,
         "F1=49994950005"},
    };
    for (const auto& c : cases) {
        Problem p = MakeProblem(Zeros(c.plan.size()), Zeros(c.plan[0].size()), c.c);
        SetPlan(p, c.plan);
        ScriptedConsole sc;
        EXPECT_EQ(ComputeF(p, sc.con), c.f) << c.name;
        EXPECT_EQ(RowOf(sc.con.screen, 3), std::string(64, ' ') + c.line) << c.name;
        EXPECT_EQ(sc.con.screen.At(65, 3).colour, 10) << c.name;
    }
}

TEST(ComputeF, TheLatestObjectiveLinesStayOnTheScreen) {
    Problem p = MakeProblem({1, 1}, {1, 1}, {{1, 0}, {0, 1}});
    SetPlan(p, {{1, E}, {0, 1}});
    ScriptedConsole sc;
    for (std::uint32_t table = 1; table <= 300; ++table) {
        p.TableNo = table;
        p.C[1][1] = static_cast<int>(1000 - table); // a different objective each table
        ComputeF(p, sc.con);
        // Rows 3 to 25 hold 23 lines. Up to table 23 the list starts at F1; at table 24 it starts
        // at F2, and the newest line stays on row 25.
        const std::uint32_t first = table <= 23 ? 1 : table - 22;
        for (std::uint32_t shown = first; shown <= table; ++shown) {
            const int row = static_cast<int>(shown - first) + 3;
            // Cell (1,1) contributes 1000 - shown and cell (2,2) adds 1. Padding to 16 characters
            // catches remains of a longer line, as when F2=999 takes the place of F1=1000.
            const std::string want =
                "F" + std::to_string(shown) + "=" + std::to_string(1000 - shown + 1);
            ASSERT_EQ(TextAt(sc.con.screen, 65, row, 16), want + std::string(16 - want.size(), ' '))
                << "table " << table << " row " << row;
        }
        if (table < 23) {
            ASSERT_EQ(RowOf(sc.con.screen, static_cast<int>(table) + 3), "") << table;
        }
    }
}

} // namespace

namespace {

// The potentials by whole-table sweeps, rows then columns, until nothing new
// is found: the plain form of the method that ComputePotentials must agree
// with cell for cell, the basic zero it adds included.
struct Swept {
    Vector alfa{};
    Vector betta{};
    int zeroRow = 0; // the basic zero a degenerate plan gets, or 0
    int zeroCol = 0;
};

// Works on copies and leaves the problem unchanged. A cell counts as basic when its amount is 0 or
// more, and each basic cell links its row and column through alfa + betta = cost.
Swept SweepWholeTable(const Problem& p) {
    Swept s;
    // Starting from the old values, not from 0, lets a row or column that is never reached keep
    // its earlier potential, which the comparison relies on.
    s.alfa = p.alfa;
    s.betta = p.betta;
    Vector rowKnown{};
    Vector colKnown{};
    s.alfa[1] = 0;
    rowKnown[1] = 1;
    int known = 1;
    bool stalled = false;
    do {
        stalled = true;
        for (int i = 1; i <= p.Na; ++i) {
            for (int j = 1; j <= p.Nb && rowKnown[i] == 1; ++j) {
                // The first basic cell to reach a column fixes its potential, and later ones are
                // ignored. With all four cells basic in {{1, 2}, {3, 9}}, alfa 2 is 3 - 1 = 2 from
                // column 1, not 9 - 2 = 7 from column 2.
                if (p.X[i][j] >= 0 && colKnown[j] == 0) {
                    colKnown[j] = 1;
                    s.betta[j] = p.C[i][j] - s.alfa[i];
                    ++known;
                    stalled = false;
                }
            }
        }
        for (int j = 1; j <= p.Nb; ++j) {
            for (int i = 1; i <= p.Na && colKnown[j] == 1; ++i) {
                if (p.X[i][j] >= 0 && rowKnown[i] == 0) {
                    rowKnown[i] = 1;
                    s.alfa[i] = p.C[i][j] - s.betta[j];
                    ++known;
                    stalled = false;
                }
            }
        }
    } while (known != p.Na + p.Nb && !stalled);
    // Everything was reached, so zeroRow stays 0, which the caller reads as no zero added.
    if (known == p.Na + p.Nb) {
        return s;
    }
    // Gives the lowest index whose flag matches, or 0 when there is none.
    auto first = [](const Vector& v, int n, int flag) {
        for (int k = 1; k <= n; ++k) {
            if (v[k] == flag) {
                return k;
            }
        }
        return 0;
    };
    // The zero joins an unreached row to a reached column, so it carries the potentials further
    // and cannot close a cycle.
    s.zeroRow = first(rowKnown, p.Na, 0);
    s.zeroCol = first(colKnown, p.Nb, 1);
    // Taken when all rows are reached, or when row 1 has no basic cell and so no column is. Row 1
    // is reached from the start, so the zero lands there, in the first unreached column: (1,1) if
    // row 1 is empty.
    if (s.zeroRow == 0 || s.zeroCol == 0) {
        s.zeroRow = first(rowKnown, p.Na, 1);
        s.zeroCol = first(colKnown, p.Nb, 0);
    }
    return s;
}

} // namespace

TEST(ComputePotentials, AgreesWithWholeTableSweepsOnEveryKindOfPlan) {
    // Sparse plans (degenerate, split into parts), trees, and plans with
    // more basic cells than a basis has, where the order of the sweeps
    // decides which cell gives a potential.
    std::uint32_t state = 12345;
    // A fixed seed and unsigned wraparound give the same plans on each run. The upper bits are
    // used because the low bits of such a generator repeat after short periods.
    auto next = [&state](std::uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    int repaired = 0;
    for (int round = 0; round < 3000; ++round) {
        Problem p;
        p.Na = static_cast<std::uint8_t>(2 + next(5));
        p.Nb = static_cast<std::uint8_t>(p.Na == 6 ? 2 + next(4) : 2 + next(5));
        const std::uint32_t density = 1 + next(9); // basic cells per ten
        for (int i = 1; i <= MaxN; ++i) {
            p.alfa[i] = static_cast<std::int32_t>(next(50)) - 25; // left from an earlier table
            p.betta[i] = static_cast<std::int32_t>(next(50)) - 25;
            for (int j = 1; j <= MaxN; ++j) {
                p.C[i][j] = static_cast<std::int32_t>(next(100));
                // Amounts run from 0 to 2, so basic zeros occur in the starting plans too, not
                // only as repairs.
                p.X[i][j] = next(10) < density ? static_cast<std::int32_t>(next(3)) : Empty;
            }
        }
        ScriptedConsole sc;
        // Each added zero reaches at least one more row or column, and row 1 is known at the
        // start, so at most Na + Nb - 1 calls add one and the last returns false.
        for (int call = 0; call < p.Na + p.Nb; ++call) {
            // Must run before ComputePotentials, which changes the plan and the potentials in
            // place.
            const Swept want = SweepWholeTable(p);
            const Problem before = p;
            const bool added = ComputePotentials(p, sc.con);
            ASSERT_EQ(added, want.zeroRow != 0) << "round " << round;
            for (int k = 1; k <= MaxN; ++k) {
                // Potentials that no sweep reached keep what they held.
                ASSERT_EQ(p.alfa[k], k <= p.Na ? want.alfa[k] : before.alfa[k]) << round;
                ASSERT_EQ(p.betta[k], k <= p.Nb ? want.betta[k] : before.betta[k]) << round;
            }
            // The whole matrix is compared, so the added zero must be the only change to the plan.
            Matrix plan = before.X;
            if (added) {
                plan[want.zeroRow][want.zeroCol] = 0;
                ++repaired;
            }
            ASSERT_EQ(p.X, plan) << "round " << round;
            if (!added) {
                break;
            }
        }
    }
    EXPECT_GT(repaired, 1000); // the repair was really exercised
}
