/*
 * Runs BalanceProblem on a drawn table and checks both the numbers and the screen it leaves. When
 * the sums differ, one extra party at the end of the shorter side takes the difference at cost 0,
 * and a key press is awaited before the table is shown again. Equal sums change no amount or count
 * and wait for nothing. Typed sets up problem, console and first drawing, so it is built before
 * the call.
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
#include "table.h"

namespace {

using namespace std::string_view_literals;

// The cases fill this by position, so the order of the fields matters. The expected amounts are
// written out: supplies 10 + 25 against demands 15 + 15 leave 5 for a third consumer.
struct BalanceCase {
    const char* name;
    std::vector<int> a, b;
    int na, nb;
    bool waitsForKey;
    std::vector<int> balancedA, balancedB;
};

// Typed in as the entry leaves it: the table, the echoes and "Tablica N1".
struct Typed {
    Problem p;
    ScriptedConsole sc{"k"sv};
    explicit Typed(const std::vector<int>& a, const std::vector<int>& b) {
        // Costs run 1, 2, 3 in the first row and 11, 12, 13 in the second, so with up to ten
        // consumers no two are equal and a cost moved to another cell is noticed.
        std::vector<std::vector<int>> c(a.size(), std::vector<int>(b.size()));
        for (std::size_t i = 0; i < a.size(); ++i) {
            for (std::size_t j = 0; j < b.size(); ++j) {
                c[i][j] = static_cast<int>(i * 10 + j + 1);
            }
        }
        p = MakeProblem(a, b, c);
        DrawTable(p, sc.con);
        WriteAt(sc.con, 1, 1, "Tablica N1", 14);
    }
};

TEST(BalanceProblem, ClosedAndOpenProblems) {
    const BalanceCase cases[] = {
        {"closed", {10, 20}, {15, 15}, 2, 2, false, {10, 20}, {15, 15}},
        {"more supply: a consumer", {10, 25}, {15, 15}, 2, 3, true, {10, 25}, {15, 15, 5}},
        {"more demand: a supplier", {10, 20}, {15, 25}, 3, 2, true, {10, 20, 10}, {15, 25}},
        {"five suppliers short",
         {1, 2, 3, 4, 5},
         {10, 10},
         6,
         2,
         true,
         {1, 2, 3, 4, 5, 5},
         {10, 10}},
        {"five consumers over", {40, 1}, {1, 2, 3, 4, 5}, 2, 6, true, {40, 1}, {1, 2, 3, 4, 5, 26}},
        {"all zero", {0, 0}, {0, 0}, 2, 2, false, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        Typed t(c.a, c.b);
        std::vector<ScreenModel> waits;
        // Set up before the call: the message shown during the wait is replaced afterwards, so
        // only a recorded screen still holds it.
        RecordWaits(t.sc.script, waits);
        BalanceProblem(t.p, t.sc.con);
        Problem& p = t.p;
        EXPECT_EQ(p.Na, c.na) << c.name;
        EXPECT_EQ(p.Nb, c.nb) << c.name;
        EXPECT_EQ(Entries(p.A, p.Na), c.balancedA) << c.name;
        EXPECT_EQ(Entries(p.B, p.Nb), c.balancedB) << c.name;
        EXPECT_EQ(t.sc.script.Used(), c.waitsForKey ? 1u : 0u) << c.name;
        const auto& s = t.sc.con.screen;
        if (!c.waitsForKey) {
            EXPECT_EQ(RowOf(s, 1), "Tablica N1" + std::string(9, ' ') + "Tuik esep") << c.name;
            continue;
        }
        // This one ends the test on failure, because waits[0] below would be out of range if
        // nothing had been recorded.
        ASSERT_EQ(waits.size(), 1U) << c.name;
        EXPECT_EQ(RowOf(waits[0], 1),
                  "Tablica N1" + std::string(9, ' ') + "Ашык есеп (Кез-келген клавишаны басыныз)")
            << c.name;
        EXPECT_EQ(RowOf(s, 1), "Таблица N1" + std::string(9, ' ') + "Ashik esep") << c.name;
        // The title takes 10 columns and the gap 9, so column 20 holds the first letter of the
        // message.
        EXPECT_EQ(s.At(20, 1).colour, 7) << c.name;
        EXPECT_EQ(p.BettaRow, layout::BettaLine(c.na)) << c.name;
        // The border follows the counts after balancing, 8 dashes for each consumer plus 12: three
        // consumers give 36.
        EXPECT_EQ(RowOf(s, layout::BottomBorder(c.na)), "+" + std::string(8 * c.nb + 12, '-') + "+")
            << c.name;
        // The fictitious party costs 0; everything typed is shown again.
        for (int i = 1; i <= p.Na; ++i) {
            for (int j = 1; j <= p.Nb; ++j) {
                // The typed vectors keep their original sizes, so an index past either one belongs
                // to the added party.
                const bool fictitious =
                    i > static_cast<int>(c.a.size()) || j > static_cast<int>(c.b.size());
                EXPECT_EQ(p.C[i][j], fictitious ? 0 : (i - 1) * 10 + j) << c.name;
                const std::string cost = std::to_string(p.C[i][j]);
                EXPECT_EQ(TextAt(s, layout::CostStart(j), layout::UpperLine(i),
                                 static_cast<int>(cost.size())),
                          cost);
                EXPECT_EQ(s.At(layout::CostStart(j), layout::UpperLine(i)).colour, 11);
            }
            const std::string supply = std::to_string(p.A[i]);
            // Supplies end on column 7, so "25" starts at 8 - 2 = 6.
            EXPECT_EQ(TextAt(s, 8 - static_cast<int>(supply.size()), layout::LowerLine(i),
                             static_cast<int>(supply.size())),
                      supply)
                << c.name;
        }
        for (int j = 1; j <= p.Nb; ++j) {
            const std::string demand = std::to_string(p.B[j]);
            const int last = layout::AmountEnd(j);
            EXPECT_EQ(TextAt(s, last + 1 - static_cast<int>(demand.size()), 4,
                             static_cast<int>(demand.size())),
                      demand)
                << c.name;
            EXPECT_EQ(s.At(last, 4).colour, 14) << c.name;
        }
    }
}

// The fictitious party's own amount is the only one that can have seven
// digits: it fills its field, ending on the field's last column, and leaves
// the bar on either side; with six digits it ends where every amount does.
TEST(BalanceProblem, ASevenDigitAmountFillsItsFieldBetweenTheBars) {
    struct SevenDigitCase {
        const char* name;
        std::vector<int> a, b;
        int x, y;          // where the fictitious amount's field starts
        const char* shown; // the field and the bars around it
    };
    // Five times 999999 less 2 is 4999993; 1000000 less 2 is 999998, one digit short of the field,
    // which leaves a blank before the bar.
    const SevenDigitCase cases[] = {
        {"consumer, seven digits",
         {999999, 999999, 999999, 999999, 999999},
         {1, 1},
         25,
         4,
         "│4999993│"},
        {"supplier, seven digits",
         {1, 1},
         {999999, 999999, 999999, 999999, 999999},
         1,
         13,
         "│4999993│"},
        {"consumer, six digits", {999999, 1}, {1, 1}, 25, 4, "│999998 │"},
        {"supplier, six digits", {1, 1}, {999999, 1}, 1, 13, "│999998 │"},
    };
    for (const auto& c : cases) {
        Typed t(c.a, c.b);
        BalanceProblem(t.p, t.sc.con);
        const std::string shown = c.shown;
        // Counted in characters: the bar is one.
        const int width = static_cast<int>(shown.size()) - 4;
        EXPECT_EQ(TextAt(t.sc.con.screen, c.x, c.y, width), shown) << c.name;
        EXPECT_EQ(t.sc.con.screen.At(c.x, c.y).colour, 1) << c.name;
        EXPECT_EQ(t.sc.con.screen.At(c.x + width - 1, c.y).colour, 1) << c.name;
    }
}

} // namespace
