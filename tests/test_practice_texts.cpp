// The practice's texts on row 1 at the largest values: a question stands
// whole from column 20 to at most column 80 after "Kate, tagi 2 ret"; an
// explanation, which a wait's "(any key)" follows from column 72, to at most
// column 70: after "Komek" where that fits, else without it, else in its
// short form.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "big_m.h"
#include "output.h"
#include "practice_texts.h"
#include "support/problem_fixture.h"
#include "support/run.h"

namespace {

// Gives the part of row 1 that the practice's texts occupy. The test's table title stands further
// left and is checked on its own.
std::string RowOneFrom20(const ScreenModel& s) {
    // 61 characters from column 20 end at column 80, the last one a question may use.
    std::string text = TextAt(s, 20, 1, 61);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so everything is erased
    // and the result is empty. With a character in column 80 the position is 61, the string's
    // size, which erase accepts and removes nothing.
    return text.erase(text.find_last_not_of(' ') + 1);
}

// One text and the row it must leave. The test runs write on a console of its own for each case,
// so a case does not depend on those before it.
struct TextCase {
    const char* name;
    // The lambdas below capture the test's local problems and the corner cell by reference, so
    // they may be called only while the test body is running.
    std::function<void(Console&)> write;
    std::string row;       // columns 20..80 of row 1, trailing blanks removed
    // Selects which limit the row's length is held to. An explanation can leave it out; a question
    // longer than 51 characters would fail without it.
    bool question = false; // stands to column 80 rather than 70
};

// A 6 x 6 table at the limits: costs of four digits, a seven-digit
// fictitious amount, potentials and estimates of six characters.
Problem Widest() {
    // Five suppliers of 999999 make 4999995 in all, the seven-digit amount used below. The sixth
    // line on each side is the fictitious one, entered with amount 0 and zero costs.
    Problem p = MakeProblem({999999, 999999, 999999, 999999, 999999, 0},
                            {999999, 999999, 999999, 999999, 999999, 0},
                            {{9999, 9999, 9999, 9999, 9999, 0},
                             {9999, 9999, 9999, 9999, 9999, 0},
                             {9999, 9999, 9999, 9999, 9999, 0},
                             {9999, 9999, 9999, 9999, 9999, 0},
                             {9999, 9999, 9999, 9999, 9999, 0},
                             {0, 0, 0, 0, 0, 0}});
    // From here the fields are set by hand for their printed width and need not agree with each
    // other. The explanations print what is stored: the fictitious supplier's row reads 0 -
    // 4999995 = 4999995, from SumB, SumA and A[6].
    p.SumA = 4999995;
    p.SumB = 0;
    p.A[6] = 4999995;
    // 49995 is 5 * 9999 and 39996 is 4 * 9999. The minus sign adds a sixth character here, and two
    // more where the value is put in brackets after a subtraction.
    p.alfa[6] = -49995;
    p.betta[5] = -39996;
    p.betta[6] = -49995;
    // Each field of a potential's formula at its widest, whatever the
    // fictitious row's zero costs.
    p.C[6][5] = 9999;
    return p;
}

// The same with blocked routes, each potential at its widest with M.
Problem WidestWithM() {
    Problem p = Widest();
    // Replaces the fictitious corner's zero cost, so that the estimate of (6,6) starts with four
    // digits instead of one.
    p.C[6][6] = 9999;
    // EncodeM takes the plain part first and the coefficient of M second: this one is -4M-39996,
    // and the next is -5M+49995.
    p.betta[5] = EncodeM(-39996, -4);
    p.betta[6] = EncodeM(49995, -5);
    // Signs are chosen for width, not for a consistent plan. With these the estimate of (6,6)
    // takes 50 characters, which fits the 51 of an explanation but leaves no room for the seven of
    // "Komek" and its blanks.
    p.alfa[6] = EncodeM(49995, 4);
    return p;
}

// Cell and value may be left out for the kinds whose text names neither. The other fields keep
// their defaults, so a test that needs rowLeft and colLeft sets them afterwards.
Mistake Of(MistakeKind kind, CellPlace cell = {}, std::int32_t value = 0) {
    Mistake m;
    m.kind = kind;
    m.cell = cell;
    m.value = value;
    return m;
}

// The same for the largest profit.
Mistake Largest(Mistake m) {
    // The kind stays the same and only the wording turns round: ">= 0" becomes "<= 0", "> min d"
    // becomes "< max d", and "min d" becomes "max d". The parameter is a copy, so the caller's
    // mistake is not changed.
    m.maximise = true;
    return m;
}

// The question after a wrong try named as the mistake, two tries left.
void Named(Console& con, const Question& q, const Mistake& m) {
    // The null pointer means that no cell of the program's is announced before the question. The
    // mistake's text takes the place of "Kate" where it fits.
    WriteQuestion(con, Verdict::Wrong, 2, nullptr, q, m);
}

// Every case is written at values chosen to press on the width limits, so a longer word or an
// added blank in a text shows up here as a changed form or a row over its limit.
TEST(PracticeTexts, TheLongestStandWholeOnRowOne) {
    const Problem wide = Widest();
    const Problem withM = WidestWithM();
    const CellPlace corner{6, 6};
    // Four cells of 1000 * 10: the sum fits alone, not after "Komek"; five
    // do not fit at all.
    Problem sum = MakeProblem({10, 10, 10, 10}, {40}, {{1000}, {1000}, {1000}, {1000}});
    SetPlan(sum, {{10}, {10}, {10}, {10}});
    // The objective at the end of the row is set here to match the plan: 4 * 1000 * 10 = 40000.
    sum.F = 40000;
    Problem longer =
        MakeProblem({10, 10, 10, 10, 10}, {50}, {{1000}, {1000}, {1000}, {1000}, {1000}});
    SetPlan(longer, {{10}, {10}, {10}, {10}, {10}});
    longer.F = 50000;
    // In the explanations the flag after the console asks for "Komek" in front. It is a request
    // only: the word is dropped when the row would pass column 70, and the short forms below stand
    // without it even where it would fit.
    const TextCase cases[] = {
        // Every field of the potential's formula at its widest: the whole
        // formula would reach column 73.
        {"a potential, after Komek",
         [&](Console& con) {
             // The whole formula would be "alfa[6] = C[6,5] - betta[5] = 9999 - (-39996) =
             // -49995", 54 characters against the 51 allowed. The short form drops the numbers put
             // in and keeps the stored result.
             ExplainPotential(con, true, wide, PotentialStep{Line::Row, 6, 5});
         },
         "alfa[6] = C[6,5] - betta[5] = -49995"},
        {"a potential that fits, after Komek",
         [&](Console& con) {
             // betta[1] is not set in Widest, so the row ends in the stored 0 and not in the
             // difference 9999 - 0. With "Komek" it takes 49 characters.
             ExplainPotential(con, true, wide, PotentialStep{Line::Column, 1, 1});
         },
         "Komek  betta[1] = C[1,1] - alfa[1] = 9999 - 0 = 0"},
        // The widest an estimate can be is -49995: 99999 would be an M.
        {"an estimate", [&](Console& con) { ExplainEstimate(con, true, wide, 6, 6, -49995); },
         "Komek  (6,6): 0 - (-49995) - (-49995) = -49995"},
        {"an estimate with M, without Komek",
         [&](Console& con) { ExplainEstimate(con, true, withM, 6, 6, EncodeM(49995, -5)); },
         "(6,6): 9999 - (4M+49995) - (-5M+49995) = -5M+49995"},
        {"a potential with M, short",
         [&](Console& con) {
             // Written out, 9999 - (-4M-39996) = 4M+49995 would bring the row to 59 characters, so
             // the numbers put in are left out here too.
             ExplainPotential(con, true, withM, PotentialStep{Line::Row, 6, 5});
         },
         "alfa[6] = C[6,5] - betta[5] = 4M+49995"},
        {"F after a shift with M, its value alone where the step would not fit",
         [&](Console& con) {
             // Here the result is worked out from the arguments. The plain part is 49994950005 -
             // 999999 * 9999 = 39995960004 and the part with M is 4999995 - 999999 = 3999996.
             ExplainObjectiveAfterShift(con, true, 255, EncodeWideM(49994950005, 4999995), 999999,
                                        EncodeM(-9999, -1));
         },
         "F255 = 3999996M+39995960004"},
        {"the fictitious supplier's amount",
         [&](Console& con) { ExplainFictitious(con, true, wide, FictitiousParty::Supplier); },
         "Komek  A[6] = SumB - SumA = 0 - 4999995 = 4999995"},
        {"an amount of the first plan",
         [&](Console& con) { ExplainPlanAmount(con, true, corner, 4999995, 999999, 999999); },
         "Komek  X[6,6] = min(4999995, 999999) = 999999"},
        {"a cell of the first plan, the longest reason",
         [&](Console& con) { ExplainPlanCell(con, true, FirstPlanRule::NorthWest, corner); },
         "Komek  X = (6,6): soltustik-batis burish"},
        {"F after a shift at eleven digits: to column 70 without Komek",
         [&](Console& con) {
             // This row is exactly 51 characters and ends in column 70. The next case has a Theta
             // one digit longer, which makes 52, so only the value is left: 49994950005 - 4999995
             // * 1000 = 44994955005.
             ExplainObjectiveAfterShift(con, true, 255, 49994950005, 999999, -9999);
         },
         "F255 = 49994950005 + 999999 * (-9999) = 39995960004"},
        {"F after a shift of the widest Theta and estimate: the cost alone",
         [&](Console& con) {
             // Each at its widest where F stays within its bounds: past them
             // a value is one with M.
             ExplainObjectiveAfterShift(con, false, 255, 49994950005, 4999995, -1000);
         },
         "F255 = 44994955005"},
        {"the entering cell under the guard",
         [&](Console& con) {
             // The pivot rule chooses the wording: LowestCell gives "birinshi d < 0" and
             // SteepestEstimate gives "max d" or its counterpart. The last argument, true for the
             // largest profit, turns the sign to "d > 0".
             ExplainEnteringCell(con, true, Entering{6, 6, -49995, PivotRule::LowestCell}, false);
         },
         "Komek  X = (6,6): birinshi d < 0 = -49995"},
        {"the entering cell with M",
         [&](Console& con) {
             ExplainEnteringCell(con, true,
                                 Entering{6, 6, EncodeM(-49995, -5), PivotRule::LowestCell}, false);
         },
         "Komek  X = (6,6): birinshi d < 0 = -5M-49995"},
        {"the entering cell of the largest profit, the largest estimate",
         [&](Console& con) {
             ExplainEnteringCell(con, true, Entering{6, 6, 49995, PivotRule::SteepestEstimate},
                                 true);
         },
         "Komek  X = (6,6): max d = 49995"},
        {"the entering cell of the largest profit under the guard, with M",
         [&](Console& con) {
             ExplainEnteringCell(con, true,
                                 Entering{6, 6, EncodeM(49995, 5), PivotRule::LowestCell}, true);
         },
         "Komek  X = (6,6): birinshi d > 0 = 5M+49995"},
        {"Theta of seven digits",
         [&](Console& con) {
             ExplainTheta(con, true, Leaving{6, 6, 4999995});
         },
         "Komek  Theta = X[6,6] = 4999995"},
        {"F1 as a sum where it fits", [&](Console& con) { ExplainObjective(con, false, sum); },
         "F1 = 1000*10 + 1000*10 + 1000*10 + 1000*10 = 40000"},
        {"F1 as a sum without Komek, where that does not fit",
         [&](Console& con) { ExplainObjective(con, true, sum); },
         "F1 = 1000*10 + 1000*10 + 1000*10 + 1000*10 = 40000"},
        {"F1 short, where the sum does not fit",
         [&](Console& con) { ExplainObjective(con, true, longer); }, "F1 = 50000"},
        {"the longest question after a wrong try",
         [&](Console& con) {
             Question q{Asked::PlanCell};
             // The rule's name follows the prompt, with "adisi" added that the explanation of the
             // same cell does not have. The row is 53 characters: too long for an explanation,
             // within the 61 of a question.
             q.rule = FirstPlanRule::NorthWest;
             WriteQuestion(con, Verdict::Wrong, 2, nullptr, q);
         },
         "Kate, tagi 2 ret  X = ?  soltustik-batis burish adisi", true},
        {"an amount's question after the program's cell is named",
         [&](Console& con) {
             Question q{Asked::PlanAmount};
             q.cell = corner;
             // The pointer names the cell that the program gives, shown as "X = (6,6)" before the
             // amount is asked. After a right answer the count of tries is not shown, so 0 does
             // not appear.
             WriteQuestion(con, Verdict::Right, 0, &corner, q);
         },
         "Duris  X = (6,6)  X[6,6] = ?", true},
        {"the fictitious consumer's question, one try left",
         [&](Console& con) {
             Question q{Asked::Fictitious, 6};
             // The party decides the letter: B for the consumer, where the supplier's amount above
             // is A. The 6 given with the question is the index in the brackets.
             q.party = FictitiousParty::Consumer;
             WriteQuestion(con, Verdict::Wrong, 1, nullptr, q);
         },
         "Kate, tagi 1 ret  B[6] = ?", true},
        // Each usual mistake named, at the largest values, before its
        // question.
        {"a sign turned: a fictitious consumer's amount",
         [&](Console& con) {
             // The party is left at its default here, and the expected row shows that this is the
             // consumer.
             Named(con, {Asked::Fictitious, 6}, Of(MistakeKind::SignTurned));
         },
         "Tanbasi kate, tagi 2 ret  B[6] = ?", true},
        {"a potential from a cell that is not basic",
         [&](Console& con) {
             Named(con, {Asked::Alfa, 6}, Of(MistakeKind::NotBasic, corner));
         },
         "(6,6) bazistik emes, tagi 2 ret  alfa[6] = ?", true},
        {"an estimate with another line's potential",
         [&](Console& con) {
             // The potentials named come from the mistake's cell, row 6 and column 6, while the
             // question takes its own cell from its third field. Both are the corner here.
             Named(con, {Asked::Estimate, 0, corner}, Of(MistakeKind::OtherPotentials, corner));
         },
         "alfa[6], betta[6] kerek, tagi 2 ret  (6,6) = ?", true},
        {"a product left out",
         [&](Console& con) {
             Named(con, {Asked::Objective, 255}, Of(MistakeKind::ProductMissing, corner));
         },
         "X[6,6] kobeitindisi zhok, tagi 2 ret  F255 = ?", true},
        {"a product taken twice",
         [&](Console& con) {
             Named(con, {Asked::Objective, 255}, Of(MistakeKind::ProductTwice, corner));
         },
         "X[6,6] eki ret kosilgan, tagi 2 ret  F255 = ?", true},
        {"the F before",
         [&](Console& con) {
             Named(con, {Asked::Objective, 255}, Of(MistakeKind::PreviousObjective));
         },
         "Bul aldingi F, tagi 2 ret  F255 = ?", true},
        // An objective of 21 characters with M typed on row 1 after its
        // question leaves no room for the cell's name.
        {"a product left out, before an answer on row 1",
         [&](Console& con) {
             Question q{Asked::Objective, 255};
             // The answer is typed on the same row, so its width counts against column 80. The
             // named mistake and the question take 46 characters, and 21 more would make 67, over
             // the 61 there are; plain "Kate" brings it to 47.
             q.answerWidth = 21;
             Named(con, q, Of(MistakeKind::ProductMissing, corner));
         },
         "Kate, tagi 2 ret  F255 = ?", true},
        {"the F before, before an answer on row 1",
         [&](Console& con) {
             Question q{Asked::Objective, 255};
             // The same width of answer, but this mistake's text is shorter: 35 characters and 21
             // more make 56, so it is still named.
             q.answerWidth = 21;
             Named(con, q, Of(MistakeKind::PreviousObjective));
         },
         "Bul aldingi F, tagi 2 ret  F255 = ?", true},
        {"an entering cell of a positive estimate",
         [&](Console& con) {
             Named(con, {Asked::EnteringCell},
                   Of(MistakeKind::EnteringNotNegative, corner, EncodeM(49995, 5)));
         },
         "(6,6) = 5M+49995 >= 0, tagi 2 ret  X = ?  T - Sheshim tiimdi", true},
        {"an entering cell of a negative estimate not the smallest",
         [&](Console& con) {
             // Exactly 61 characters, up to column 80. One more in the estimate or the words would
             // force the short form.
             Named(con, {Asked::EnteringCell},
                   Of(MistakeKind::EnteringNotSmallest, corner, -49995));
         },
         "(6,6) = -49995 > min d, tagi 2 ret  X = ?  T - Sheshim tiimdi", true},
        {"an entering cell not the smallest, too wide with M: the short form",
         [&](Console& con) {
             // With -5M-49995 the row would be 64 characters, so the estimate's value is dropped
             // and only the comparison stays.
             Named(con, {Asked::EnteringCell},
                   Of(MistakeKind::EnteringNotSmallest, corner, EncodeM(-49995, -5)));
         },
         "(6,6) > min d, tagi 2 ret  X = ?  T - Sheshim tiimdi", true},
        {"the plan called optimal with a negative estimate",
         [&](Console& con) {
             // No cell is given, since the mistake was to answer that the plan is optimal. The
             // value is the estimate that shows it is not.
             Named(con, {Asked::EnteringCell},
                   Of(MistakeKind::OptimalWithNegative, {}, EncodeM(-49995, -5)));
         },
         "min d = -5M-49995 < 0, tagi 2 ret  X = ?  T - Sheshim tiimdi", true},
        // For the largest profit, the entering cell's in their forms.
        {"a profit's entering cell of estimate 0 or less",
         [&](Console& con) {
             // The minus sign of -5M-49995 makes this 61 characters, one more than the positive
             // estimate above, and it still fits whole.
             Named(con, {Asked::EnteringCell},
                   Largest(Of(MistakeKind::EnteringNotNegative, corner, EncodeM(-49995, -5))));
         },
         "(6,6) = -5M-49995 <= 0, tagi 2 ret  X = ?  T - Sheshim tiimdi", true},
        {"a profit's entering cell not the largest",
         [&](Console& con) {
             Named(con, {Asked::EnteringCell},
                   Largest(Of(MistakeKind::EnteringNotSmallest, corner, 49995)));
         },
         "(6,6) = 49995 < max d, tagi 2 ret  X = ?  T - Sheshim tiimdi", true},
        {"a profit's entering cell not the largest, too wide with M",
         [&](Console& con) {
             // Even without a minus sign the value would bring the row to 63 characters, so the
             // short form is used for a profit as well.
             Named(con, {Asked::EnteringCell},
                   Largest(Of(MistakeKind::EnteringNotSmallest, corner, EncodeM(49995, 5))));
         },
         "(6,6) < max d, tagi 2 ret  X = ?  T - Sheshim tiimdi", true},
        {"a profit's plan called optimal with a positive estimate",
         [&](Console& con) {
             Named(con, {Asked::EnteringCell},
                   Largest(Of(MistakeKind::OptimalWithNegative, {}, EncodeM(49995, 5))));
         },
         "max d = 5M+49995 > 0, tagi 2 ret  X = ?  T - Sheshim tiimdi", true},
        {"a cell picked in a profit's optimal plan",
         [&](Console& con) {
             Named(con, {Asked::EnteringCell}, Largest(Of(MistakeKind::CellWhenOptimal)));
         },
         "max d <= 0: T, tagi 2 ret  X = ?  T - Sheshim tiimdi", true},
        {"a cell picked in an optimal plan",
         [&](Console& con) { Named(con, {Asked::EnteringCell}, Of(MistakeKind::CellWhenOptimal)); },
         "min d >= 0: T, tagi 2 ret  X = ?  T - Sheshim tiimdi", true},
        {"a corner on an empty cell",
         [&](Console& con) {
             Named(con, {Asked::PlusCorner}, Of(MistakeKind::EmptyCorner, corner));
         },
         "(6,6) bos torkoz, tagi 2 ret  (+) ?", true},
        {"a corner off the line of the one before",
         [&](Console& con) { Named(con, {Asked::MinusCorner}, Of(MistakeKind::CornerOffLine)); },
         "Cikl zhol men baganda kezektesip zhuredi, tagi 2 ret  (-) ?", true},
        {"Theta from the (+) cells",
         [&](Console& con) { Named(con, {Asked::Theta}, Of(MistakeKind::ThetaFromPlus)); },
         "Theta (-) torkozderden alinadi, tagi 2 ret  Theta = ?", true},
        {"Theta the largest",
         [&](Console& con) { Named(con, {Asked::Theta}, Of(MistakeKind::ThetaLargest)); },
         "Theta en kishi man, tagi 2 ret  Theta = ?", true},
        {"a first plan's amount not the smaller of what is left",
         [&](Console& con) {
             // Both remainders are seven digits wide, which makes the longest min(...) here. The
             // row shows the two amounts but not the smaller one as a result.
             Mistake m = Of(MistakeKind::AmountNotSmaller, corner);
             m.rowLeft = 4999995;
             m.colLeft = 4999995;
             Question q{Asked::PlanAmount};
             q.cell = corner;
             Named(con, q, m);
         },
         "X[6,6] = min(4999995, 4999995), tagi 2 ret  X[6,6] = ?", true},
        {"the score",
         [&](Console& con) {
             WriteScore(con, Score{2999, 1, 3000});
         },
         "Upai 2999+1/3000", true},
    };
    for (const TextCase& c : cases) {
        // A fresh console for each case keeps the remains of a longer text from standing behind a
        // shorter one.
        ScriptedConsole sc;
        // Puts a table title at the left of row 1 before the text is written, so that the last
        // check can tell whether the text overwrote or cleared it.
        WriteAt(sc.con, 1, 1, "Tablica N1", 14);
        c.write(sc.con);
        // EXPECT rather than ASSERT lets the loop go on after a failure, and the case's name tells
        // which text it was.
        EXPECT_EQ(RowOneFrom20(sc.con.screen), c.row) << c.name;
        // Measures the expected row, not the screen. With the comparison above it also bounds what
        // was written, and it catches an expectation that was itself made too long.
        EXPECT_LE(c.row.size(), c.question ? RowOneRoom : ExplanationRoom) << c.name;
        EXPECT_EQ(TextAt(sc.con.screen, 1, 1, 10), "Tablica N1") << c.name;
    }
}

} // namespace
