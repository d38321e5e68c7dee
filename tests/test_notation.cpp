// The one notation: each formula's full form as the worked solution writes
// it, and row 1's form within its 61 columns at the largest values.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "big_m.h"
#include "notation.h"
#include "practice_texts.h"
#include "support/problem_fixture.h"

namespace {

// The view is copied into a string of its own, so a failed comparison prints both texts in full
// and the result does not depend on how long the FormulaText lives.
std::string Of(const FormulaText& text) {
    return std::string(text.View());
}

TEST(Notation, TheFormsOfEachFormula) {
    FormulaText potential;
    // Line names the side whose potential is being found, here column 2 through basic cell (1,2),
    // so the known operand is alfa[1]. The numbers follow as cost 1, known potential 0 and result
    // 1.
    WritePotential(potential, {Line::Column, 1, 2}, 1, 0, 1);
    EXPECT_EQ(Of(potential), "betta[2] = C[1,2] - alfa[1] = 1 - 0 = 1");

    FormulaText estimate;
    // After the cell come its cost, its alfa, its betta and the estimate itself: 6 - 0 - 7 = -1.
    WriteEstimate(estimate, 1, 3, 6, 0, 7, -1);
    EXPECT_EQ(Of(estimate), "(1,3): 6 - 0 - 7 = -1");

    FormulaText steepest;
    // The last argument is the sense. With false the entering estimate lies below 0 and the
    // steepest one is a minimum; with true it lies above 0 and is a maximum. The pivot rule
    // changes the words as well: LowestCell speaks of the first estimate with the right sign, not
    // of the extreme one.
    WriteEntering(steepest, {1, 3, -1, PivotRule::SteepestEstimate}, false);
    EXPECT_EQ(Of(steepest), "X = (1,3): min d = -1");
    FormulaText first;
    WriteEntering(first, {2, 1, -2, PivotRule::LowestCell}, false);
    EXPECT_EQ(Of(first), "X = (2,1): birinshi d < 0 = -2");
    FormulaText largest;
    WriteEntering(largest, {1, 3, 3, PivotRule::SteepestEstimate}, true);
    EXPECT_EQ(Of(largest), "X = (1,3): max d = 3");
    FormulaText firstAbove;
    WriteEntering(firstAbove, {2, 1, 2, PivotRule::LowestCell}, true);
    EXPECT_EQ(Of(firstAbove), "X = (2,1): birinshi d > 0 = 2");
    FormulaText least;
    // The best estimate of a table that offers no improvement: for the least cost even the
    // smallest is not below 0, and for the largest profit, further down, even the largest is not
    // above 0.
    WriteBestEstimate(least, 1, false);
    EXPECT_EQ(Of(least), "min d = 1 >= 0");
    FormulaText most;
    WriteBestEstimate(most, -1, true);
    EXPECT_EQ(Of(most), "max d = -1 <= 0");

    FormulaText full;
    // The F passed in is the one before the shift. The writer takes the previous table's number as
    // 3 - 1 = 2 and works out the new value itself: 230 + 0 * (-1) = 230, so a shift of Theta = 0
    // leaves F as it was. The short form drops only the symbolic middle part.
    WriteObjectiveAfterShift(full, 3, 230, 0, -1, FormulaForm::Full);
    EXPECT_EQ(Of(full), "F3 = F2 + Theta * bagalau = 230 + 0 * (-1) = 230");
    FormulaText shortForm;
    WriteObjectiveAfterShift(shortForm, 3, 230, 0, -1, FormulaForm::Short);
    EXPECT_EQ(Of(shortForm), "F3 = 230 + 0 * (-1) = 230");

    FormulaText amount;
    // Both sums are passed beside their difference: supply 90 exceeds demand 80, so a fictitious
    // consumer takes the remaining 10.
    WriteFictitiousAmount(amount, FictitiousParty::Consumer, 4, 90, 80, 10);
    EXPECT_EQ(Of(amount), "B[4] = SumA - SumB = 90 - 80 = 10");
    FormulaText allocation;
    WriteAllocation(allocation, 1, 2, 50, 40, 40);
    EXPECT_EQ(Of(allocation), "X[1,2] = min(50, 40) = 40");
    FormulaText theta;
    WriteTheta(theta, {3, 3, 0});
    EXPECT_EQ(Of(theta), "Theta = X[3,3] = 0");
}

// These sentences introduce a step, where the test above holds the formulas inside it. The
// entering cell stays (3,2) with an estimate of size 3 throughout, so the differences in wording
// come from the pivot rule and the sense alone.
TEST(Notation, TheLinesThatOpenEachKindOfStep) {
    FormulaText potentials;
    WritePotentialsRule(potentials);
    EXPECT_EQ(Of(potentials),
              "Potencialdar: bazistik torkozderde alfa[i] + betta[j] = C[i,j], alfa[1] = 0");
    FormulaText estimates;
    WriteEstimatesRule(estimates);
    EXPECT_EQ(Of(estimates), "Bagalaular: bos torkozderde (i,j): C[i,j] - alfa[i] - betta[j]");
    FormulaText steepest;
    WriteEnteringRule(steepest, {3, 2, -3, PivotRule::SteepestEstimate}, false);
    EXPECT_EQ(Of(steepest), "min d = -3 < 0: (3,2) torkozi zhosparga kiredi");
    FormulaText guard;
    WriteEnteringRule(guard, {3, 2, -3, PivotRule::LowestCell}, false);
    EXPECT_EQ(Of(guard), "Birinshi teris bagalau (3,2): -3: (3,2) torkozi zhosparga kiredi");
    FormulaText largest;
    WriteEnteringRule(largest, {3, 2, 3, PivotRule::SteepestEstimate}, true);
    EXPECT_EQ(Of(largest), "max d = 3 > 0: (3,2) torkozi zhosparga kiredi");
    FormulaText firstAbove;
    WriteEnteringRule(firstAbove, {3, 2, 3, PivotRule::LowestCell}, true);
    EXPECT_EQ(Of(firstAbove), "Birinshi on bagalau (3,2): 3: (3,2) torkozi zhosparga kiredi");
    FormulaText cycle;
    WriteCycleRule(cycle, 3, 2);
    EXPECT_EQ(Of(cycle), "Cikl (3,2) torkozinen bastalip, tek bazistik torkozderde buriladi");
    FormulaText shift;
    WriteShiftRule(shift);
    EXPECT_EQ(Of(shift), "(+) torkozderge Theta kosiladi, (-) torkozderden Theta alinadi");
    FormulaText optimal;
    // The first flag tells whether the optimal plan still ships on a blocked route, the second
    // whether profit is maximised. They act separately: the first changes the conclusion after the
    // colon, the second turns >= 0 into <= 0.
    WriteOptimalRule(optimal, false, false);
    EXPECT_EQ(Of(optimal), "Barlik bagalaular >= 0: zhospar tiimdi");
    FormulaText blocked;
    WriteOptimalRule(blocked, true, false);
    EXPECT_EQ(Of(blocked), "Barlik bagalaular >= 0: zhabik bagitsiz zhospar zhok");
    FormulaText most;
    WriteOptimalRule(most, false, true);
    EXPECT_EQ(Of(most), "Barlik bagalaular <= 0: zhospar tiimdi");
    FormulaText mostBlocked;
    WriteOptimalRule(mostBlocked, true, true);
    EXPECT_EQ(Of(mostBlocked), "Barlik bagalaular <= 0: zhabik bagitsiz zhospar zhok");
}

TEST(Notation, TheObjectiveAsASumAndItsShortForm) {
    Problem p;
    p.Na = 2;
    p.Nb = 2;
    p.C = {};
    // Rows and columns count from 1, so the leading 0 fills the unused column 0.
    p.C[1] = {0, 1, 5};
    p.C[2] = {0, 8, 2};
    Matrix X{};
    X[1] = {0, 10, Empty};
    // Cell (2,1) is basic with amount 0 and cost 8. Neither it nor the empty cell (1,2) gives a
    // term, which leaves 1*10 + 2*30 = 70.
    X[2] = {0, 0, 30};
    FormulaText sum;
    WriteObjectiveSum(sum, 1, p, X, 70, FormulaForm::Full);
    EXPECT_EQ(Of(sum), "F1 = 1*10 + 2*30 = 70");
    FormulaText value;
    WriteObjectiveSum(value, 1, p, X, 70, FormulaForm::Short);
    EXPECT_EQ(Of(value), "F1 = 70");
}

// The words beside the formulas, on table 1 of the README's problem where it
// has them: the cycle (3,2)+ (1,2)- (1,1)+ (2,1)- (2,3)+ (3,3)-.
TEST(Notation, TheWordsOfTheWorkedSolution) {
    Matrix X{};
    X[1] = {0, 10, 40, Empty};
    X[2] = {0, 10, Empty, 10};
    X[3] = {0, Empty, Empty, 10};
    Cycle cycle;
    cycle.count = 6;
    // The order matters: the entering cell stands at index 0 and the signs alternate from there,
    // so the cells that give up Theta are at indexes 1, 3 and 5, with amounts 40, 10 and 10.
    const CellPlace cells[] = {{3, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 3}, {3, 3}};
    for (std::size_t k = 0; k < 6; ++k) {
        cycle.cells[k] = cells[k];
    }
    // The least amount, 10, occurs at both (2,1) and (3,3). This record settles which of the two
    // leaves the basis.
    const Leaving tied{2, 1, 10};
    // The writers fill a FormulaText passed to them, so each case runs a lambda on the spot and
    // keeps the finished text as a value.
    const struct {
        FormulaText text;
        const char* want;
    } cases[] = {
        {[] {
             FormulaText t;
             WriteFictitiousParty(t, FictitiousParty::Consumer, 4, 90, 80, 10);
             return t;
         }(),
         "Zhalgan tutunshi B[4] = SumA - SumB = 90 - 80 = 10"},
        {[] {
             FormulaText t;
             // The arguments keep the order supply, demand for either party. Only the text turns
             // the difference round, so that 110 - 90 comes out positive.
             WriteFictitiousParty(t, FictitiousParty::Supplier, 3, 90, 110, 20);
             return t;
         }(),
         "Zhalgan tasimaldaushi A[3] = SumB - SumA = 110 - 90 = 20"},
        {[] {
             FormulaText t;
             WriteFirstPlanRule(t, FirstPlanRule::NorthWest);
             return t;
         }(),
         "Bastapki zhospar: soltustik-batis burish adisi"},
        {[] {
             FormulaText t;
             // Arguments are the number of basic cells and then the two sizes: 4 cells where 3 + 3
             // - 1 = 5 make a basis.
             WriteDegeneratePlan(t, 4, 3, 3);
             return t;
         }(),
         "k = 4 < n+m-1 = 5: azgindalgan zhospar"},
        {[&] {
             FormulaText t;
             WriteTheta(t, X, cycle, tied, FormulaForm::Full);
             return t;
         }(),
         "Theta = min(X[1,2], X[2,1], X[3,3]) = min(40, 10, 10) = 10"},
        {[&] {
             FormulaText t;
             WriteTheta(t, X, cycle, tied, FormulaForm::Short);
             return t;
         }(),
         "Theta = X[2,1] = 10"},
        {[&] {
             FormulaText t;
             // Both tied cells drop to 0, but one cell enters, so just one may leave. The other
             // stays basic with amount 0, which keeps the number of basic cells unchanged.
             WriteLeaving(t, X, cycle, tied, FormulaForm::Full);
             return t;
         }(),
         "X[2,1], X[3,3] = 10: X[2,1] shigadi, X[3,3] = 0 kaladi"},
        {[&] {
             FormulaText t;
             WriteLeaving(t, X, cycle, tied, FormulaForm::Short);
             return t;
         }(),
         "X[2,1] shigadi"},
        {[&] {
             // The lowest-cell rule may take the later of a tie.
             FormulaText t;
             WriteLeaving(t, X, cycle, {3, 3, 10}, FormulaForm::Full);
             return t;
         }(),
         "X[2,1], X[3,3] = 10: X[3,3] shigadi, X[2,1] = 0 kaladi"},
        {[] {
             FormulaText t;
             WriteDegenerateStep(t);
             return t;
         }(),
         "Theta = 0: azgindalgan kadam"},
        {[&] {
             FormulaText t;
             // Moving to another optimal plan changes amounts only when Theta is above 0, hence
             // the added comparison at the end.
             WriteOtherTheta(t, X, cycle, tied);
             return t;
         }(),
         "Theta = min(X[1,2], X[2,1], X[3,3]) = min(40, 10, 10) = 10 > 0"},
        {[] {
             FormulaText t;
             // The kind of party decides which side is named: goods assigned to a fictitious
             // consumer are left over at a real supplier, A2, while goods from a fictitious
             // supplier are missing at a real consumer, B2.
             WritePartyAmount(t, FictitiousParty::Consumer, 2, 10);
             return t;
         }(),
         "A2: 10 artik"},
        {[] {
             FormulaText t;
             WritePartyAmount(t, FictitiousParty::Supplier, 2, 10);
             return t;
         }(),
         "B2: 10 zhetpeidi"},
        {[] {
             FormulaText t;
             WriteUniqueOptimum(t, true);
             return t;
         }(),
         "Tiimdi zhospar zhalgiz"},
        {[] {
             FormulaText t;
             WriteUniqueOptimum(t, false);
             return t;
         }(),
         "Baska tiimdi zhospar bar"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Of(c.text), c.want);
    }
}

// The answer's plan: the real routes only, or the real basic cells with
// their 0 when none ships; the fictitious party's cells are left out.
TEST(Notation, ThePlanOfTheAnswerHasTheRealRoutes) {
    Problem p;
    p.Na = 2;
    p.Nb = 3; // consumer 3 fictitious
    p.C[1] = {0, 1, 5, 0};
    p.C[2] = {0, 8, 2, 0};
    Matrix X{};
    X[1] = {0, 10, Empty, 5};
    X[2] = {0, Empty, 30, Empty};
    FormulaText real;
    // Naming the fictitious party drops its cells, here the 5 units in column 3. The call without
    // it, below, lists them too.
    WritePlan(real, p, X, FictitiousParty::Consumer);
    EXPECT_EQ(Of(real), "X[1,1] = 10, X[2,2] = 30");
    FormulaText all;
    WritePlan(all, p, X);
    EXPECT_EQ(Of(all), "X[1,1] = 10, X[1,3] = 5, X[2,2] = 30");
    FormulaText cost;
    // A term is kept for its amount, not its cost: 0*5 for the fictitious cell appears although it
    // adds nothing to 70.
    WriteOtherObjective(cost, p, X, 70, 2);
    EXPECT_EQ(Of(cost), "F = 1*10 + 0*5 + 2*30 = 70 = F2");
    // All 45 units now go to the fictitious consumer. The real basic cells are listed with their
    // 0, so the answer is not an empty line.
    X[1] = {0, 0, Empty, 15};
    X[2] = {0, Empty, 0, 30};
    FormulaText zeros;
    WritePlan(zeros, p, X, FictitiousParty::Consumer);
    EXPECT_EQ(Of(zeros), "X[1,1] = 0, X[2,2] = 0");
}

// Row 1 holds 51 columns from column 20 before a wait's "(any key)"; the
// short forms are those that fit there at the largest values: F of 11
// digits, amounts of 7 digits, potentials and estimates of 6 characters (-49995:
// a value past 65535 is one with M).
TEST(Notation, RowOnesFormsFitAtTheLargestValues) {
    // This full form takes 54 characters, more than the 51 available, and is therefore checked for
    // its text but left out of the length check below. The short form of the same potential takes
    // 36.
    FormulaText whole;
    WritePotential(whole, {Line::Row, 6, 5}, 9999, -39996, -49995);
    EXPECT_EQ(Of(whole), "alfa[6] = C[6,5] - betta[5] = 9999 - (-39996) = -49995");
    FormulaText potential;
    WritePotential(potential, {Line::Row, 6, 5}, 9999, -39996, -49995, FormulaForm::Short);
    EXPECT_EQ(Of(potential), "alfa[6] = C[6,5] - betta[5] = -49995");
    FormulaText estimate;
    WriteEstimate(estimate, 5, 6, 9999, -49995, -49995, 49995);
    FormulaText entering;
    WriteEntering(entering, {5, 6, -49995, PivotRule::LowestCell}, false);
    FormulaText shift;
    // The largest F is 4999995 units, five amounts of 999999, at a cost of 9999 each: 49994950005.
    WriteObjectiveValue(shift, 255, 49994950005);
    FormulaText theta;
    WriteTheta(theta, {6, 5, 4999995});
    Problem p;
    p.Na = 6;
    p.Nb = 5;
    FormulaText objective;
    WriteObjectiveSum(objective, 255, p, p.X, 49994950005, FormulaForm::Short);
    for (const FormulaText* formula :
         {&potential, &estimate, &entering, &shift, &theta, &objective}) {
        EXPECT_LE(formula->Size(), ExplanationRoom) << formula->View();
    }
}

} // namespace

namespace {

constexpr std::int32_t M = BlockedCost;

// A 2 x 3 problem with routes (1,3) and (2,1) blocked, with the plan
// X[1,1] = 10, X[1,2] = 20, X[2,2] = 5, X[2,3] = 15 and its potentials
// alfa = 0, -2; betta = 1, 5, 6.
struct BlockedTable {
    // Supply and demand both total 50, so no fictitious party is needed. The member is initialised
    // before the constructor body runs, which then only adds the plan and potentials.
    Problem p = MakeProblem({30, 20}, {10, 25, 15}, {{1, 5, M}, {M, 3, 4}});
    BlockedTable() {
        SetPlan(p, {{10, 20, E}, {E, 5, 15}});
        p.alfa[1] = 0;
        // EncodeM takes the constant first and the number of Ms second, so this is a plain -2. The
        // potentials fit all four basic cells: 0+1 = 1, 0+5 = 5, -2+5 = 3 and -2+6 = 4.
        p.alfa[2] = EncodeM(-2, 0);
        p.betta[1] = 1;
        p.betta[2] = 5;
        p.betta[3] = 6;
    }
};

} // namespace

// Every value in the one form: M in the costs, potentials and estimates with
// M in parentheses as operands, the objective's M part as an amount.
TEST(Notation, FormulasWithM) {
    const BlockedTable t;
    const std::int32_t mMinus4 = EncodeM(-4, 1);
    const struct {
        std::function<void(FormulaText&)> write;
        const char* want;
    } cases[] = {
        {[&](FormulaText& f) { WriteBlockedRoutes(f, t.p); },
         "Zhabik bagittar: C[1,3] = M, C[2,1] = M"},
        {[&](FormulaText& f) {
             WritePotential(f, {Line::Column, 1, 3}, M, 0, M);
         },
         "betta[3] = C[1,3] - alfa[1] = M - 0 = M"},
        {[&](FormulaText& f) {
             // An operand with two parts needs its parentheses, since the minus applies to both: 4
             // - (M-4) = -M+8. A lone M or 2M goes without them, but a negative one, (-M), has
             // them.
             WritePotential(f, {Line::Row, 2, 3}, 4, mMinus4, EncodeM(8, -1));
         },
         "alfa[2] = C[2,3] - betta[3] = 4 - (M-4) = -M+8"},
        {[&](FormulaText& f) {
             WritePotential(f, {Line::Row, 2, 3}, 4, mMinus4, EncodeM(8, -1), FormulaForm::Short);
         },
         "alfa[2] = C[2,3] - betta[3] = -M+8"},
        {[&](FormulaText& f) { WriteEstimate(f, 1, 3, 6, 0, mMinus4, EncodeM(10, -1)); },
         "(1,3): 6 - 0 - (M-4) = -M+10"},
        {[&](FormulaText& f) { WriteEstimate(f, 2, 1, M, EncodeM(0, -1), 1, EncodeM(-1, 2)); },
         "(2,1): M - (-M) - 1 = 2M-1"},
        {[&](FormulaText& f) { WriteEstimate(f, 2, 1, M, EncodeM(0, 2), 0, EncodeM(0, -1)); },
         "(2,1): M - 2M - 0 = -M"},
        {[&](FormulaText& f) {
             WriteEntering(f, {1, 3, EncodeM(3, -1), PivotRule::SteepestEstimate}, false);
         },
         "X = (1,3): min d = -M+3"},
        {[&](FormulaText& f) {
             // The table is const and shared by the cases, so a plan that ships 15 on blocked
             // route (1,3) is set on a copy.
             Problem q = t.p;
             SetPlan(q, {{10, 5, 15}, {E, 20, E}});
             WriteObjectiveSum(f, 1, q, q.X, EncodeWideM(85, 15), FormulaForm::Full);
         },
         "F1 = 1*10 + 5*5 + M*15 + 3*20 = 15M+85"},
        {[&](FormulaText& f) {
             // The M parts cancel, 15M + 15 * (-M) = 0, and the constants give 85 + 15 * 3 = 130:
             // a shift that empties the blocked route brings F back to a plain number.
             WriteObjectiveAfterShift(f, 2, EncodeWideM(85, 15), 15, EncodeM(3, -1),
                                      FormulaForm::Full);
         },
         "F2 = F1 + Theta * bagalau = (15M+85) + 15 * (-M+3) = 130"},
        {[&](FormulaText& f) { WriteObjectiveValue(f, 4, EncodeWideM(-3, 10)); }, "F4 = 10M-3"},
        {[&](FormulaText& f) { WriteBestEstimate(f, EncodeM(0, 1), false); }, "min d = M >= 0"},
        {[&](FormulaText& f) { WriteBlockedAmount(f, 2, 3, 10, BlockedCost); },
         "X[2,3] = 10, C[2,3] = M"},
        {[&](FormulaText& f) { WriteBlockedAmount(f, 2, 3, 10, -BlockedCost); },
         "X[2,3] = 10, C[2,3] = -M"},
        {[&](FormulaText& f) {
             Penalties penalties;
             // Index 0 is unused. A Closed line has no penalty to show, so P(B1) is missing from
             // the text, and row 3 lies beyond the 2 rows passed below.
             penalties.row = {0, 4, EncodeM(-3, 1), Penalties::Closed};
             penalties.col = {0, Penalties::Closed, 2, EncodeM(0, 1)};
             WritePenalties(f, penalties, 2, 3);
         },
         "P(A1) = 4, P(A2) = M-3, P(B2) = 2, P(B3) = M"},
        {[&](FormulaText& f) { WriteCertificate(f, t.p, t.p.alfa, t.p.betta, 2); },
         "A*alfa + B*betta = 30*0 + 20*(-2) + 10*1 + 25*5 + 15*6 = 185 = F2"},
    };
    for (const auto& c : cases) {
        FormulaText text;
        c.write(text);
        EXPECT_EQ(Of(text), c.want);
    }
}

// An optimum that still ships on a blocked route: the certificate's total
// has its M part, and the M parts of the potentials alone sum to the amount
// on the blocked routes.
TEST(Notation, TheCertificateOfAnOptimumThatNeedsABlockedRoute) {
    // Supplier 2 has 20 and can reach only consumer 1, whose demand is 15:
    // 5 must go on the blocked route (2,2).
    Problem p = MakeProblem({5, 20}, {15, 10}, {{2, 3}, {1, M}});
    SetPlan(p, {{E, 5}, {15, 5}});
    p.alfa[1] = 0;
    p.betta[2] = 3;
    // Follows from basic cell (2,2): M - betta[2] = M-3. Then betta[1] = 1 - (M-3) = -M+4 from
    // cell (2,1), so the M reaches a potential whose own cost has none.
    p.alfa[2] = EncodeM(-3, 1);
    p.betta[1] = EncodeM(4, -1);
    FormulaText certificate;
    WriteCertificate(certificate, p, p.alfa, p.betta, 1);
    EXPECT_EQ(Of(certificate), "A*alfa + B*betta = 5*0 + 20*(M-3) + 15*(-M+4) + 10*3 = 5M+30 = F1");
    FormulaText mPart;
    // Only potentials with an M part give a term, so alfa[1] = 0 and betta[2] = 3 are absent. What
    // remains, 20 - 15 = 5, is the amount on (2,2).
    WriteCertificateMPart(mPart, p, p.X, p.alfa, p.betta);
    EXPECT_EQ(Of(mPart), "M: A*alfa + B*betta = 20*1 + 15*(-1) = 5 = X[2,2]");
}

// The same for the largest profit, where a blocked route is worth -M: the M
// part of the certificate is less the amount on the blocked routes.
TEST(Notation, TheCertificateOfALargestProfitThatNeedsBlockedRoutes) {
    // Supplier 2 has 20 and can reach only consumer 1, whose demand is 15;
    // supplier 1 has 10 and can reach only consumer 2.
    Problem p = MakeProblem({10, 20}, {15, 15}, {{-M, 3}, {1, -M}});
    p.Maximise = true;
    SetPlan(p, {{E, 10}, {15, 5}});
    p.alfa[1] = 0;
    p.betta[2] = 3;
    // With the blocked route worth -M the signs turn: -M - 3 here, and 1 - (-M-3) = M+4 for
    // betta[1].
    p.alfa[2] = EncodeM(-3, -1);
    p.betta[1] = EncodeM(4, 1);
    FormulaText mPart;
    WriteCertificateMPart(mPart, p, p.X, p.alfa, p.betta);
    EXPECT_EQ(Of(mPart), "M: A*alfa + B*betta = 20*(-1) + 15*1 = -5 = -X[2,2]");
    // With three blocked cells in use, betta[2] gains an M part and adds a third term. The sum of
    // -20 matches 5 + 5 + 10 units, and each blocked cell is named with its own minus.
    p.C[1][1] = -M;
    p.C[1][2] = -M;
    p.betta[2] = -M;
    SetPlan(p, {{5, 5}, {10, 10}});
    FormulaText two;
    WriteCertificateMPart(two, p, p.X, p.alfa, p.betta);
    EXPECT_EQ(Of(two),
              "M: A*alfa + B*betta = 20*(-1) + 15*1 + 15*(-1) = -20 = -X[1,1] - X[1,2] - X[2,2]");
}

// The certificate's sum in pairs at its bounds: terms of 4999995 x 49995 and
// partial sums near 5 x 10^11, past the wide encoding's constant, each
// potential -5M-49995 or 5M+49995.
TEST(Notation, TheCertificateIsExactAtItsBounds) {
    Problem p;
    p.Na = 6;
    p.Nb = 5;
    for (int i = 1; i <= 5; ++i) {
        p.A[i] = 999999;
        p.alfa[i] = EncodeM(-49995, -5);
    }
    // The sixth supply equals the other five together, so the supplies total 9999990 against
    // demands of 4999995. The sum just adds products and needs no balanced problem.
    p.A[6] = 4999995;
    p.alfa[6] = EncodeM(-49995, -5);
    for (int j = 1; j <= 5; ++j) {
        p.B[j] = 999999;
        p.betta[j] = EncodeM(49995, 5);
    }
    // A: 9999990 units at -5M-49995; B: 4999995 at 5M+49995.
    const BigM sum = CertificateSum(p, p.alfa, p.betta);
    // A BigM holds the constant first and the M count second. The factors are long long because
    // 4999995 * 49995 does not fit in 32 bits.
    EXPECT_EQ(sum, (BigM{-4999995LL * 49995, -4999995LL * 5}));
    // The constant reached after the supplies alone is already beyond what the wide encoding can
    // hold, although the demands then bring it back by half. The running sum therefore has to be
    // kept as a pair.
    EXPECT_GT(9999990LL * 49995, MaxWideConstant);
    FormulaText certificate;
    WriteCertificate(certificate, p, p.alfa, p.betta, 99);
    // Only the end of the text is compared, as eleven products stand before it; the length check
    // then covers the whole.
    EXPECT_NE(certificate.View().find(" = -24999975M-249974750025 = F99"), std::string_view::npos)
        << certificate.View();
    EXPECT_LT(certificate.Size(), FormulaText::Capacity);
    // Every term on one side: the partial sums at their largest.
    for (int j = 1; j <= 5; ++j) {
        // With the demands' potentials negative as well, nothing cancels: 9999990 + 4999995 =
        // 14999985 units, each at -5M-49995.
        p.betta[j] = EncodeM(-49995, -5);
    }
    EXPECT_EQ(CertificateSum(p, p.alfa, p.betta), (BigM{-14999985LL * 49995, -14999985LL * 5}));
}
