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
    EXPECT_EQ(Of(first), "X = (2,1): first d < 0 = -2");

    FormulaText full;
    WriteObjectiveAfterShift(full, 3, 230, 0, -1, FormulaForm::Full);
    EXPECT_EQ(Of(full), "F3 = F2 + Theta * estimate = 230 + 0 * (-1) = 230");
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
