// The checks of the fuzz target must catch a wrong state at the wait where it
// shows, and stay quiet on every right one.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/checked_run.h"
#include "support/run.h"
#include "support/screen_places.h"

namespace {

const std::string Example =
    ProblemKeys({50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}}) +
    std::string(20, 'x');

// Costs of four digits: estimates of -10000 and below.
const std::string WideEstimates =
    ProblemKeys({70, 80, 30}, {50, 20, 110}, {{2, 5000, 7000}, {8000, 5, 7000}, {6000, 9, 9000}}) +
    std::string(20, 'x');

std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& f : faults) {
        all += f + "; ";
    }
    return all;
}

// Runs the keys with the checks and, at the first wait of the given kind
// (and number, when one is given), checks a changed copy of the problem and
// the screen instead. Returns what the checks said there, or nothing when no
// such wait came; otherFaults gets what they said at the waits before.
using Change = std::function<void(Problem&, ScreenModel&)>;

std::optional<std::string> CheckTampered(const std::string& text, WaitKind kind, int index,
                                         const Change& change, std::string& otherFaults) {
    const auto keys = Keys(text);
    Problem problem;
    RunChecker checker(keys);
    struct Context {
        Problem* problem;
        RunChecker* checker;
        WaitKind kind;
        int index;
        const Change* change;
        std::optional<std::string> faults;
        std::string* otherFaults;
    } context{&problem, &checker, kind, index, &change, std::nullopt, &otherFaults};
    ScriptKeys script(keys);
    script.Observe(
        [](void* c, const ScreenModel& screen, std::size_t wait) {
            auto& ctx = *static_cast<Context*>(c);
            if (ctx.faults) {
                return; // the checks' memory of the waits holds the change now
            }
            const bool here = KindOfWait(*ctx.problem, screen) == ctx.kind &&
                              (ctx.index < 0 || static_cast<std::size_t>(ctx.index) == wait);
            if (here) {
                Problem p = *ctx.problem;
                ScreenModel s = screen;
                (*ctx.change)(p, s);
                ctx.faults = Joined(ctx.checker->Check(p, s));
                return;
            }
            *ctx.otherFaults += Joined(ctx.checker->Check(*ctx.problem, screen));
        },
        &context);
    Console con(script);
    try {
        RunProgram(problem, con);
    } catch (const InputEnded&) {
    }
    return context.faults;
}

// The first cell of the plan that is basic (or empty) and is not the
// entering cell.
std::pair<int, int> FirstCell(const Problem& p, bool basic) {
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const bool entering = i == p.PivotRow && j == p.PivotCol;
            if ((p.X[i][j] >= 0) == basic && !entering) {
                return {i, j};
            }
        }
    }
    return {0, 0};
}

void Blank(ScreenModel& s, int x, int y, int width) {
    s.MoveTo(x, y);
    for (int k = 0; k < width; ++k) {
        s.WriteChar(U' ');
    }
}

struct FaultCase {
    const char* name;
    WaitKind kind;
    Change change;
    const char* says;
    int index = -1; // the number of the wait, when the kind is not enough
    std::string keys = Example;
};

TEST(FuzzChecks, CatchEveryKindOfWrongState) {
    const std::vector<FaultCase> cases = {
        {"amount moved out of a row", WaitKind::Table,
         [](Problem& p, ScreenModel&) {
             auto [i, j] = FirstCell(p, true);
             p.X[i][j] += 1;
         },
         "ships"},
        {"negative amount", WaitKind::Table,
         [](Problem& p, ScreenModel&) {
             auto [i, j] = FirstCell(p, false);
             p.X[i][j] = -5;
         },
         "negative amount"},
        {"basic cell dropped", WaitKind::Table,
         [](Problem& p, ScreenModel&) {
             auto [i, j] = FirstCell(p, true);
             p.X[i][j] = Empty;
         },
         "basic cells, not 5"},
        {"extra basic zero", WaitKind::Table,
         [](Problem& p, ScreenModel&) {
             auto [i, j] = FirstCell(p, false);
             p.X[i][j] = 0;
         },
         "6 basic cells"},
        {"potential off", WaitKind::Table, [](Problem& p, ScreenModel&) { p.betta[2] += 1; },
         "potentials do not fit"},
        {"objective off", WaitKind::Table, [](Problem& p, ScreenModel&) { p.F += 1; }, "F is"},
        {"cost changed after entry", WaitKind::Table,
         [](Problem& p, ScreenModel&) { p.C[2][2] = 7; }, "cost of (2,2)"},
        {"amount not on the screen", WaitKind::Table,
         [](Problem&, ScreenModel& s) { Blank(s, 10, 7, 7); }, "cell (1,1) shows"},
        {"objective line missing", WaitKind::Table,
         [](Problem&, ScreenModel& s) { Blank(s, 65, 3, 16); }, "objective line"},
        {"betta not on the screen", WaitKind::Table,
         [](Problem&, ScreenModel& s) { Blank(s, 19, 15, 6); }, "betta2 shows"},
        {"entering cell not improving", WaitKind::Shift,
         [](Problem& p, ScreenModel&) { p.C[p.PivotRow][p.PivotCol] += 100; }, "estimate"},
        {"shift that breaks the sums", WaitKind::Shift,
         [](Problem& p, ScreenModel&) {
             p.X[p.PivotRow][p.PivotCol] += 1;
             auto [i, j] = FirstCell(p, true);
             p.X[i][j] -= 1;
         },
         "ships"},
        // In the example the first cycle is (3,2), (1,2), (1,1), (2,1), (2,3),
        // (3,3), Theta is 10 and the estimate of (3,2) is -3.
        {"one mark of the cycle missing", WaitKind::Shift,
         [](Problem&, ScreenModel& s) { Blank(s, 22, 6, 3); }, "(1,2) lacks its mark (-)"},
        {"amount off the cycle's shift", WaitKind::Shift,
         [](Problem& p, ScreenModel&) {
             p.X[1][2] += 1;
             p.X[1][1] -= 1;
         },
         "after the shift (1,2) holds 31, not 30"},
        {"estimate shown wrong", WaitKind::Shift,
         [](Problem&, ScreenModel& s) {
             s.MoveTo(26, 7);
             s.WriteText("(9)");
         },
         "lower line of (1,3) shows '(9)"},
        // In the first shift of WideEstimates (2,2) shows -12993 and the
        // entering (3,2) -14989X, each within its cell.
        {"wide estimate in parentheses over the bar", WaitKind::Shift,
         [](Problem&, ScreenModel& s) {
             s.MoveTo(18, 10);
             s.WriteText("(-12993)");
         },
         "the bar right of the lower line of (2,2) shows ')'", -1, WideEstimates},
        {"entering X of a wide estimate on the usual column", WaitKind::Shift,
         [](Problem&, ScreenModel& s) {
             s.MoveTo(18, 13);
             s.WriteText("-1498X ");
         },
         "lower line of (3,2) shows '-1498X '", -1, WideEstimates},
        {"entering cell without its X", WaitKind::Shift,
         [](Problem&, ScreenModel& s) { Blank(s, 23, 13, 1); }, "lower line of (3,2)"},
        {"cost shown wrong", WaitKind::Table,
         [](Problem&, ScreenModel& s) {
             s.MoveTo(11, 6);
             s.WriteChar(U'7');
         },
         "cost of (1,1) shows"},
        {"supply not shown", WaitKind::Table, [](Problem&, ScreenModel& s) { Blank(s, 6, 7, 2); },
         "supply 1 not shown"},
        {"marks of the shift missing", WaitKind::Shift,
         [](Problem& p, ScreenModel& s) {
             Blank(s, layout::MarkStart(p.PivotCol), layout::UpperLine(p.PivotRow), 3);
         },
         "a table wait after a table wait"},
        {"optimal with a negative estimate", WaitKind::Final,
         [](Problem& p, ScreenModel&) {
             auto [i, j] = FirstCell(p, false);
             p.C[i][j] = -1000;
         },
         "has estimate"},
        {"estimate left on the final table", WaitKind::Final,
         [](Problem& p, ScreenModel& s) {
             auto [i, j] = FirstCell(p, false);
             s.MoveTo(layout::CellStart(j), layout::LowerLine(i));
             s.WriteText("(3)");
         },
         "shows '(3)"},
        // Wait 5 reads the key after the 5 of the first supply, 50.
        {"typed digit not echoed", WaitKind::Other,
         [](Problem&, ScreenModel& s) { Blank(s, 37, 1, 1); }, "row 1 at A1: column 37", 5},
        {"entry cursor astray", WaitKind::Other, [](Problem&, ScreenModel& s) { s.MoveTo(37, 1); },
         "cursor at A1 at (37,1), not (38,1)", 5},
        {"warning of a long entry missing", WaitKind::Other,
         [](Problem&, ScreenModel& s) { Blank(s, 60, 1, 4); }, "row 1 at A1: column 60", 11,
         "2\r2\r1234567"},
        {"warning of a short entry", WaitKind::Other,
         [](Problem&, ScreenModel& s) {
             s.MoveTo(60, 1);
             s.WriteText("Kop emes 999999");
         },
         "row 1 at B2: column 60", 11, "2\r2\r1\r1\r1\r1"},
        // The open problem waits for its key after the 20 keys of the entry.
        {"open problem not told", WaitKind::Other,
         [](Problem&, ScreenModel& s) { Blank(s, 20, 1, 40); }, "row 1 of an open problem", 20,
         ProblemKeys({1, 2}, {1, 1}, {{1, 2}, {3, 4}}) + "xxxxxxxx"},
        {"no table after the entry", WaitKind::Table,
         [](Problem&, ScreenModel& s) { Blank(s, 40, 1, 13); }, "an input wait after the entry"},
    };
    for (const FaultCase& c : cases) {
        std::string otherFaults;
        const auto faults = CheckTampered(c.keys, c.kind, c.index, c.change, otherFaults);
        ASSERT_TRUE(faults.has_value()) << c.name;
        EXPECT_NE(faults->find(c.says), std::string::npos) << c.name << ": " << *faults;
        EXPECT_EQ(otherFaults, "") << c.name;
    }
}

TEST(FuzzChecks, PlanFaultsNeedASpanningBasis) {
    Problem p;
    p.Na = 3;
    p.Nb = 3;
    p.A = {0, 10, 10, 10};
    p.B = {0, 10, 10, 10};
    for (auto& row : p.X) {
        row.fill(Empty);
    }
    // Five basic cells with the right sums: a cycle on rows and columns 1
    // and 2 leaves row 3 and column 3 on their own.
    p.X[1][1] = 5;
    p.X[1][2] = 5;
    p.X[2][1] = 5;
    p.X[2][2] = 5;
    p.X[3][3] = 10;
    EXPECT_EQ(Joined(PlanFaults(p)), "basic cells do not link every row and column; ");
    // A tree of five cells.
    p.X[1][1] = 10;
    p.X[1][2] = 0;
    p.X[2][1] = Empty;
    p.X[2][2] = 10;
    p.X[2][3] = 0;
    EXPECT_EQ(Joined(PlanFaults(p)), "");
}

// A count line can hold any text, the wait texts included; the checks must
// not take it for a table or for the end.
TEST(FuzzChecks, TypedWaitTextsAreNoTable) {
    for (const std::string typed : {"press any key", "Sheshim tiimdi      (any key)"}) {
        const std::string text =
            typed + "\r2\r" + ProblemKeys({5, 5}, {5, 5}, {{1, 2}, {3, 4}}) + std::string(10, 'x');
        const auto keys = Keys(text);
        bool seen = false;
        ScriptKeys script(keys);
        script.Observe(
            [](void* c, const ScreenModel& s, std::size_t) {
                std::string at40;
                for (int x = 40; x < 54; ++x) {
                    at40.push_back(static_cast<char>(s.At(x, 1).ch));
                }
                *static_cast<bool*>(c) |= at40 == "press any key " || at40 == "Sheshim tiimdi";
            },
            &seen);
        Console con(script);
        Problem p;
        try {
            RunProgram(p, con);
        } catch (const InputEnded&) {
        }
        EXPECT_TRUE(seen) << typed;
        const CheckedRun run = RunChecked(keys);
        EXPECT_EQ(run.failure, "") << typed;
        EXPECT_TRUE(run.finished) << typed;
    }
}

struct TypedCase {
    std::string_view keys;
    bool complete;
    int na, nb;
    std::vector<int> a, b;
};

// What the keys type in, as the entry shows it to the user.
TEST(FuzzChecks, KeyedProblemFollowsTheEntry) {
    using namespace std::literals;
    const std::vector<TypedCase> cases = {
        {"2\r2\r1\r2\r3\r"sv, false, 2, 2, {1, 2}, {3, 0}},
        {"1\r3\r5\r5\r2\r2\r"sv, false, 5, 5, {2, 2}, {}},
        {"  \r\r+3 9\r002\r"sv, false, 3, 2, {}, {}},
        {"6\r2\r-3\r2\r x\r2\r2\r2\r"sv, false, 2, 2, {}, {}},
        {"2\r2\r12\b\b7\r1234567\r\b\r\x00"
         "5\r\x1b"
         "9\r"sv,
         false,
         2,
         2,
         {7, 123456},
         {5, 9}},
        {"2\r2\r0\r\r9999999\b\b\b\r1\r"sv, false, 2, 2, {0, 0}, {9999, 1}},
        // A count line holds what fits on its row: 41 columns after the
        // first prompt, so the 3 after 40 blanks counts and the 4 after it
        // is cut.
        {"                                        34\r2\r"sv, false, 3, 2, {}, {}},
        // An Enter after 0 is the scan code of a function key, not the end of
        // the line: "34" is no count, and the next line asks again.
        {"3\x00\r4\r2\r"sv, false, 0, 0, {}, {}},
        {"2\r2\r1\r1\r1\r1\r1\r2\r3\r4\r"sv, true, 2, 2, {1, 1}, {1, 1}},
    };
    for (const TypedCase& c : cases) {
        const std::vector<std::uint8_t> keys(c.keys.begin(), c.keys.end());
        const KeyedProblem t = ReadKeyedProblem(keys);
        const std::string name(c.keys);
        EXPECT_EQ(t.complete, c.complete) << name;
        EXPECT_EQ(t.na, c.na) << name;
        EXPECT_EQ(t.nb, c.nb) << name;
        for (std::size_t k = 0; k < c.a.size(); ++k) {
            EXPECT_EQ(t.a[k + 1], c.a[k]) << name << " a" << k + 1;
        }
        for (std::size_t k = 0; k < c.b.size(); ++k) {
            EXPECT_EQ(t.b[k + 1], c.b[k]) << name << " b" << k + 1;
        }
    }
}

} // namespace
