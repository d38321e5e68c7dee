// The practice checks of the fuzz target must catch a wrong screen or state
// at the wait where it shows, and stay quiet on every right one.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "fuzz/practice_checks.h"
#include "practice_flow.h"
#include "support/practice_script.h"
#include "support/problem_fixture.h"
#include "support/run.h"
#include "support/texts.h"

namespace {

// The example of three tables, with three wrong tries at the objective and
// one at the first corner.
std::string ExampleKeys() {
    // Supplies and demands both total 80, so the problem is closed: no fictitious row or column is
    // asked for, and the practice starts at "Tuik esep".
    const std::vector<int> a{50, 20, 10};
    const std::vector<int> b{20, 40, 20};
    const std::vector<std::vector<int>> c{{1, 1, 6}, {5, 8, 8}, {8, 2, 8}};
    PracticeScript script(AnswersOf(MakeProblem(a, b, c)));
    // The cases depend on these mistakes. Three wrong objectives give the rows with "tagi 2 ret"
    // and "tagi 1 ret" and then the wait that explains 260. The wrong corner is put right at the
    // next try. Of the 54 answers, 54 - 2 = 52 are therefore right at once and 1 after a retry,
    // which is the "Upai 52+1/54" looked for below. Changing a mistake here changes those rows.
    script.Wrong(1, Step::Objective, 0, {Typed("1"), Typed("2"), Typed("3")})
        .Wrong(1, Step::Corner, 0, {Picked(2, 2)});
    return ProblemKeys(a, b, c) + script.Keys() + "xx";
}

// Trailing blanks go, so that a case can name the row without padding. On a blank row
// find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is erased and the result
// is empty.
std::string RowFrom20(const ScreenModel& s) {
    std::string row = TextAt(s, 20, 1, ScreenWidth - 19);
    return row.erase(row.find_last_not_of(' ') + 1);
}

using Change = std::function<void(Problem&, ScreenModel&)>;

// Runs the practice with the checks and, at the first wait whose row 1 reads
// `at` from column 20, checks a changed copy of the problem and the screen
// instead. Returns what the checks said there, or nothing when no such wait
// came; otherFaults gets what they said at the waits before.
std::optional<std::string> CheckTampered(const std::string& at, const Change& change,
                                         std::string& otherFaults) {
    const std::string text = ExampleKeys();
    const auto keys = Keys(text);
    // The observer captures nothing, so all it reads or changes reaches it through this context.
    struct Context {
        // The run works on this very object, so at each wait the observer sees the problem as it
        // stands then.
        Problem problem;
        PracticeChecker checker;
        const std::string* at;
        const Change* change;
        // Unset until the wait looked for has come; after that the faults found there, empty when
        // the checks said nothing. The test needs to tell these two apart.
        std::optional<std::string> faults;
        std::string* otherFaults;
    } context{{},           PracticeChecker(keys, FirstPlanRule::RowMinimum),
              &at,          &change,
              std::nullopt, &otherFaults};
    ScriptKeys script(keys);
    script.Observe(
        [](void* c, const ScreenModel& screen, std::size_t) {
            auto& ctx = *static_cast<Context*>(c);
            // Once the changed wait is checked, later ones are skipped: a row may read the same
            // again, and the checker has by then been shown a state that the run never had.
            if (ctx.faults) {
                return;
            }
            std::vector<std::string> faults;
            if (RowFrom20(screen) == *ctx.at) {
                // Copies take the change, so the run itself goes on from its true state.
                Problem p = ctx.problem;
                ScreenModel s = screen;
                (*ctx.change)(p, s);
                faults = ctx.checker.Check(p, s);
                // Set before the loop, which appends through the optional, and so that a wait
                // without faults still counts as reached.
                ctx.faults = "";
                for (const auto& f : faults) {
                    *ctx.faults += f + "; ";
                }
                return;
            }
            // The unchanged waits go through the same checker in their order, up to the changed
            // one.
            for (const auto& f : ctx.checker.Check(ctx.problem, screen)) {
                *ctx.otherFaults += f + "; ";
            }
        },
        &context);
    Console con(script);
    // Keys that run out end the run by this exception. That is no failure here: if the wait never
    // came, the result stays unset and the test reports it.
    try {
        RunPractice(context.problem, con);
    } catch (const InputEnded&) {
    }
    return context.faults;
}

// Writes over what stands there and leaves the rest of the row. "Kate, tagi 1" over "Kate, tagi 2
// ret  F1 = ?" changes the count alone and keeps the question; blanks erase.
void Write(ScreenModel& s, int x, int y, std::string_view text) {
    s.MoveTo(x, y);
    s.WriteText(text);
}

struct TamperCase {
    const char* name;
    // Compared whole, trailing blanks aside, and the first wait that matches is taken.
    std::string at; // row 1 from column 20 at the wait changed
    Change change;
    std::string fault; // part of what the checks must say
};

TEST(PracticeChecks, CatchEveryKindOfWrongState) {
    // Columns count from 20, where the row's text starts: after "Duris  ", seven characters, the
    // question stands at 27, and "(any key)" fills 72 to 80. In the explanation of F1, column 59
    // is the blank before 260, so the 5 written there makes it read "=5260".
    const TamperCase cases[] = {
        {"no Tuik esep before the first question", WaitingRow("Tuik esep"),
         [](Problem&, ScreenModel& s) { Write(s, 20, 1, "         "); }, "'Tuik esep' is due"},
        {"Duris after a wrong answer", "Kate, tagi 2 ret  F1 = ?",
         [](Problem&, ScreenModel& s) { Write(s, 20, 1, "Duris F1 = ?"); }, "row 1 reads"},
        {"Kate before any answer", "X = ?  zhol minimumi adisi",
         [](Problem&, ScreenModel& s) {
             // Nothing has been answered at this wait, so no verdict can stand before the
             // question.
             Write(s, 20, 1, "Kate, tagi 2 ret  X = ?  zhol minimumi adisi");
         },
         "for 'X = ?  zhol minimumi adisi'"},
        {"one try left after the first wrong one", "Kate, tagi 2 ret  F1 = ?",
         [](Problem&, ScreenModel& s) { Write(s, 20, 1, "Kate, tagi 1"); }, "after 3 tries left"},
        {"the value shown before the third wrong try", "Kate, tagi 1 ret  F1 = ?",
         [](Problem&, ScreenModel& s) {
             // Only two wrong tries are behind at this wait; the value is due after the third.
             Write(s, 20, 1, "F1 = 1*10 + 1*40 + 5*10 + 8*10 + 8*10 = 260");
         },
         "before the third wrong try"},
        {"a question out of turn", "Duris  betta[2] = ?",
         [](Problem&, ScreenModel& s) { Write(s, 27, 1, "alfa[2] = ? "); }, "row 1 reads"},
        {"the explanation of another value",
         WaitingRow("F1 = 1*10 + 1*40 + 5*10 + 8*10 + 8*10 = 260"),
         [](Problem&, ScreenModel& s) { Write(s, 59, 1, "5"); }, "where a question is due"},
        {"an explanation whose wait does not say so",
         WaitingRow("F1 = 1*10 + 1*40 + 5*10 + 8*10 + 8*10 = 260"),
         [](Problem&, ScreenModel& s) { Write(s, 72, 1, "         "); }, "without '(any key)'"},
        {"a question that says it waits for any key", "Duris  betta[2] = ?",
         [](Problem&, ScreenModel& s) {
             // The colour in which the practice writes its own "(any key)", so the text looks like
             // a real one and is wrong only by standing beside a question.
             s.SetColour(6);
             Write(s, 72, 1, "(any key)");
         },
         "where a question is due"},
        {"Tuik esep not saying it waits", WaitingRow("Tuik esep"),
         [](Problem&, ScreenModel& s) { Write(s, 72, 1, "         "); }, "'Tuik esep' is due"},
        {"another cell of the first plan named", "Duris  X[1,2] = ?",
         [](Problem&, ScreenModel& s) { Write(s, 20, 1, "Duris  X = (1,1)  X[1,2] = ?"); },
         "names a cell"},
        {"an amount of the first plan not drawn once answered", "Duris  X = ?  zhol minimumi adisi",
         [](Problem&, ScreenModel& s) { Write(s, 22, 7, "  "); }, "cell (1,2) shows ''"},
        {"an amount of the first plan drawn before it is answered", "Duris  X[1,2] = ?",
         [](Problem&, ScreenModel& s) { Write(s, 22, 7, "40"); }, "cell (1,2) shows '40'"},
        {"a first plan that is not the ordinary run's", "Duris  X[1,1] = ?",
         [](Problem& p, ScreenModel&) { p.X[1][1] = 20; }, "first plan is not"},
        {"the alfa column not blank when F1 is asked", "Kate, tagi 2 ret  F1 = ?",
         [](Problem&, ScreenModel& s) { Write(s, 35, 6, "3"); }, "before F1"},
        {"a plan that is not the ordinary run's", "Duris  (1,3) = ?",
         // The plan of the second table while the first one is due.
         [](Problem& p, ScreenModel&) {
             // It meets every supply and demand but costs 230, not 260, so it is wrong for this
             // table only.
             SetPlan(p, {{20, 30, E}, {E, E, 20}, {E, 10, 0}});
         },
         "not that of the ordinary run"},
        {"another objective", "Duris  (1,3) = ?", [](Problem& p, ScreenModel&) { p.F = 259; },
         "F is 259"},
        {"a character outside the table", "Duris  (2,2) = ?",
         [](Problem&, ScreenModel& s) { Write(s, 50, 20, "7"); }, "outside the table"},
        {"a cost overwritten", "Duris  (-) ?",
         [](Problem&, ScreenModel& s) { Write(s, 11, 6, "7"); }, "cost of (1,1)"},
        {"a wrong title", "F2 = ?", [](Problem&, ScreenModel& s) { Write(s, 1, 1, "Tablica N3"); },
         "title"},
        {"an earlier objective line lost", "F2 = ?",
         [](Problem&, ScreenModel& s) { Write(s, 68, 3, "26 "); }, "objective line"},
        {"a text beyond its end", "Duris  betta[2] = ?",
         [](Problem&, ScreenModel& s) { Write(s, 80, 1, "!"); }, "row 1 reads"},
        {"a wrong score", "Upai 52+1/54        Sheshim tiimdi      (any key)",
         [](Problem&, ScreenModel& s) { Write(s, 20, 1, "Upai 53+0/54"); }, "score"},
        {"the run going on from a cell that is no tie", "Duris  (-) ?",
         [](Problem& p, ScreenModel&) {
             // A student may go on from another cell only if it shares the smallest estimate.
             p.PivotRow = 1; // (1,3), of estimate 2 where (3,2) has -3
             p.PivotCol = 3;
         },
         "no tie of the entering cell"},
        {"the leaving cell asked before Theta", "Duris  Theta = ?",
         [](Problem&, ScreenModel& s) { Write(s, 20, 1, "Duris  Shigatin torkoz ?"); },
         "row 1 reads"},
        {"the pause without its verdict", "Duris               press any key",
         [](Problem&, ScreenModel& s) { Write(s, 20, 1, "     "); }, "a pause after"},
    };
    // Each case runs the whole practice anew with its own checker, so no change carries over to
    // the next.
    for (const TamperCase& c : cases) {
        std::string otherFaults;
        const auto faults = CheckTampered(c.at, c.change, otherFaults);
        // ASSERT, because the lines below read the optional. It also catches a case whose row no
        // longer appears in the run.
        ASSERT_TRUE(faults.has_value()) << c.name << ": no wait reads \"" << c.at << "\"";
        // A part is enough: one change may break several checks, and their texts come joined by ";
        // ".
        EXPECT_NE(faults->find(c.fault), std::string::npos) << c.name << ": " << *faults;
        // The other half of the test: the checks stay quiet at the true waits before the change.
        EXPECT_EQ(otherFaults, "") << c.name;
    }
}

} // namespace
