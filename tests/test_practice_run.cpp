// Practice runs on the screen model: the student's answers scripted from the
// values the method computes, with wrong answers where a case puts them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "big_m.h"
#include "practice_flow.h"
#include "practice_view.h"
#include "sense.h"
#include "support/first_plan_rules.h"
#include "support/plain_method.h"
#include "support/practice_mistakes.h"
#include "support/practice_script.h"
#include "support/problem_fixture.h"
#include "support/run.h"
#include "support/screen_places.h"
#include "support/texts.h"
#include "support/wide_potentials.h"

namespace {

// Row 1 from the practice column, trailing blanks removed.
std::string PracticeRow(const ScreenModel& s) {
    // Columns 20 to ScreenWidth, both included, are ScreenWidth - 19 characters. A row that is
    // blank there comes back as an empty string.
    std::string text = TextAt(s, 20, 1, ScreenWidth - 19);
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// One key wait of a practice run: the screen, and the plan and table number
// the problem held.
struct Wait {
    // All three are copies, because the run goes on changing the screen and the problem after the
    // wait.
    ScreenModel screen;
    std::uint32_t table;
    Matrix plan;
};

// The flow works directly on problem, so after the run it holds the final plan, objective and
// table number. finished stays false when the keys ran out first.
struct PracticeRecord {
    std::vector<Wait> waits;
    Problem problem;
    bool finished = false;
};

PracticeRecord Practise(const std::string& keys, Flow flow = RunPractice,
                        FirstPlanRule rule = FirstPlanRule::RowMinimum, bool maximise = false,
                        bool blockedRoutes = false) {
    PracticeRecord record;
    record.problem.Maximise = maximise;
    record.problem.BlockedRoutes = blockedRoutes;
    const auto codes = Keys(keys);
    ScriptKeys script(codes);
    script.Observe(
        [](void* context, const ScreenModel& s, std::size_t) {
            auto& r = *static_cast<PracticeRecord*>(context);
            r.waits.push_back({s, r.problem.TableNo, r.problem.X});
        },
        &record);
    Console con(script);
    try {
        flow(record.problem, con, nullptr, rule);
        record.finished = true;
    } catch (const InputEnded&) {
    }
    return record;
}

// A text the screen shows at the first wait whose row 1 reads `at`.
struct Spot {
    // Compared with the whole trimmed row, verdict included: "F1 = ?" and "Duris  F1 = ?" are
    // different spots.
    std::string at;
    int x, y;
    std::string text;
    int colour; // -1 for blanks, whose colour tells nothing
};

// Characters, not bytes, of UTF-8 text.
int Width(const std::string& text) {
    int n = 0;
    for (const char ch : text) {
        // A UTF-8 continuation byte has 10 as its two top bits and is not counted. The bar "│"
        // takes three bytes and counts as one, so "│       │" gives 9 where size() gives 13.
        n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

struct PracticeCase {
    const char* name;
    TypedProblem problem;
    std::function<void(PracticeScript&)> answers; // the mistakes and choices
    // Row 1 from column 20 at waits in this order, not necessarily one after
    // the other; a row that stays the same over several waits counts once.
    std::vector<std::string> rows;
    std::string score; // empty: worked out from the answers and the two counts below
    std::vector<Spot> spots;
    FirstPlanRule rule = FirstPlanRule::RowMinimum;
    int notAtFirstTry = 0; // of the answers, when score is empty
    int afterRetry = 0;
    TieChooser chooser = {}; // the student's cells where the method offers a tie
    bool maximise = false;   // the numbers are profits
};

const TypedProblem Example{{50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}}};
// Two empty cells of the first table share the smallest estimate, -4.
const TypedProblem Tie{{40, 40, 40}, {90, 10, 20}, {{5, 4, 5}, {3, 7, 3}, {2, 5, 6}}};
// A diagonal first plan: two basic zeros complete it, and it is optimal.
const TypedProblem Diagonal{{10, 20, 30}, {10, 20, 30}, {{1, 9, 9}, {9, 1, 9}, {9, 9, 1}}};
// More demand than supply: a fictitious third supplier, A[3] = 10.
const TypedProblem Open{{10, 20}, {15, 25}, {{3, 1}, {2, 4}}};
// More supply than demand: a fictitious third consumer, B[3] = 5.
const TypedProblem OpenConsumer{{10, 25}, {15, 15}, {{3, 1}, {2, 4}}};
// Under Vogel's rule both rows have the largest penalty, 2: (1,1) is the
// program's first cell, (2,1) ranks equal.
const TypedProblem VogelTie{{10, 10}, {10, 10}, {{1, 3}, {2, 4}}};
// Costs of four digits: the first table's estimates are (1,3) = 7998,
// (2,2) = -12993, (3,1) = -4000 and (3,2) = -14989, the entering cell.
const TypedProblem WideEstimates{
    {70, 80, 30}, {50, 20, 110}, {{2, 5000, 7000}, {8000, 5, 7000}, {6000, 9, 9000}}};

// The example with routes (1,3) and (2,1) blocked. Its first table: F1 =
// 290; betta[1] = 1, betta[2] = 1, alfa[2] = M-1, alfa[3] = 7, betta[3] =
// -M+9; the estimates (1,3) = 2M-9, (2,2) = -M+8, (3,2) = -6, (3,3) = M-8.
// Each field takes six characters, -2M-40, which fit the places.
constexpr int M = BlockedCost;
const TypedProblem Blocked{{50, 20, 10}, {20, 40, 20}, {{1, 1, M}, {M, 8, 8}, {8, 2, 8}}};
// The same with costs of thousands: a potential or an estimate may take
// -2M-40000, eight characters, wider than its place: each is asked on row 1.
const TypedProblem BlockedWide{
    {50, 20, 10}, {20, 40, 20}, {{1000, 1000, M}, {M, 8000, 8000}, {8000, 2000, 8000}}};
// The first plan ships 250000 on a blocked route: F1 = 250000M+8000000, and
// F may take 1650000M+14850000, more than the 13 columns after "F1=".
const TypedProblem BlockedObjective{{750000, 500000, 400000},
                                    {100000, 800000, 650000, 100000},
                                    {{2, 6, 7, 3}, {M, 4, M, 8}, {9, 4, 8, 6}}};

constexpr auto NorthWest = FirstPlanRule::NorthWest;
constexpr auto LeastCost = FirstPlanRule::LeastCost;
constexpr auto Vogel = FirstPlanRule::Vogel;

// Leaves the script as it was built, each answer right at the first try.
const auto AllRight = [](PracticeScript&) {};

// The example's first table: F1 = 260, the potentials betta[1], betta[2],
// alfa[2], betta[3], alfa[3], the estimates of (1,3), (2,2), (3,1), (3,2) and
// the entering cell (3,2), whose cycle is (3,2), (1,2), (1,1), (2,1), (2,3),
// (3,3) with Theta 10 from (2,1). Its first plan by the row minimum is
// X[1,2] = 40, X[1,1] = 10, X[2,1] = 10, X[2,3] = 10, X[3,3] = 10; X[2,1] and
// X[3,3] tie to leave. 54 answers from the first plan on.
const PracticeCase Cases[] = {
    {"all right at the first try",
     Example,
     AllRight,
     {WaitingRow("Tuik esep"),
      "X = ?  zhol minimumi adisi",
      "Duris  X[1,2] = ?",
      "Duris  X = ?  zhol minimumi adisi",
      "Duris  X[1,1] = ?",
      "Duris  F1 = ?",
      "Duris  betta[1] = ?",
      "Duris  betta[2] = ?",
      "Duris  alfa[2] = ?",
      "Duris  betta[3] = ?",
      "Duris  alfa[3] = ?",
      "Duris  (1,3) = ?",
      "Duris  (2,2) = ?",
      "Duris  (3,1) = ?",
      "Duris  (3,2) = ?",
      "Duris  X = ?  T - Sheshim tiimdi",
      "Duris  (-) ?",
      "Duris  (+) ?",
      "Duris  (-) ?",
      "Duris  (+) ?",
      "Duris  (-) ?",
      "Duris  Theta = ?",
      "Duris  Shigatin torkoz ?",
      "Duris               press any key",
      "F2 = ?",
      "Duris  X = ?  T - Sheshim tiimdi",
      "F3 = ?",
      "Duris  X = ?  T - Sheshim tiimdi",
      "Upai 54+0/54        Sheshim tiimdi      (any key)"},
     "Upai 54+0/54",
     {{WaitingRow("Tuik esep"), 20, 1, "Tuik esep", 7},
      {WaitingRow("Tuik esep"), 72, 1, "(any key)", 6},
      {"X = ?  zhol minimumi adisi", 24, 1, "?", 3},
      {"Duris  X = ?  zhol minimumi adisi", 22, 7, "40", 14},
      {"Duris  F1 = ?", 65, 3, "F1=", 10},
      {"Duris  betta[1] = ?", 65, 3, "F1=260", 10},
      {"Duris  betta[1] = ?", 35, 6, "0", 14},
      {"Duris  X = ?  T - Sheshim tiimdi", 26, 7, "(2)", 15},
      {"Duris  (-) ?", 23, 13, "X", 12},
      {"Duris  (-) ?", 22, 12, "(+)", 12},
      {"Duris  (+) ?", 22, 6, "(-)", 12}}},
    {"the objective wrong once",
     Example,
     [](PracticeScript& s) { s.Wrong(1, Step::Objective, 0, {Typed("250")}); },
     {"Duris  F1 = ?", "X[1,1] kobeitindisi zhok, tagi 2 ret  F1 = ?", "Duris  betta[1] = ?"},
     "Upai 53+1/54",
     {{"X[1,1] kobeitindisi zhok, tagi 2 ret  F1 = ?", 65, 3, "F1=   ", 10}}},
    {"the objective wrong three times",
     Example,
     [](PracticeScript& s) {
         // The right value is 260. The second try has only its sign wrong, and the third holds the
         // digits 260 behind a leading zero but is worth 260000, so the typed value has to be
         // compared as a number.
         s.Wrong(1, Step::Objective, 0, {Typed("250"), Typed("-260"), Typed("0260000")});
     },
     {"Duris  F1 = ?", "X[1,1] kobeitindisi zhok, tagi 2 ret  F1 = ?", "Kate, tagi 1 ret  F1 = ?",
      WaitingRow("F1 = 1*10 + 1*40 + 5*10 + 8*10 + 8*10 = 260"), "betta[1] = ?"},
     "Upai 53+0/54",
     {{WaitingRow("F1 = 1*10 + 1*40 + 5*10 + 8*10 + 8*10 = 260"), 65, 3, "F1=", 10},
      {WaitingRow("F1 = 1*10 + 1*40 + 5*10 + 8*10 + 8*10 = 260"), 72, 1, "(any key)", 6},
      {WaitingRow("F1 = 1*10 + 1*40 + 5*10 + 8*10 + 8*10 = 260"), 68, 3, "260", 13}}},
    {"a later objective wrong three times: F from the step before",
     Example,
     [](PracticeScript& s) {
         // From table 2 on the explanation uses the step before: F1 = 260, Theta = 10 and the
         // entering estimate -3 give 230.
         s.Wrong(2, Step::Objective, 0, {Typed("0"), Typed("1"), Typed("2")});
     },
     {"F2 = ?", "Kate, tagi 2 ret  F2 = ?", WaitingRow("F2 = 260 + 10 * (-3) = 230"),
      "betta[1] = ?"},
     "Upai 53+0/54",
     {{WaitingRow("F2 = 260 + 10 * (-3) = 230"), 68, 4, "230", 13}}},
    {"a potential wrong twice, then right",
     Example,
     [](PracticeScript& s) {
         // Potentials count from 0 in the order they are asked: betta[1], betta[2], alfa[2]. The
         // right value is C[2,1] - betta[1] = 5 - 1 = 4, so -4 fails by its sign alone and the
         // third try scores after a retry.
         s.Wrong(1, Step::Potential, 2, {Typed("3"), Typed("-4")});
     },
     {"Duris  alfa[2] = ?", "Kate, tagi 2 ret  alfa[2] = ?", "Duris  betta[3] = ?"},
     "Upai 53+1/54",
     {}},
    {"a potential wrong three times",
     Example,
     [](PracticeScript& s) {
         // The order of the potentials follows the plan. After the first shift (2,1) is no longer
         // basic and (3,2) is, so number 2 is now alfa[3] and not alfa[2] as in table 1.
         s.Wrong(2, Step::Potential, 2, {Typed("0"), Typed("2"), Typed("3")});
     },
     {"F2 = ?", "Kate, tagi 2 ret  alfa[3] = ?",
      WaitingRow("alfa[3] = C[3,2] - betta[2] = 2 - 1 = 1"), "betta[3] = ?"},
     "Upai 53+0/54",
     {{WaitingRow("alfa[3] = C[3,2] - betta[2] = 2 - 1 = 1"), 35, 12, "1", 13},
      {WaitingRow("alfa[3] = C[3,2] - betta[2] = 2 - 1 = 1"), 38, 12, "│", 1}}},
    {"an estimate wrong three times",
     Example,
     [](PracticeScript& s) {
         // The first empty cell of table 2 is (1,3), with betta[3] = 8 - 1 = 7 there, so its
         // estimate is 6 - 0 - 7 = -1.
         s.Wrong(2, Step::Estimate, 0, {Typed("1"), Typed("-2"), Typed("0")});
     },
     {"F2 = ?", "Duris  (1,3) = ?", "Tanbasi kate, tagi 2 ret  (1,3) = ?",
      "alfa[1], betta[3] kerek, tagi 1 ret  (1,3) = ?", WaitingRow("(1,3): 6 - 0 - 7 = -1"),
      "(2,1) = ?"},
     "Upai 53+0/54",
     {{WaitingRow("(1,3): 6 - 0 - 7 = -1"), 26, 7, "(-1)", 13}}},
    {"the entering cell: another cell, then the plan called optimal, then right",
     Example,
     [](PracticeScript& s) {
         // (2,2) has the estimate 3, and the claim fails because (3,2) still has -3. The third try
         // is right, so the answer counts after the plus sign of the score.
         s.Wrong(1, Step::Entering, 0, {Picked(2, 2), Claimed()});
     },
     {"Duris  X = ?  T - Sheshim tiimdi", "(2,2) = 3 >= 0, tagi 2 ret  X = ?  T - Sheshim tiimdi",
      "min d = -3 < 0, tagi 1 ret  X = ?  T - Sheshim tiimdi", "Duris  (-) ?"},
     "Upai 53+1/54",
     {{"(2,2) = 3 >= 0, tagi 2 ret  X = ?  T - Sheshim tiimdi", 18, 10, "(3)", 15}}},
    {"the entering cell not found in three tries",
     Example,
     [](PracticeScript& s) {
         // The claim uses up a try just like a wrong cell. (1,3) and (3,1) have the estimates 2
         // and 3, so after them the screen names (3,2) itself and the run goes on from there.
         s.Wrong(1, Step::Entering, 0, {Claimed(), Picked(1, 3), Picked(3, 1)});
     },
     {"Duris  X = ?  T - Sheshim tiimdi", "min d = -3 < 0, tagi 2 ret  X = ?  T - Sheshim tiimdi",
      "(1,3) = 2 >= 0, tagi 1 ret  X = ?  T - Sheshim tiimdi", WaitingRow("X = (3,2): min d = -3"),
      "(-) ?"},
     "Upai 53+0/54",
     {{WaitingRow("X = (3,2): min d = -3"), 23, 13, "X", 13},
      {WaitingRow("X = (3,2): min d = -3"), 10, 13, "(3)", 6}}},
    {"a corner wrong three times",
     Example,
     [](PracticeScript& s) {
         // Corner 1 is the second one asked, (1,1), after (1,2). The tries are an empty cell off
         // the cycle, the entering cell itself and another empty cell.
         s.Wrong(1, Step::Corner, 1, {Picked(2, 2), Picked(3, 2), Picked(1, 3)});
     },
     {"Duris  (-) ?", "Duris  (+) ?", "(2,2) bos torkoz, tagi 2 ret  (+) ?",
      WaitingRow("(+) = (1,1)"), "(-) ?"},
     "Upai 53+0/54",
     {{WaitingRow("(+) = (1,1)"), 14, 6, "(+)", 13},
      {WaitingRow("(+) = (1,1)"), 22, 6, "(-)", 12}}},
    // An estimate of -10000 or below stands without parentheses within its
    // cell: typed right in brown, given in light magenta, under the cursor
    // in white, the X of the entering cell right after its last digit, and
    // the bar beside it never covered.
    {"five-digit estimates typed, given and picked within their cells",
     WideEstimates,
     [](PracticeScript& s) {
         s.Wrong(1, Step::Estimate, 3, {Typed("-1498"), Typed("14989"), Typed("-14988")});
         s.Wrong(1, Step::Entering, 0, {Picked(2, 2)});
     },
     {"Duris  (3,1) = ?", "Tanbasi kate, tagi 1 ret  (3,2) = ?",
      WaitingRow("(3,2): 9 - 9998 - 5000 = -14989"),
      "(2,2) = -12993 > min d, tagi 2 ret  X = ?  T - Sheshim tiimdi", "Duris  (-) ?"},
     "",
     {{"Duris  (3,1) = ?", 18, 10, "-12993 │", 6},
      {WaitingRow("(3,2): 9 - 9998 - 5000 = -14989"), 18, 13, "-14989 │", 13},
      {WaitingRow("(3,2): 9 - 9998 - 5000 = -14989"), 10, 13, "(-4000)│", 6},
      {"(2,2) = -12993 > min d, tagi 2 ret  X = ?  T - Sheshim tiimdi", 18, 10, "-12993 │", 15},
      {"Duris  (-) ?", 18, 10, "-12993 │", 6},
      {"Duris  (-) ?", 18, 13, "-14989X│", 13},
      {"Duris  (-) ?", 24, 13, "X│", 12},
      {"Duris  (-) ?", 25, 13, "│", 1}},
     FirstPlanRule::RowMinimum,
     2,
     1},
    {"the corners the other way round",
     Example,
     [](PracticeScript& s) { s.AgainstTheCycle(1).AgainstTheCycle(2); },
     {"Duris  X = ?  T - Sheshim tiimdi", "Duris  (-) ?", "Duris  (+) ?", "Duris  Theta = ?"},
     "Upai 54+0/54",
     {{"Duris  (+) ?", 30, 12, "(-)", 12}}},
    {"Theta wrong three times, then the shift",
     Example,
     [](PracticeScript& s) {
         // The cells that lose are (1,2) with 40, (2,1) with 10 and (3,3) with 10, so Theta is 10.
         // The first try is the amount of a losing cell that is not the smallest, the second only
         // has the wrong sign.
         s.Wrong(1, Step::Theta, 0, {Typed("40"), Typed("-10"), Typed("1")});
     },
     {"Duris  Theta = ?", "Theta en kishi man, tagi 2 ret  Theta = ?",
      WaitingRow("Theta = X[2,1] = 10"), "Shigatin torkoz ?", "Duris               press any key",
      "F2 = ?"},
     "Upai 53+0/54",
     {{"Theta en kishi man, tagi 2 ret  Theta = ?", 60, 1, "?", 3},
      {"Theta en kishi man, tagi 2 ret  Theta = ?", 20, 1, "Theta en kishi man", 4}}},
    {"a wrong optimal claim, the optimal plan named at the second try",
     Example,
     [](PracticeScript& s) {
         // Table 2 is not optimal yet: the estimate of (1,3) is -1.
         s.Wrong(2, Step::Entering, 0, {Claimed()});
         // Table 3 is optimal, its estimates being 2, 5, 6 and 1, the last at (3,3). Here the
         // right answer is the claim and picking a cell is the mistake. With the wrong claim
         // before, two answers come right after a retry: 52+2/54.
         s.Wrong(3, Step::Entering, 0, {Picked(3, 3)});
     },
     {"F2 = ?", "min d = -1 < 0, tagi 2 ret  X = ?  T - Sheshim tiimdi", "Duris  (-) ?", "F3 = ?",
      "min d >= 0: T, tagi 2 ret  X = ?  T - Sheshim tiimdi",
      "Upai 52+2/54        Sheshim tiimdi      (any key)"},
     "Upai 52+2/54",
     {}},
    {"the optimal plan not recognised",
     Example,
     [](PracticeScript& s) {
         // The empty cells picked have the estimates 2, 5 and 6. After the third the screen states
         // that the plan is optimal, and the run goes to the score without a point for this
         // answer.
         s.Wrong(3, Step::Entering, 0, {Picked(2, 1), Picked(2, 2), Picked(3, 1)});
     },
     {"F3 = ?", "min d >= 0: T, tagi 2 ret  X = ?  T - Sheshim tiimdi",
      "min d >= 0: T, tagi 1 ret  X = ?  T - Sheshim tiimdi", WaitingRow("T - Sheshim tiimdi"),
      "Upai 53+0/54        Sheshim tiimdi      (any key)"},
     "Upai 53+0/54",
     {}},
    {"a tie of the smallest estimate: the run goes on from the student's cell",
     Tie,
     AllRight,
     {"Duris  X = ?  T - Sheshim tiimdi", "Duris  (-) ?", "Duris  (+) ?"},
     "",
     {{"Duris  (-) ?", 31, 10, "X", 12}},
     FirstPlanRule::RowMinimum,
     0,
     0,
     Choose(1, TiePlace::EnteringCell, 2, 3)},
    {"a tie of leaving cells: the student's leaves, the program's stays a basic zero",
     Example,
     AllRight,
     {"Duris  Theta = ?", "Duris  Shigatin torkoz ?", "Duris               press any key",
      "F2 = ?"},
     "",
     {{"F2 = ?", 15, 10, "0", -1}, {"F2 = ?", 26, 13, "       ", -1}},
     FirstPlanRule::RowMinimum,
     0,
     0,
     Choose(1, TiePlace::LeavingCell, 3, 3)},
    {"a degenerate plan: the basic zeros stand before the first question",
     Diagonal,
     AllRight,
     {"Duris  F1 = ?", "Duris  betta[1] = ?", "Duris  X = ?  T - Sheshim tiimdi",
      "Upai 17+0/17        Sheshim tiimdi      (any key)"},
     "Upai 17+0/17",
     {{"Duris  F1 = ?", 15, 10, "0", 7}, {"Duris  F1 = ?", 15, 13, "0", 7}}},
    {"an open problem: the fictitious supplier is worked like the others",
     Open,
     AllRight,
     {"A[3] = ?", "Duris  X = ?  zhol minimumi adisi", "Duris  F1 = ?"},
     "",
     {{"A[3] = ?", 1, 13, "│       │", 1}, {"Duris  X = ?  zhol minimumi adisi", 6, 13, "10", 14}}},
    {"the fictitious consumer's amount wrong twice, then right",
     OpenConsumer,
     [](PracticeScript& s) {
         // Supplies of 10 + 25 = 35 against demands of 15 + 15 = 30 leave 5 for the third
         // consumer. The third try is right, so the explanation must not appear.
         s.Wrong(1, Step::Fictitious, 0, {Typed("4"), Typed("15")});
     },
     {"B[3] = ?", "Kate, tagi 2 ret  B[3] = ?", "Kate, tagi 1 ret  B[3] = ?",
      "Duris  X = ?  zhol minimumi adisi"},
     "",
     {{"Kate, tagi 1 ret  B[3] = ?", 26, 4, "       ", -1},
      {"Duris  X = ?  zhol minimumi adisi", 31, 4, "5", 14}},
     FirstPlanRule::RowMinimum,
     1,
     1},
    {"the fictitious consumer's amount by the help key",
     OpenConsumer,
     [](PracticeScript& s) { s.Wrong(1, Step::Fictitious, 0, {Helped()}); },
     {"B[3] = ?", WaitingRow("Komek  B[3] = SumA - SumB = 35 - 30 = 5"),
      "X = ?  zhol minimumi adisi"},
     "",
     {{WaitingRow("Komek  B[3] = SumA - SumB = 35 - 30 = 5"), 31, 4, "5", 13}},
     FirstPlanRule::RowMinimum,
     1},
    {"the fictitious supplier's amount wrong three times",
     Open,
     [](PracticeScript& s) {
         // The amount is 40 - 30 = 10; the last wrong try is the total supply instead of the
         // difference.
         s.Wrong(1, Step::Fictitious, 0, {Typed("1"), Typed("2"), Typed("30")});
     },
     {"Kate, tagi 1 ret  A[3] = ?", WaitingRow("A[3] = SumB - SumA = 40 - 30 = 10"),
      "X = ?  zhol minimumi adisi"},
     "",
     {{WaitingRow("A[3] = SumB - SumA = 40 - 30 = 10"), 6, 13, "10", 13}},
     FirstPlanRule::RowMinimum,
     1},
    {"the row minimum: an equal cell taken, a wrong cell, a wrong amount, the help key",
     Example,
     [](PracticeScript& s) {
         // The chooser starts with (1,1), which takes 20 and leaves 30 in row 1, so the next cell
         // is (1,2). (2,2) lies in a row whose turn has not come and (1,3) costs 6 against 1. The
         // amount asked third is X[2,2] = min(20, 10) = 10, where 20 is what the row has left and
         // not the column.
         s.Wrong(1, Step::PlanCell, 1, {Picked(2, 2), Picked(1, 3)})
             .Wrong(1, Step::PlanAmount, 2, {Typed("20")})
             .Wrong(1, Step::PlanCell, 3, {Helped()});
     },
     {WaitingRow("Tuik esep"), "X = ?  zhol minimumi adisi", "Duris  X[1,1] = ?",
      "Duris  X = ?  zhol minimumi adisi", "Kate, tagi 2 ret  X = ?  zhol minimumi adisi",
      "Kate, tagi 1 ret  X = ?  zhol minimumi adisi", "Duris  X[1,2] = ?",
      "Duris  X = ?  zhol minimumi adisi", "Duris  X[2,2] = ?",
      "X[2,2] = min(20, 10), tagi 2 ret  X[2,2] = ?", "Duris  X = ?  zhol minimumi adisi",
      WaitingRow("Komek  X = (2,3): zhol minimumi"), "X[2,3] = ?",
      "Duris  X = ?  zhol minimumi adisi", "Duris  X[3,3] = ?", "Duris  F1 = ?"},
     "",
     {{"Duris  X[1,1] = ?", 10, 7, "       ", -1},
      {"Duris  X[1,2] = ?", 14, 7, "20", 14},
      {"X[2,2] = min(20, 10), tagi 2 ret  X[2,2] = ?", 18, 10, "       ", -1},
      {WaitingRow("Komek  X = (2,3): zhol minimumi"), 26, 10, "       ", -1},
      {"Duris  X[3,3] = ?", 30, 10, "10", 14}},
     FirstPlanRule::RowMinimum,
     3,
     2,
     ChooseInPlan(0, 1, 1)},
    {"the north-west corner: no other cell counts, three wrong cells, the amount by help",
     Example,
     [](PracticeScript& s) {
         // Only (1,1) is right at the start, so three cells use up the tries and the screen names
         // it. The second amount then goes to the help key: row 1 has 50 - 20 = 30 left and column
         // 2 needs 40. Neither answer was given by the student, hence 2 not at the first try and
         // none after a retry.
         s.Wrong(1, Step::PlanCell, 0, {Picked(1, 2), Picked(2, 1), Picked(3, 3)})
             .Wrong(1, Step::PlanAmount, 1, {Helped()});
     },
     {"X = ?  soltustik-batis burish adisi",
      "Kate, tagi 2 ret  X = ?  soltustik-batis burish adisi",
      "Kate, tagi 1 ret  X = ?  soltustik-batis burish adisi",
      WaitingRow("X = (1,1): soltustik-batis burish"), "X[1,1] = ?",
      "Duris  X = ?  soltustik-batis burish adisi", "Duris  X[1,2] = ?",
      WaitingRow("Komek  X[1,2] = min(30, 40) = 30"), "X = ?  soltustik-batis burish adisi",
      "Duris  F1 = ?"},
     "",
     {{WaitingRow("X = (1,1): soltustik-batis burish"), 10, 7, "       ", -1},
      {WaitingRow("Komek  X[1,2] = min(30, 40) = 30"), 14, 7, "20", 14},
      {WaitingRow("Komek  X[1,2] = min(30, 40) = 30"), 22, 7, "30", 13}},
     NorthWest,
     2},
    {"the least cost: an equal cell taken, the help key, a wrong cell, a wrong amount",
     Example,
     [](PracticeScript& s) {
         // With (1,2) taken first for 40, (1,1) follows for 10 and (2,1), of cost 5, is next; the
         // wrong pick (2,3) costs 8. When (2,3) is due, row 2 has 20 - 10 = 10 left, while the 20
         // typed is what column 3 still needs.
         s.Wrong(1, Step::PlanCell, 1, {Helped()})
             .Wrong(1, Step::PlanCell, 2, {Picked(2, 3)})
             .Wrong(1, Step::PlanAmount, 3, {Typed("20")});
     },
     {"X = ?  en kishi kun adisi", "Duris  X[1,2] = ?", "Duris  X = ?  en kishi kun adisi",
      WaitingRow("Komek  X = (1,1): en kishi kun"), "X[1,1] = ?",
      "Duris  X = ?  en kishi kun adisi", "Kate, tagi 2 ret  X = ?  en kishi kun adisi",
      "Duris  X[2,1] = ?", "Duris  X = ?  en kishi kun adisi", "Duris  X[2,3] = ?",
      "X[2,3] = min(10, 20), tagi 2 ret  X[2,3] = ?", "Duris  F1 = ?"},
     "",
     {},
     LeastCost,
     3,
     2,
     ChooseInPlan(0, 1, 2)},
    {"Vogel's rule: the penalties shown and wiped, a wrong cell, a wrong amount, the help key",
     Example,
     [](PracticeScript& s) {
         // (1,1) has the lowest cost but not the largest penalty: row 3 has 8 - 2 = 6, so its
         // cheapest cell (3,2) comes first and takes 10. That leaves 30 in column 2, which makes
         // the 40 typed for X[1,2], the full demand, wrong.
         s.Wrong(1, Step::PlanCell, 0, {Picked(1, 1)})
             .Wrong(1, Step::PlanAmount, 1, {Typed("40")})
             .Wrong(1, Step::PlanCell, 2, {Helped()});
     },
     {"X = ?  Fogel adisi", "Kate, tagi 2 ret  X = ?  Fogel adisi", "Duris  X[3,2] = ?",
      "Duris  X = ?  Fogel adisi", "Duris  X[1,2] = ?",
      "X[1,2] = min(50, 30), tagi 2 ret  X[1,2] = ?", "Duris  X = ?  Fogel adisi",
      WaitingRow("Komek  X = (1,1): en ulken aiirma"), "X[1,1] = ?", "Duris  X = ?  Fogel adisi",
      "Duris  X[2,3] = ?", "Duris  F1 = ?"},
     "",
     // Row penalties 0, 3, 6 and column penalties 4, 1, 2 first; then row 3
     // is done and column 2 has 7.
     {{"X = ?  Fogel adisi", 34, 6, " 0  ", 13},
      {"X = ?  Fogel adisi", 34, 9, " 3  ", 13},
      {"X = ?  Fogel adisi", 35, 12, "6", 13},
      {"X = ?  Fogel adisi", 11, 15, "4     ", 13},
      {"X = ?  Fogel adisi", 19, 15, "1     ", 13},
      {"X = ?  Fogel adisi", 27, 15, "2     ", 13},
      {"Duris  X = ?  Fogel adisi", 34, 12, "    ", -1},
      {"Duris  X = ?  Fogel adisi", 19, 15, "7", 13},
      {"Duris  F1 = ?", 34, 6, "    ", -1},
      {"Duris  F1 = ?", 34, 9, "    ", -1},
      {"Duris  F1 = ?", 11, 15, "      │       │      ", -1}},
     Vogel,
     3,
     2},
    {"Vogel's rule: a cheapest cell of another line of the largest penalty, taken",
     VogelTie,
     AllRight,
     {"X = ?  Fogel adisi", "Duris  X[2,1] = ?", "Duris  X = ?  Fogel adisi", "Duris  X[1,2] = ?"},
     "",
     {{"Duris  X[2,1] = ?", 27, 6, "2", 13}, {"Duris  X[2,1] = ?", 27, 9, "2", 13}},
     Vogel,
     0,
     0,
     ChooseInPlan(0, 2, 1)},
    {"the help key at every kind of question",
     Example,
     [](PracticeScript& s) {
         // Nine answers go to the help key, one of each kind, which leaves 54 - 9 = 45 at the
         // first try. Theta gets a wrong try before the help: that must not count as an answer
         // right after a retry, so the middle figure stays 0.
         s.Wrong(1, Step::PlanCell, 0, {Helped()})
             .Wrong(1, Step::PlanAmount, 0, {Helped()})
             .Wrong(1, Step::Objective, 0, {Helped()})
             .Wrong(1, Step::Potential, 0, {Helped()})
             .Wrong(1, Step::Estimate, 0, {Helped()})
             .Wrong(1, Step::Entering, 0, {Helped()})
             .Wrong(1, Step::Corner, 0, {Helped()})
             .Wrong(1, Step::Theta, 0, {Typed("1"), Helped()})
             .Wrong(1, Step::Leaving, 0, {Helped()});
     },
     {"X = ?  zhol minimumi adisi",
      WaitingRow("Komek  X = (1,2): zhol minimumi"),
      "X[1,2] = ?",
      WaitingRow("Komek  X[1,2] = min(50, 40) = 40"),
      "X = ?  zhol minimumi adisi",
      "Duris  F1 = ?",
      WaitingRow("Komek  F1 = 1*10 + 1*40 + 5*10 + 8*10 + 8*10 = 260"),
      "betta[1] = ?",
      WaitingRow("Komek  betta[1] = C[1,1] - alfa[1] = 1 - 0 = 1"),
      "betta[2] = ?",
      "Duris  (1,3) = ?",
      WaitingRow("Komek  (1,3): 6 - 0 - 4 = 2"),
      "(2,2) = ?",
      "Duris  X = ?  T - Sheshim tiimdi",
      WaitingRow("Komek  X = (3,2): min d = -3"),
      "(-) ?",
      WaitingRow("Komek  (-) = (1,2)"),
      "(+) ?",
      "Duris  Theta = ?",
      "Kate, tagi 2 ret  Theta = ?",
      WaitingRow("Komek  Theta = X[2,1] = 10"),
      "Shigatin torkoz ?",
      WaitingRow("Komek  X[2,1], X[3,3] = 10: X[2,1] shigadi"),
      "                    press any key",
      "F2 = ?"},
     "Upai 45+0/54",
     {{WaitingRow("Komek  X[1,2] = min(50, 40) = 40"), 22, 7, "40", 13},
      {WaitingRow("Komek  (-) = (1,2)"), 22, 6, "(-)", 13}}},
};

const PracticeCase BlockedCases[] = {
    {"expressions with M at their places, right and wrong",
     Blocked,
     [](PracticeScript& s) {
         s.Wrong(1, Step::Potential, 2, {Typed("1M-1")});
         s.Wrong(1, Step::Estimate, 0, {Typed("2M-8"), Typed("2M-09"), Typed("-9")});
     },
     {"Duris  alfa[2] = ?", "Kate, tagi 2 ret  alfa[2] = ?", "Duris  alfa[3] = ?",
      "Duris  (1,3) = ?", "Kate, tagi 2 ret  (1,3) = ?", "Kate, tagi 1 ret  (1,3) = ?",
      WaitingRow("(1,3): M - 0 - (-M+9) = 2M-9"), "(2,2) = ?"},
     "",
     // The answer erased from its place after a wrong try; the values drawn
     // where the program draws them, the one not found in its colour.
     {{"Kate, tagi 2 ret  alfa[2] = ?", 35, 9, "   │", -1},
      {"Kate, tagi 1 ret  (1,3) = ?", 26, 7, "      ", -1},
      {"Duris  alfa[3] = ?", 35, 9, "M-1", 14},
      {WaitingRow("(1,3): M - 0 - (-M+9) = 2M-9"), 26, 7, "(2M-9)", 13}},
     FirstPlanRule::RowMinimum,
     2,
     1},
    {"values with M wider than their places asked on row 1",
     BlockedWide,
     [](PracticeScript& s) { s.Wrong(1, Step::Estimate, 0, {Typed("2M-9001")}); },
     {"Duris  alfa[2] = ?", "Duris  alfa[2] = M-1000", "Duris  alfa[3] = ?", "Duris  (1,3) = ?",
      "Duris  (1,3) = 2M-9001", "Kate, tagi 2 ret  (1,3) = ?", "Kate, tagi 2 ret  (1,3) = 2M-9000",
      "Duris  (2,2) = ?"},
     "",
     // Each value then drawn at its place as the program draws it: an
     // estimate of seven characters without its parentheses.
     {{"Duris  alfa[3] = ?", 35, 9, "M-1000", 14}, {"Duris  (2,2) = ?", 26, 7, "2M-9000", 6}},
     FirstPlanRule::RowMinimum,
     1,
     1},
    {"an F with M asked on row 1",
     BlockedObjective,
     [](PracticeScript& s) { s.Wrong(1, Step::Objective, 0, {Typed("250000M+800000")}); },
     {"Duris  F1 = ?", "Duris  F1 = 250000M+800000", "Kate, tagi 2 ret  F1 = ?",
      "Kate, tagi 2 ret  F1 = 250000M+8000000", "Duris  betta[1] = ?"},
     "",
     // The line of F shows its M term and the constant's sign where the
     // whole does not fit before column 80.
     {{"Duris  betta[1] = ?", 65, 3, "F1=250000M+ ", 10}},
     FirstPlanRule::RowMinimum,
     1,
     1},
};

// The example's numbers as profits: table 1 has one estimate above 0, (1,1)
// of 3, and table 2 is optimal.
const PracticeCase MaximumCases[] = {
    {"the largest profit: the entering cell's mistakes named in its sense",
     Example,
     [](PracticeScript& s) {
         s.Wrong(1, Step::Entering, 0, {Claimed(), Picked(2, 3)});
         s.Wrong(2, Step::Entering, 0, {Picked(2, 1)});
     },
     {"max d = 3 > 0, tagi 2 ret  X = ?  T - Sheshim tiimdi",
      "(2,3) = -5 <= 0, tagi 1 ret  X = ?  T - Sheshim tiimdi", "Duris  (-) ?", "F2 = ?",
      "max d <= 0: T, tagi 2 ret  X = ?  T - Sheshim tiimdi"},
     "",
     {},
     FirstPlanRule::RowMaximum,
     2,
     2,
     {},
     true},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name of a failing
// case in place of the bytes of the struct.
void PrintTo(const PracticeCase& c, std::ostream* os) {
    *os << c.name;
}

// The keys of the entry, and of the key that an open problem's message asks
// for.
std::string EntryKeys(const TypedProblem& t) {
    // A closed problem shows no such message, so an extra key there would be taken by the practice
    // itself and shift the whole script.
    return t.Keys() + (t.TotalSupply() != t.TotalDemand() ? "x" : "");
}

class PracticeRun : public testing::TestWithParam<PracticeCase> {};

TEST_P(PracticeRun, RowOneAndTheTableAtTheWaits) {
    const PracticeCase& c = GetParam();
    Problem entered = EnteredProblem(c.problem);
    entered.Maximise = c.maximise;
    PracticeScript script(AnswersOf(entered, c.rule, c.chooser));
    c.answers(script);
    bool blocked = false;
    for (const auto& row : c.problem.costs) {
        blocked = blocked || std::find(row.begin(), row.end(), BlockedCost) != row.end();
    }
    const PracticeRecord run = Practise(EntryKeys(c.problem) + script.Keys() + "yyy", RunPractice,
                                        c.rule, c.maximise, blocked);
    ASSERT_TRUE(run.finished) << "the keys ran out";

    std::vector<std::string> rows;
    bool tables = false; // the counts are behind
    for (const Wait& w : run.waits) {
        const std::string row = PracticeRow(w.screen);
        if (rows.empty() || rows.back() != row) {
            rows.push_back(row);
        }
        // The practice's own waits start at the balancing.
        tables = tables || row == "Tuik esep" || row.starts_with("A[") || row.starts_with("B[");
        if (tables) {
            EXPECT_EQ(WrittenOutsideThePlaces(run.problem, w.screen), std::vector<std::string>{})
                << ScreenText(w.screen);
        }
    }
    std::size_t next = 0;
    for (const std::string& row : rows) {
        if (next < c.rows.size() && row == c.rows[next]) {
            ++next;
        }
    }
    std::string seen;
    for (const std::string& row : rows) {
        seen += "  " + row + "\n";
    }
    EXPECT_EQ(next, c.rows.size()) << "row 1 never read \"" << c.rows[next] << "\"; it read\n"
                                   << seen;

    const ScreenModel& last = run.waits.back().screen;
    const auto all = static_cast<int>(script.Answers());
    const std::string score = c.score.empty()
                                  ? "Upai " + std::to_string(all - c.notAtFirstTry) + "+" +
                                        std::to_string(c.afterRetry) + "/" + std::to_string(all)
                                  : c.score;
    EXPECT_EQ(TextAt(last, 20, 1, static_cast<int>(score.size()) + 1), score + " ");
    EXPECT_EQ(TextAt(last, 40, 1, 14), "Sheshim tiimdi");

    for (const Spot& spot : c.spots) {
        const Wait* at = nullptr;
        for (const Wait& w : run.waits) {
            if (PracticeRow(w.screen) == spot.at) {
                at = &w;
                break;
            }
        }
        ASSERT_NE(at, nullptr) << "no wait with row 1 \"" << spot.at << "\"";
        EXPECT_EQ(TextAt(at->screen, spot.x, spot.y, Width(spot.text)), spot.text)
            << "at (" << spot.x << "," << spot.y << ") when row 1 reads \"" << spot.at << "\"\n"
            << ScreenText(at->screen);
        if (spot.colour >= 0) {
            EXPECT_EQ(static_cast<int>(at->screen.At(spot.x, spot.y).colour), spot.colour)
                << "at (" << spot.x << "," << spot.y << ") when row 1 reads \"" << spot.at << "\"";
        }
    }
}

// A case's name as a test's: its words joined by "_".
std::string CaseName(const testing::TestParamInfo<PracticeCase>& param) {
    std::string name;
    for (const char ch : std::string(param.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            name += ch;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PracticeRun, testing::ValuesIn(Cases), CaseName);
INSTANTIATE_TEST_SUITE_P(Blocked, PracticeRun, testing::ValuesIn(BlockedCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Maximum, PracticeRun, testing::ValuesIn(MaximumCases), CaseName);

// Past table 23 the objective lines move up a row each table, and F of the
// table is typed on row 25 after its label.
TEST(PracticeRun, TheObjectiveOfATablePastTheLastRowIsTypedOnRow25) {
    Problem p = MakeProblem({1, 1}, {1, 1}, {{1, 0}, {0, 1}});
    SetPlan(p, {{1, E}, {0, 1}});
    // The table number and the recent objectives are set by hand, so table 30 is reached without
    // playing the 29 before it.
    p.TableNo = 30;
    for (std::uint32_t table = 8; table <= 30; ++table) {
        // The slots are used in turn by table number, so tables 8 to 30 leave the values 1008 to
        // 1030 for the lines that are on the screen.
        p.RecentF[table % VisibleObjectiveLines] = 1000 + table;
    }
    // Not the cost of the plan, which is 1*1 + 0*0 + 1*1 = 2. The typed 1030 is accepted because
    // it agrees with F.
    p.F = 1030;
    ScriptedConsole sc("1030\r");
    std::vector<ScreenModel> waits;
    RecordWaits(sc.script, waits);
    PracticeView view(sc.con);
    // The view is called directly, without the flow around it, so the waits recorded are those of
    // this one question.
    view.ObjectiveFound(p);
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(TextAt(waits[0], 65, 25, 16), "F30=            ");
    // The label "F30=" fills columns 65 to 68 and the answer starts right behind it.
    EXPECT_EQ(waits[0].CursorColumn(), 69);
    EXPECT_EQ(waits[0].CursorRow(), 25);
    for (int row = 3; row <= 24; ++row) {
        // Row 3 holds F8=1008 and row 24 holds F29=1029. The padding to 16 characters covers
        // columns 65 to 80 and shows that nothing is left over from a line that stood there
        // before.
        const std::string line = "F" + std::to_string(row + 5) + "=" + std::to_string(row + 1005);
        EXPECT_EQ(TextAt(waits[0], 65, row, 16), line + std::string(16 - line.size(), ' '))
            << "row " << row;
    }
    EXPECT_EQ(TextAt(sc.con.screen, 65, 25, 16), "F30=1030        ");
    EXPECT_EQ(view.Result().atFirstTry, 1u);
}

// The plan of each table, from the first wait that shows it: in the
// ordinary run the wait after the table, in the practice the question for F.
std::vector<Matrix> TablePlans(const PracticeRecord& run, bool practice) {
    std::vector<Matrix> plans;
    for (const Wait& w : run.waits) {
        const std::string question = "F" + std::to_string(w.table) + " = ?";
        const bool shows = practice ? PracticeRow(w.screen).ends_with(question)
                                    : TextAt(w.screen, 40, 1, 13) == "press any key";
        // A plan is taken only when its table is the next one due, so further waits at the same
        // table add nothing, and after a table that never shows the list stays short and the
        // comparison fails. The question is matched at the end of the row because a verdict may
        // stand before it.
        if (shows && w.table == plans.size() + 1) {
            plans.push_back(w.plan);
        }
    }
    return plans;
}

// A problem of 2 to 5 rows and columns, closed or open, its amounts and
// costs small or up to the limits.
TypedProblem SeededProblem(Draw& draw) {
    TypedProblem t;
    const int na = draw.Between(2, 5);
    const int nb = draw.Between(2, 5);
    // Wide amounts and wide costs are drawn separately, so large values of one kind also meet
    // small values of the other. Amounts may be 0, which leads to plans with basic zeros.
    const bool wide = draw.Chance(30);
    const int amounts = wide ? MaxAmount : 9;
    const int costs = draw.Chance(30) ? MaxCost : 9;
    for (int i = 0; i < na; ++i) {
        t.supplies.push_back(draw.Between(0, amounts));
    }
    for (int j = 0; j < nb; ++j) {
        t.demands.push_back(draw.Between(0, amounts));
    }
    t.costs.assign(static_cast<std::size_t>(na), std::vector<int>(static_cast<std::size_t>(nb)));
    for (auto& row : t.costs) {
        for (int& c : row) {
            c = draw.Between(0, costs);
        }
    }
    const Balance balance = static_cast<Balance>(draw.Below(3));
    SetBalance(t, balance, wide ? 1000 : 5, draw);
    return t;
}

// Under each rule of the first plan in turn.
TEST(PracticeRun, AnsweredRightItGoesThroughTheTablesOfTheOrdinaryRun) {
    // The seed is fixed, so each run of the test sees the same 300 problems.
    Draw draw(2024);
    int problems = 0;
    for (int n = 0; n < 300; ++n) {
        const TypedProblem t = SeededProblem(draw);
        // The rules take turns, which gives each of the four 75 problems.
        const FirstPlanRule rule = AllFirstPlanRules[static_cast<std::size_t>(n) % 4];
        const std::vector<TableAnswers> answers = AnswersOf(EnteredProblem(t), rule);
        const PracticeScript script(answers);
        // The ordinary run only needs keys to go on: two for each table and two more, 8 for a run
        // of three tables.
        const PracticeRecord ordinary =
            Practise(EntryKeys(t) + std::string(2 * answers.size() + 2, 'x'), RunProgram, rule);
        const PracticeRecord practice = Practise(EntryKeys(t) + script.Keys(), RunPractice, rule);
        ASSERT_TRUE(ordinary.finished) << t.Describe() << ", " << RuleName(rule);
        ASSERT_TRUE(practice.finished) << t.Describe() << ", " << RuleName(rule);
        ++problems;

        // Three sources have to agree: the tables the method computes, those of the ordinary run
        // and those of the practice.
        const std::vector<Matrix> plans = TablePlans(ordinary, false);
        EXPECT_EQ(plans.size(), answers.size()) << t.Describe();
        EXPECT_TRUE(TablePlans(practice, true) == plans) << t.Describe();
        EXPECT_EQ(practice.problem.X, ordinary.problem.X) << t.Describe();
        EXPECT_EQ(practice.problem.F, ordinary.problem.F) << t.Describe();
        EXPECT_EQ(practice.problem.TableNo, ordinary.problem.TableNo) << t.Describe();
        const std::string all = std::to_string(script.Answers());
        // "Upai " and "+0/" are 8 characters and the number of answers stands there twice, so 54
        // answers give 2 * 2 + 8 = 12 characters, "Upai 54+0/54".
        EXPECT_EQ(PracticeRow(practice.waits.back().screen).substr(0, 2 * all.size() + 8),
                  "Upai " + all + "+0/" + all)
            << t.Describe();
        for (const Wait& w : practice.waits) {
            // In table 1 only the waits that ask for F1 are checked, which leaves out the entry
            // and the building of the first plan; from table 2 on each wait is.
            if (w.table > 1 || PracticeRow(w.screen).ends_with("F1 = ?")) {
                EXPECT_EQ(WrittenOutsideThePlaces(practice.problem, w.screen),
                          std::vector<std::string>{})
                    << t.Describe() << "\n"
                    << ScreenText(w.screen);
            }
        }
    }
    EXPECT_EQ(problems, 300);
}

// The same for the largest profit: the same questions, the entering cell
// the largest estimate above 0, T right once no estimate is above 0.
TEST(PracticeRun, ForTheLargestProfitAnsweredRightItGoesThroughTheOrdinaryRun) {
    Draw draw(2027);
    for (int n = 0; n < 200; ++n) {
        const TypedProblem t = SeededProblem(draw);
        const FirstPlanRule rule = AllMaximumRules[static_cast<std::size_t>(n) % 4];
        Problem entered = EnteredProblem(t);
        entered.Maximise = true;
        const std::vector<TableAnswers> answers = AnswersOf(entered, rule);
        const PracticeScript script(answers);
        const PracticeRecord ordinary = Practise(
            EntryKeys(t) + std::string(2 * answers.size() + 2, 'x'), RunProgram, rule, true);
        const PracticeRecord practice =
            Practise(EntryKeys(t) + script.Keys(), RunPractice, rule, true);
        ASSERT_TRUE(ordinary.finished) << t.Describe() << ", " << RuleName(rule);
        ASSERT_TRUE(practice.finished) << t.Describe() << ", " << RuleName(rule);
        EXPECT_TRUE(TablePlans(practice, true) == TablePlans(ordinary, false)) << t.Describe();
        EXPECT_EQ(practice.problem.X, ordinary.problem.X) << t.Describe();
        EXPECT_EQ(practice.problem.F, ordinary.problem.F) << t.Describe();
        const std::string all = std::to_string(script.Answers());
        EXPECT_EQ(PracticeRow(practice.waits.back().screen).substr(0, 2 * all.size() + 8),
                  "Upai " + all + "+0/" + all)
            << t.Describe();
        EXPECT_EQ(TextAt(practice.waits.back().screen, 65, 2, 8), "F -> max") << t.Describe();
    }
}

// And with one to three routes blocked, worth -M: every answer with M, F's
// too, can be typed whole where it is asked.
TEST(PracticeRun, ForTheLargestProfitWithBlockedRoutesAnsweredRightItGoesThroughTheOrdinaryRun) {
    Draw draw(3536);
    for (int n = 0; n < 200; ++n) {
        TypedProblem t = SeededProblem(draw);
        for (int k = draw.Between(1, 3); k > 0; --k) {
            auto& row =
                t.costs[static_cast<std::size_t>(draw.Below(static_cast<int>(t.costs.size())))];
            row[static_cast<std::size_t>(draw.Below(static_cast<int>(row.size())))] = BlockedCost;
        }
        const FirstPlanRule rule = AllMaximumRules[static_cast<std::size_t>(n) % 4];
        Problem entered = EnteredProblem(t);
        TakeSense(entered, true);
        const std::vector<TableAnswers> answers = AnswersOf(entered, rule);
        const PracticeScript script(answers);
        const PracticeRecord ordinary = Practise(
            EntryKeys(t) + std::string(2 * answers.size() + 2, 'x'), RunProgram, rule, true, true);
        const PracticeRecord practice =
            Practise(EntryKeys(t) + script.Keys(), RunPractice, rule, true, true);
        ASSERT_TRUE(ordinary.finished) << t.Describe() << ", " << RuleName(rule);
        ASSERT_TRUE(practice.finished) << t.Describe() << ", " << RuleName(rule);
        EXPECT_TRUE(TablePlans(practice, true) == TablePlans(ordinary, false)) << t.Describe();
        EXPECT_EQ(practice.problem.X, ordinary.problem.X) << t.Describe();
        EXPECT_EQ(practice.problem.F, ordinary.problem.F) << t.Describe();
        const std::string all = std::to_string(script.Answers());
        EXPECT_EQ(PracticeRow(practice.waits.back().screen).substr(0, 2 * all.size() + 8),
                  "Upai " + all + "+0/" + all)
            << t.Describe() << ", " << RuleName(rule);
    }
}

// Whether row 1 of a practice wait asks a question or says that a key goes
// on: "(any key)" at its right end, "press any key" after a shift, the end's
// own "(any key)" beside the score.
bool AsksOrSaysItWaits(const ScreenModel& s) {
    const std::string row = PracticeRow(s);
    return (TextAt(s, 72, 1, 9) == "(any key)" && s.At(72, 1).colour == 6) ||
           row.find('?') != std::string::npos || row.find("Theta = ") != std::string::npos ||
           TextAt(s, 40, 1, 13) == "press any key" ||
           TextAt(s, 40, 1, 29) == "Sheshim tiimdi      (any key)";
}

// What tells each kind of mistake's name, whatever its cell and values;
// the first that a name holds is its kind. The entering cell's four differ
// for the largest profit.
constexpr std::string_view MinimumKinds[] = {
    "min d >= 0: T",
    "Tanbasi kate",
    "bazistik emes",
    "kerek",
    "kobeitindisi zhok",
    "eki ret kosilgan",
    "Bul aldingi F",
    "> min d",
    "< 0",
    ">= 0",
    "bos torkoz",
    "Cikl zhol",
    "Theta (-)",
    "Theta en kishi man",
    "= min(",
};
constexpr std::string_view MaximumKinds[] = {
    "max d <= 0: T",
    "Tanbasi kate",
    "bazistik emes",
    "kerek",
    "kobeitindisi zhok",
    "eki ret kosilgan",
    "Bul aldingi F",
    "< max d",
    "> 0",
    "<= 0",
    "bos torkoz",
    "Cikl zhol",
    "Theta (-)",
    "Theta en kishi man",
    "= min(",
};

std::string_view KindOf(const std::string& name, std::span<const std::string_view> kinds) {
    for (const std::string_view kind : kinds) {
        if (name.find(kind) != std::string::npos) {
            return kind;
        }
    }
    return {};
}

// Seeded runs answered with a usual mistake first at every question that
// has one (a different one from problem to problem): row 1 names each with
// two tries left, the run goes through the same tables, every wait asks or
// says it waits, and every such answer counts as right after a retry, as a
// plain wrong try does. Every kind of mistake comes at least once.
void ExpectEveryMistakeNamed(std::uint64_t seed, int problems, bool maximise,
                             std::span<const FirstPlanRule> rules,
                             std::span<const std::string_view> expected) {
    Draw draw(seed);
    std::size_t named = 0;
    std::vector<std::string_view> kinds;
    for (int n = 0; n < problems; ++n) {
        const TypedProblem t = SeededProblem(draw);
        const FirstPlanRule rule = rules[static_cast<std::size_t>(n) % rules.size()];
        Problem entered = EnteredProblem(t);
        entered.Maximise = maximise;
        const std::vector<TableAnswers> answers = AnswersOf(entered, rule);
        PracticeScript script(answers);
        std::vector<std::string> rows;
        for (const QuestionMistakes& q : MistakesOf(answers, entered)) {
            const NamedTry& pick = q.tries[static_cast<std::size_t>(n) % q.tries.size()];
            script.Wrong(q.table, q.step, q.index, {pick.attempt});
            rows.push_back(NamedRow(q, pick));
            const std::string_view kind = KindOf(pick.name, expected);
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
                kinds.push_back(kind);
            }
        }
        const PracticeRecord practice =
            Practise(EntryKeys(t) + script.Keys(), RunPractice, rule, maximise);
        ASSERT_TRUE(practice.finished) << t.Describe() << ", " << RuleName(rule);
        named += rows.size();

        std::size_t next = 0;
        bool entry = true;
        for (const Wait& w : practice.waits) {
            const std::string row = PracticeRow(w.screen);
            next += next < rows.size() && row == rows[next] ? 1 : 0;
            entry = entry && !row.starts_with("Tuik esep") && !row.starts_with("A[") &&
                    !row.starts_with("B[");
            EXPECT_TRUE(entry || AsksOrSaysItWaits(w.screen)) << row << ", " << t.Describe();
        }
        EXPECT_EQ(next, rows.size())
            << "row 1 never read \"" << (next < rows.size() ? rows[next] : "") << "\", "
            << t.Describe();
        EXPECT_TRUE(TablePlans(practice, true).size() == answers.size()) << t.Describe();
        const std::size_t all = script.Answers();
        const std::string score = "Upai " + std::to_string(all - rows.size()) + "+" +
                                  std::to_string(rows.size()) + "/" + std::to_string(all);
        EXPECT_EQ(PracticeRow(practice.waits.back().screen).substr(0, score.size() + 1),
                  score + " ")
            << t.Describe();
    }
    EXPECT_GT(named, 10u * static_cast<std::size_t>(problems));
    EXPECT_EQ(kinds.size(), expected.size());
}

TEST(PracticeRun, AMistakeNamedAtEveryQuestionThatHasOneCountsAsAnyWrongTry) {
    ExpectEveryMistakeNamed(2024, 300, false, AllFirstPlanRules, MinimumKinds);
}

// The same for the largest profit: the entering cell's mistakes in their
// forms, "(2,2) = -3 <= 0", "(2,2) = 1 < max d", "max d = 3 > 0", "max d <=
// 0: T".
TEST(PracticeRun, ForTheLargestProfitTheMistakesAreNamedInTheirForms) {
    ExpectEveryMistakeNamed(2027, 200, true, AllMaximumRules, MaximumKinds);
}

// With blocked routes the values of a mistake hold M and are typed and named
// in the one form: "(1,3) = M-7 >= 0", an estimate's sign turned typed as
// "-M+7".
TEST(PracticeRun, MistakesWithBlockedRoutesAreNamedWithM) {
    struct BlockedCase {
        TypedProblem problem;
        int row, col; // the blocked route
    };
    const BlockedCase cases[] = {{Example, 1, 3}, {Example, 3, 1}, {Tie, 2, 2}, {Tie, 1, 1}};
    bool withM = false;
    for (const BlockedCase& c : cases) {
        TypedProblem typed = c.problem;
        typed.costs[static_cast<std::size_t>(c.row - 1)][static_cast<std::size_t>(c.col - 1)] =
            BlockedCost;
        Problem entered = EnteredProblem(typed);
        entered.BlockedRoutes = true;
        // The keys type the blocked route as the key M.
        const std::string entry = EntryKeys(typed);
        const std::vector<TableAnswers> answers = AnswersOf(entered);
        const std::vector<QuestionMistakes> all = MistakesOf(answers, entered);
        std::size_t most = 1;
        for (const QuestionMistakes& q : all) {
            most = std::max(most, q.tries.size());
        }
        // Each mistake of each question in turn.
        for (std::size_t n = 0; n < most; ++n) {
            PracticeScript script(answers);
            std::vector<std::string> rows;
            for (const QuestionMistakes& q : all) {
                const NamedTry& pick = q.tries[n % q.tries.size()];
                script.Wrong(q.table, q.step, q.index, {pick.attempt});
                rows.push_back(NamedRow(q, pick));
                withM = withM || pick.name.find('M') != std::string::npos;
            }
            const PracticeRecord run =
                Practise(entry + script.Keys(),
                         [](Problem& p, Console& con, EntryListener* listener, FirstPlanRule rule) {
                             p.BlockedRoutes = true;
                             RunPractice(p, con, listener, rule);
                         });
            ASSERT_TRUE(run.finished) << typed.Describe();
            std::size_t next = 0;
            for (const Wait& w : run.waits) {
                next += next < rows.size() && PracticeRow(w.screen) == rows[next] ? 1 : 0;
            }
            EXPECT_EQ(next, rows.size())
                << "row 1 never read \"" << (next < rows.size() ? rows[next] : "") << "\", "
                << typed.Describe();
            const std::size_t answered = script.Answers();
            const std::string score = "Upai " + std::to_string(answered - rows.size()) + "+" +
                                      std::to_string(rows.size()) + "/" + std::to_string(answered);
            EXPECT_EQ(PracticeRow(run.waits.back().screen).substr(0, score.size()), score);
        }
    }
    EXPECT_TRUE(withM);
}

// Answered right, always with the other cell of a tie where there is one:
// every table is the one the method gives when it is told the same
// choices, and the run ends on the same optimum.
TEST(PracticeRun, TheOtherTieTakenItGoesThroughTheTablesOfThoseChoices) {
    Draw draw(2026);
    int otherWay = 0;
    for (int n = 0; n < 300; ++n) {
        const TypedProblem t = SeededProblem(draw);
        const FirstPlanRule rule = AllFirstPlanRules[static_cast<std::size_t>(n) % 4];
        const std::vector<TableAnswers> answers =
            AnswersOf(EnteredProblem(t), rule, OtherEqualCell);
        // The same problem with the method's own choices, to see whether a tie changed anything
        // and to know the optimum both ways must reach.
        const std::vector<TableAnswers> own = AnswersOf(EnteredProblem(t), rule);
        const PracticeScript script(answers);
        const PracticeRecord practice = Practise(EntryKeys(t) + script.Keys(), RunPractice, rule);
        ASSERT_TRUE(practice.finished) << t.Describe() << ", " << RuleName(rule);

        std::vector<Matrix> plans;
        for (const TableAnswers& table : answers) {
            // The expected plans come from the computed answers and not from an ordinary run,
            // which would make its own choice at a tie.
            plans.push_back(table.plan);
        }
        EXPECT_TRUE(TablePlans(practice, true) == plans) << t.Describe();
        // Different choices may lead to different optimal plans, but the smallest total cost is
        // the same.
        EXPECT_EQ(practice.problem.F, own.back().objective) << t.Describe();
        bool differs = answers.size() != own.size();
        // Unequal lengths already count as a difference and keep the loop from starting, so own[k]
        // is never read past its end.
        for (std::size_t k = 0; !differs && k < answers.size(); ++k) {
            differs = answers[k].plan != own[k].plan;
        }
        otherWay += differs ? 1 : 0;
        const std::string all = std::to_string(script.Answers());
        EXPECT_EQ(PracticeRow(practice.waits.back().screen).substr(0, 2 * all.size() + 8),
                  "Upai " + all + "+0/" + all)
            << t.Describe();
        for (const Wait& w : practice.waits) {
            // A tie taken by the student is a right answer, so the verdict must go straight on to
            // the next question without naming the cell the program would have taken.
            EXPECT_FALSE(PracticeRow(w.screen).starts_with("Duris  X = (") &&
                         !PracticeRow(w.screen).starts_with("Duris  X = ?"))
                << "the program's cell named: " << PracticeRow(w.screen) << ", " << t.Describe();
        }
    }
    // Makes sure the seeds really produce ties that matter; without them the test would only
    // repeat the one before.
    EXPECT_GT(otherWay, 20);
}

// In a table of six consumers every alfa is typed from the field's first
// column, 58, whatever its value, so that a six-character answer keeps a
// blank before the objective lines and the place tells nothing of the width;
// with five consumers alfa is typed one column into the field.
TEST(PracticeRun, AlfaIsTypedFromColumn58InATableOfSixConsumers) {
    struct AlfaPlace {
        const char* name;
        const TypedProblem& problem;
        int column;
    };
    const AlfaPlace cases[] = {
        {"six consumers", SixConsumersWideAlfa, 58},
        {"five consumers", FiveConsumersWideAlfa, 51},
    };
    for (const auto& c : cases) {
        const std::vector<TableAnswers> answers = AnswersOf(EnteredProblem(c.problem));
        const PracticeRecord run =
            Practise(EntryKeys(c.problem) + PracticeScript(answers).Keys() + "yyy");
        ASSERT_TRUE(run.finished) << c.name;
        int asked = 0;
        bool sixTyped = false;
        std::string last;
        for (const Wait& w : run.waits) {
            const std::string row = PracticeRow(w.screen);
            const std::size_t at = row.find("alfa[");
            // The ending tells the question from an explanation such as "alfa[3] = C[3,2] -
            // betta[2] = 2 - 1 = 1", which also contains "alfa[".
            const bool question = at != std::string::npos && row.ends_with("] = ?");
            // Only the first wait of a question is looked at, before a digit has moved the cursor
            // off the first place of the field.
            if (question && row != last) {
                ++asked;
                // The index is the single digit right after the five characters "alfa[".
                const int i = row[at + 5] - '0';
                EXPECT_EQ(w.screen.CursorColumn(), c.column) << c.name << ", " << row;
                EXPECT_EQ(w.screen.CursorRow(), layout::UpperLine(i)) << c.name << ", " << row;
            }
            // A six-character answer before its Enter: a blank after it.
            if (question && w.screen.CursorColumn() == c.column + 6) {
                // With six characters typed from column 58 the cursor stands on 64, which must be
                // blank because the objective lines begin at 65.
                sixTyped = true;
                EXPECT_EQ(TextAt(w.screen, c.column + 6, w.screen.CursorRow(), 1), " ") << c.name;
            }
            last = row;
        }
        EXPECT_GT(asked, 0) << c.name;
        // Together with the count above this proves that the checks inside the loop were reached,
        // with an answer of full width among them.
        EXPECT_TRUE(sixTyped) << c.name;
    }
}

} // namespace
