// The one notation: each formula's full form as the worked solution writes
// it, and row 1's form within its 61 columns at the largest values.

#include <gtest/gtest.h>

#include <string>

#include "notation.h"
#include "practice_texts.h"

namespace {

std::string Of(const FormulaText& text) {
    return std::string(text.View());
}

TEST(Notation, TheFormsOfEachFormula) {
    FormulaText potential;
    WritePotential(potential, {Line::Column, 1, 2}, 1, 0, 1);
    EXPECT_EQ(Of(potential), "betta[2] = C[1,2] - alfa[1] = 1 - 0 = 1");

    FormulaText estimate;
    WriteEstimate(estimate, 1, 3, 6, 0, 7, -1);
    EXPECT_EQ(Of(estimate), "(1,3): 6 - 0 - 7 = -1");

    FormulaText steepest;
    WriteEntering(steepest, {1, 3, -1, PivotRule::SteepestEstimate});
    EXPECT_EQ(Of(steepest), "X = (1,3): min d = -1");
    FormulaText first;
    WriteEntering(first, {2, 1, -2, PivotRule::LowestCell});
    EXPECT_EQ(Of(first), "X = (2,1): birinshi d < 0 = -2");

    FormulaText full;
    WriteObjectiveAfterShift(full, 3, 230, 0, -1, FormulaForm::Full);
    EXPECT_EQ(Of(full), "F3 = F2 + Theta * bagalau = 230 + 0 * (-1) = 230");
    FormulaText shortForm;
    WriteObjectiveAfterShift(shortForm, 3, 230, 0, -1, FormulaForm::Short);
    EXPECT_EQ(Of(shortForm), "F3 = 230 + 0 * (-1) = 230");

    FormulaText amount;
    WriteFictitiousAmount(amount, FictitiousParty::Consumer, 4, 90, 80, 10);
    EXPECT_EQ(Of(amount), "B[4] = SumA - SumB = 90 - 80 = 10");
    FormulaText allocation;
    WriteAllocation(allocation, 1, 2, 50, 40, 40);
    EXPECT_EQ(Of(allocation), "X[1,2] = min(50, 40) = 40");
    FormulaText theta;
    WriteTheta(theta, {3, 3, 0});
    EXPECT_EQ(Of(theta), "Theta = X[3,3] = 0");
}

TEST(Notation, TheLinesThatOpenEachKindOfStep) {
    FormulaText potentials;
    WritePotentialsRule(potentials);
    EXPECT_EQ(Of(potentials),
              "Potencialdar: bazistik torkozderde alfa[i] + betta[j] = C[i,j], alfa[1] = 0");
    FormulaText estimates;
    WriteEstimatesRule(estimates);
    EXPECT_EQ(Of(estimates), "Bagalaular: bos torkozderde (i,j): C[i,j] - alfa[i] - betta[j]");
    FormulaText steepest;
    WriteEnteringRule(steepest, {3, 2, -3, PivotRule::SteepestEstimate});
    EXPECT_EQ(Of(steepest), "min d = -3 < 0: (3,2) torkozi zhosparga kiredi");
    FormulaText guard;
    WriteEnteringRule(guard, {3, 2, -3, PivotRule::LowestCell});
    EXPECT_EQ(Of(guard), "Birinshi teris bagalau (3,2): -3: (3,2) torkozi zhosparga kiredi");
    FormulaText cycle;
    WriteCycleRule(cycle, 3, 2);
    EXPECT_EQ(Of(cycle), "Cikl (3,2) torkozinen bastalip, tek bazistik torkozderde buriladi");
    FormulaText shift;
    WriteShiftRule(shift);
    EXPECT_EQ(Of(shift), "(+) torkozderge Theta kosiladi, (-) torkozderden Theta alinadi");
    FormulaText optimal;
    WriteOptimalRule(optimal);
    EXPECT_EQ(Of(optimal), "Barlik bagalaular >= 0: zhospar tiimdi");
}

TEST(Notation, TheObjectiveAsASumAndItsShortForm) {
    Problem p;
    p.Na = 2;
    p.Nb = 2;
    p.C = {};
    p.C[1] = {0, 1, 5};
    p.C[2] = {0, 8, 2};
    Matrix X{};
    X[1] = {0, 10, Empty};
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
    const CellPlace cells[] = {{3, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 3}, {3, 3}};
    for (std::size_t k = 0; k < 6; ++k) {
        cycle.cells[k] = cells[k];
    }
    const Leaving tied{2, 1, 10};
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
             WriteOtherTheta(t, X, cycle, tied);
             return t;
         }(),
         "Theta = min(X[1,2], X[2,1], X[3,3]) = min(40, 10, 10) = 10 > 0"},
        {[] {
             FormulaText t;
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
    WritePlan(real, p, X, FictitiousParty::Consumer);
    EXPECT_EQ(Of(real), "X[1,1] = 10, X[2,2] = 30");
    FormulaText all;
    WritePlan(all, p, X);
    EXPECT_EQ(Of(all), "X[1,1] = 10, X[1,3] = 5, X[2,2] = 30");
    FormulaText cost;
    WriteOtherObjective(cost, p, X, 70, 2);
    EXPECT_EQ(Of(cost), "F = 1*10 + 0*5 + 2*30 = 70 = F2");
    X[1] = {0, 0, Empty, 15};
    X[2] = {0, Empty, 0, 30};
    FormulaText zeros;
    WritePlan(zeros, p, X, FictitiousParty::Consumer);
    EXPECT_EQ(Of(zeros), "X[1,1] = 0, X[2,2] = 0");
}

// Row 1 holds 61 columns from column 20; the short forms are those that
// fit there at the largest values: F of 11 digits, amounts of 7 digits,
// potentials and estimates of 6 characters.
TEST(Notation, RowOnesFormsFitAtTheLargestValues) {
    FormulaText potential;
    WritePotential(potential, {Line::Row, 6, 5}, 9999, -39996, -49995);
    EXPECT_EQ(Of(potential), "alfa[6] = C[6,5] - betta[5] = 9999 - (-39996) = -49995");
    FormulaText estimate;
    WriteEstimate(estimate, 5, 6, 9999, -49995, -49995, 99999);
    FormulaText entering;
    WriteEntering(entering, {5, 6, -99999, PivotRule::LowestCell});
    FormulaText shift;
    WriteObjectiveAfterShift(shift, 255, 99999999999, 4999995, -99999, FormulaForm::Short);
    FormulaText theta;
    WriteTheta(theta, {6, 5, 4999995});
    Problem p;
    p.Na = 6;
    p.Nb = 5;
    FormulaText objective;
    WriteObjectiveSum(objective, 255, p, p.X, 99999999999, FormulaForm::Short);
    for (const FormulaText* formula :
         {&potential, &estimate, &entering, &shift, &theta, &objective}) {
        EXPECT_LE(formula->Size(), RowOneRoom) << formula->View();
    }
}

} // namespace
