// The practice's texts on row 1 at the largest values: each stands whole
// from column 20 to at most column 80, after "Kate, tagi 2 ret" or "Komek",
// in its short form where the full one would not fit.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "output.h"
#include "practice_texts.h"
#include "support/problem_fixture.h"
#include "support/run.h"

namespace {

std::string RowOneFrom20(const ScreenModel& s) {
    std::string text = TextAt(s, 20, 1, 61);
    return text.erase(text.find_last_not_of(' ') + 1);
}

struct TextCase {
    const char* name;
    std::function<void(Console&)> write;
    std::string row; // columns 20..80 of row 1, trailing blanks removed
};

// A 6 x 6 table at the limits: costs of four digits, a seven-digit
// fictitious amount, potentials and estimates of six characters.
Problem Widest() {
    Problem p = MakeProblem({999999, 999999, 999999, 999999, 999999, 0},
                            {999999, 999999, 999999, 999999, 999999, 0},
                            {{9999, 9999, 9999, 9999, 9999, 0},
                             {9999, 9999, 9999, 9999, 9999, 0},
                             {9999, 9999, 9999, 9999, 9999, 0},
                             {9999, 9999, 9999, 9999, 9999, 0},
                             {9999, 9999, 9999, 9999, 9999, 0},
                             {0, 0, 0, 0, 0, 0}});
    p.SumA = 4999995;
    p.SumB = 0;
    p.A[6] = 4999995;
    p.alfa[6] = -49995;
    p.betta[5] = -39996;
    p.betta[6] = -49995;
    // Each field of a potential's formula at its widest, whatever the
    // fictitious row's zero costs.
    p.C[6][5] = 9999;
    return p;
}

TEST(PracticeTexts, TheLongestStandWholeOnRowOne) {
    const Problem wide = Widest();
    const CellPlace corner{6, 6};
    // Five cells of 1000 * 10: the sum fits row 1 alone, not after "Komek".
    Problem sum = MakeProblem({10, 10, 10, 10, 10}, {50}, {{1000}, {1000}, {1000}, {1000}, {1000}});
    SetPlan(sum, {{10}, {10}, {10}, {10}, {10}});
    sum.F = 50000;
    const TextCase cases[] = {
        // Every field of the potential's formula at its widest: the text
        // fills columns 20 to 80.
        {"a potential, after Komek",
         [&](Console& con) {
             ExplainPotential(con, true, wide, PotentialStep{Line::Row, 6, 5});
         },
         "Komek  alfa[6] = C[6,5] - betta[5] = 9999 - (-39996) = -49995"},
        {"an estimate", [&](Console& con) { ExplainEstimate(con, true, wide, 6, 6, 99990); },
         "Komek  (6,6): 0 - (-49995) - (-49995) = 99990"},
        {"the fictitious supplier's amount",
         [&](Console& con) { ExplainFictitious(con, true, wide, FictitiousParty::Supplier); },
         "Komek  A[6] = SumB - SumA = 0 - 4999995 = 4999995"},
        {"an amount of the first plan",
         [&](Console& con) { ExplainPlanAmount(con, true, corner, 4999995, 999999, 999999); },
         "Komek  X[6,6] = min(4999995, 999999) = 999999"},
        {"a cell of the first plan, the longest reason",
         [&](Console& con) { ExplainPlanCell(con, true, FirstPlanRule::NorthWest, corner); },
         "Komek  X = (6,6): soltustik-batis burish"},
        {"F after a shift at eleven digits",
         [&](Console& con) {
             ExplainObjectiveAfterShift(con, true, 255, 49994950005, 999999, -9999);
         },
         "Komek  F255 = 49994950005 + 999999 * (-9999) = 39995960004"},
        {"the entering cell under the guard",
         [&](Console& con) {
             ExplainEnteringCell(con, true, Entering{6, 6, -99999, PivotRule::LowestCell});
         },
         "Komek  X = (6,6): birinshi d < 0 = -99999"},
        {"Theta of seven digits",
         [&](Console& con) {
             ExplainTheta(con, true, Leaving{6, 6, 4999995});
         },
         "Komek  Theta = X[6,6] = 4999995"},
        {"F1 as a sum where it fits", [&](Console& con) { ExplainObjective(con, false, sum); },
         "F1 = 1000*10 + 1000*10 + 1000*10 + 1000*10 + 1000*10 = 50000"},
        {"F1 short after Komek, where the sum would not fit",
         [&](Console& con) { ExplainObjective(con, true, sum); }, "Komek  F1 = 50000"},
        {"the longest question after a wrong try",
         [&](Console& con) {
             Question q{Asked::PlanCell};
             q.rule = FirstPlanRule::NorthWest;
             WriteQuestion(con, Verdict::Wrong, 2, nullptr, q);
         },
         "Kate, tagi 2 ret  X = ?  soltustik-batis burish adisi"},
        {"an amount's question after the program's cell is named",
         [&](Console& con) {
             Question q{Asked::PlanAmount};
             q.cell = corner;
             WriteQuestion(con, Verdict::Right, 0, &corner, q);
         },
         "Duris  X = (6,6)  X[6,6] = ?"},
        {"the fictitious consumer's question, one try left",
         [&](Console& con) {
             Question q{Asked::Fictitious, 6};
             q.party = FictitiousParty::Consumer;
             WriteQuestion(con, Verdict::Wrong, 1, nullptr, q);
         },
         "Kate, tagi 1 ret  B[6] = ?"},
        {"the score",
         [&](Console& con) {
             WriteScore(con, Score{2999, 1, 3000});
         },
         "Upai 2999+1/3000"},
    };
    for (const TextCase& c : cases) {
        ScriptedConsole sc;
        WriteAt(sc.con, 1, 1, "Tablica N1", 14);
        c.write(sc.con);
        EXPECT_EQ(RowOneFrom20(sc.con.screen), c.row) << c.name;
        EXPECT_LE(c.row.size(), 61u) << c.name;
        EXPECT_EQ(TextAt(sc.con.screen, 1, 1, 10), "Tablica N1") << c.name;
    }
}

} // namespace
