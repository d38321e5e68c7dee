#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "balance.h"
#include "big_m.h"
#include "cycle.h"
#include "first_plan.h"
#include "m_text.h"
#include "method_view.h"
#include "potentials.h"
#include "problem.h"
#include "shift.h"

// The formulas of the method in the program's one notation, for every place
// that writes one: the worked solution and the practice's explanations on
// row 1. Each formula has its full form, the worked solution's; where row 1
// cannot hold that at the largest values it also has a short form.

// A value that stands as an operand: a negative one in parentheses, so that
// "1 - (-3)" is not read as "1 - -3", and so is one of an M term and a
// constant, so that "6 - (M-4)" takes away the whole of it.
struct Operand {
    BigM value;
};
// The operands of the two encodings (big_m.h), and of a plain number.
inline Operand OperandOf(std::int32_t v) {
    return {DecodeM(v)};
}
inline Operand WideOperandOf(std::int64_t v) {
    return {DecodeWideM(v)};
}
inline Operand PlainOperand(std::int64_t v) {
    return {BigM{v, 0}};
}

// The names of the notation, from 1-based row and column.
struct CellName { // (i,j)
    int row;
    int col;
};
struct AmountName { // X[i,j]
    int row;
    int col;
};
struct CostName { // C[i,j]
    int row;
    int col;
};

// Values that may hold M are written through MText (m_text.h): the costs,
// potentials, estimates and penalties in the narrow encoding, the objective
// and its products in the wide one. Without M each is its plain number.

// One formula's text in a fixed buffer, so that writing one allocates
// nothing. It is ASCII: its size is its width on the screen.
class FormulaText {
  public:
    // More than the longest formula at the limits: the certificate of a
    // 5 x 6 table, eleven products of a seven-digit amount and a potential.
    static constexpr std::size_t Capacity = 512;

    FormulaText& operator<<(std::string_view text);
    FormulaText& operator<<(std::int64_t value);
    FormulaText& operator<<(const MText& value);
    FormulaText& operator<<(Operand operand);
    FormulaText& operator<<(CellName cell);
    FormulaText& operator<<(AmountName cell);
    FormulaText& operator<<(CostName cell);

    std::string_view View() const { return {text_, size_}; }
    std::size_t Size() const { return size_; }

  private:
    char text_[Capacity]{};
    std::size_t size_ = 0;
};

enum class FormulaForm : std::uint8_t { Full, Short };

// SumA = 50 + 20 + 10 = 80 ("SumA" or "SumB", over entries 1..count)
void WriteSum(FormulaText& text, std::string_view name, const Vector& amounts, int count,
              std::int32_t sum);
// B[4] = SumA - SumB = 90 - 80 = 10, or A[4] = SumB - SumA = ... for a
// fictitious supplier; index is the added party's number.
void WriteFictitiousAmount(FormulaText& text, FictitiousParty party, int index, std::int32_t sumA,
                           std::int32_t sumB, std::int32_t amount);
// The same after the party it names: "Zhalgan tutunshi B[4] = SumA - SumB =
// 90 - 80 = 10" (a fictitious consumer), "Zhalgan tasimaldaushi A[4] = ..."
// (a fictitious supplier).
void WriteFictitiousParty(FormulaText& text, FictitiousParty party, int index, std::int32_t sumA,
                          std::int32_t sumB, std::int32_t amount);
// Maksimum esebi: F -> max, before everything of a problem of the largest
// profit.
void WriteMaximumTask(FormulaText& text);
// Bastapki zhospar: zhol minimumi adisi: the rule of the first plan by its
// name.
void WriteFirstPlanRule(FormulaText& text, FirstPlanRule rule);
// P(A1) = 3, P(B2) = 1, ...: the lines still open.
void WritePenalties(FormulaText& text, const Penalties& penalties, int na, int nb);
// X[1,2] = min(50, 40): what is left of the row's supply and of the
// column's demand, of which the cell takes the smaller.
void WriteSmallerLeft(FormulaText& text, int row, int col, std::int32_t restA, std::int32_t restB);
// X[1,2] = min(50, 40) = 40
void WriteAllocation(FormulaText& text, int row, int col, std::int32_t restA, std::int32_t restB,
                     std::int32_t amount);
// k = 4 < n+m-1 = 5: azgindalgan zhospar: a plan of basicCells basic cells
// that needs basic zeros.
void WriteDegeneratePlan(FormulaText& text, int basicCells, int na, int nb);
// X[2,1] := 0
void WriteBasicZero(FormulaText& text, int row, int col);
// alfa[1] = 0
void WriteFirstPotential(FormulaText& text);
// betta[2] = C[1,2] - alfa[1] = 1 - 0 = 1, or alfa[i] from betta[j]: known
// is the potential it comes from, found the one it gives; short: betta[2] =
// C[1,2] - alfa[1] = 1.
void WritePotential(FormulaText& text, const PotentialStep& step, std::int32_t cost,
                    std::int32_t known, std::int32_t found, FormulaForm form = FormulaForm::Full);
// F1 = 260: a table's cost alone.
void WriteObjectiveValue(FormulaText& text, std::uint32_t table, std::int64_t objective);
// F1 = 1*10 + 1*40 + 5*10 = 260 over the cells of plan X that carry an
// amount; short: F1 = 260.
void WriteObjectiveSum(FormulaText& text, std::uint32_t table, const Problem& p, const Matrix& X,
                       std::int64_t objective, FormulaForm form);
// (1,3): 6 - 0 - 7 = -1
void WriteEstimate(FormulaText& text, int row, int col, std::int32_t cost, std::int32_t alfa,
                   std::int32_t betta, std::int32_t estimate);
// X = (1,3): min d = -1, or X = (2,1): birinshi d < 0 = -2 under the
// guard's rule; for the largest profit (maximise) X = (1,3): max d = 3, or
// X = (2,1): birinshi d > 0 = 2.
void WriteEntering(FormulaText& text, const Entering& entering, bool maximise);
// (1,3)+ (3,3)- (3,2)+ (1,2)-
void WriteCycle(FormulaText& text, const Cycle& cycle);
// Theta = min(X[1,2], X[2,1], X[3,3]) = min(40, 10, 10) = 10: the least
// amount of the "(-)" cells in the order of the cycle, on the plan X before
// the shift; short: Theta = X[2,1] = 10.
void WriteTheta(FormulaText& text, const Matrix& X, const Cycle& cycle, const Leaving& leaving,
                FormulaForm form);
// The short form alone.
void WriteTheta(FormulaText& text, const Leaving& leaving);
// X[2,1] shigadi: the cell that leaves; when several "(-)" cells of the
// cycle hold Theta on plan X, each of them: "X[2,1], X[3,3] = 10: X[2,1]
// shigadi, X[3,3] = 0 kaladi" (the others stay as basic zeros); short:
// X[2,1] shigadi.
void WriteLeaving(FormulaText& text, const Matrix& X, const Cycle& cycle, const Leaving& leaving,
                  FormulaForm form);
// The tie alone, without the cells that stay: "X[2,1], X[3,3] = 10: X[2,1]
// shigadi".
void WriteLeavingTie(FormulaText& text, const Matrix& X, const Cycle& cycle,
                     const Leaving& leaving);
// Theta = 0: azgindalgan kadam: a step that moves nothing.
void WriteDegenerateStep(FormulaText& text);
// F3 = F2 + Theta * bagalau = 230 + 0 * (-1) = 230, table being the one
// the shift leads to; short: F3 = 230 + 0 * (-1) = 230.
void WriteObjectiveAfterShift(FormulaText& text, std::uint32_t table, std::int64_t before,
                              std::int32_t theta, std::int32_t estimate, FormulaForm form);
// X[1,1] = 20, X[1,2] = 30: the cells of plan X that carry an amount, or,
// when none does, its basic cells with their 0; the cells of the real
// parties only, leaving out those of the fictitious party.
void WritePlan(FormulaText& text, const Problem& p, const Matrix& X,
               FictitiousParty party = FictitiousParty::None);
// What a cell of the fictitious party holds, as what it is: "A2: 10 artik"
// (left over at supplier 2) for a fictitious consumer, "B2: 10 zhetpeidi"
// (consumer 2 short) for a fictitious supplier; index is the real party's
// number.
void WritePartyAmount(FormulaText& text, FictitiousParty party, int index, std::int32_t amount);
// min d = 1 >= 0, or for the largest profit (maximise) max d = -1 <= 0: the
// best estimate of the optimal table, which improves nothing.
void WriteBestEstimate(FormulaText& text, std::int32_t best, bool maximise);
// A*alfa + B*betta = 50*0 + 20*2 + 20*1 = 230 = F3: the potentials give the
// plan's cost. With M the total is 10M+230.
void WriteCertificate(FormulaText& text, const Problem& p, const Vector& alfa, const Vector& betta,
                      std::uint32_t table);
// The sum of the certificate as a + bM, in pairs: its terms reach 4999995 x
// 49995 and its partial sums 5 x 10^11 with M parts near 5 x 10^7, beyond the
// wide encoding's constant, though the whole sum is the objective's.
BigM CertificateSum(const Problem& p, const Vector& alfa, const Vector& betta);
// M: A*alfa + B*betta = 20*1 + 10*(-1) = 10 = X[2,3] + X[3,1]: the M part of
// the certificate over the potentials that hold M, and the amounts on the
// blocked routes of plan X (-X[2,3] - X[3,1] for the largest profit). The M
// parts of the potentials price no route above its own M part, so no plan
// puts less on the blocked routes.
void WriteCertificateMPart(FormulaText& text, const Problem& p, const Matrix& X, const Vector& alfa,
                           const Vector& betta);
// Zhabik bagittar: C[1,3] = M, C[2,1] = M: the blocked routes of p; nothing
// when it has none.
void WriteBlockedRoutes(FormulaText& text, const Problem& p);
// X[2,3] = 10, C[2,3] = M: a blocked route that carries an amount, of
// that cost (-M for the largest profit).
void WriteBlockedAmount(FormulaText& text, int row, int col, std::int32_t amount,
                        std::int32_t cost);
// (1,3): d = 0, an empty cell that could enter at no cost.
void WriteZeroEstimate(FormulaText& text, int row, int col);
// Theta = min(X[2,2], X[1,1]) = min(10, 10) = 10 > 0, or ... = 0: what the
// cycle of such a cell would move on plan X.
void WriteOtherTheta(FormulaText& text, const Matrix& X, const Cycle& cycle,
                     const Leaving& leaving);
// Tiimdi zhospar zhalgiz (the optimal plan is unique), or Baska tiimdi
// zhospar bar (another optimal plan exists).
void WriteUniqueOptimum(FormulaText& text, bool unique);
// F = 3*20 + 4*20 + 3*20 = 200 = F1: the cost of another optimal plan X,
// the same as that of the optimal table.
void WriteOtherObjective(FormulaText& text, const Problem& p, const Matrix& X,
                         std::int64_t objective, std::uint32_t table);

// The lines that open each kind of step the first time it comes, saying
// what the step does, with the cell and values of the table.
// Potencialdar: bazistik torkozderde alfa[i] + betta[j] = C[i,j], alfa[1] = 0
void WritePotentialsRule(FormulaText& text);
// Bagalaular: bos torkozderde (i,j): C[i,j] - alfa[i] - betta[j]
void WriteEstimatesRule(FormulaText& text);
// min d = -3 < 0: (3,2) torkozi zhosparga kiredi, or under the guard's rule
// Birinshi teris bagalau (3,2): -3: (3,2) torkozi zhosparga kiredi; for the
// largest profit (maximise) max d = 3 > 0: ..., Birinshi on bagalau ...
void WriteEnteringRule(FormulaText& text, const Entering& entering, bool maximise);
// Cikl (3,2) torkozinen bastalip, tek bazistik torkozderde buriladi: the
// cycle of the entering cell (row, col)
void WriteCycleRule(FormulaText& text, int row, int col);
// (+) torkozderge Theta kosiladi, (-) torkozderden Theta alinadi
void WriteShiftRule(FormulaText& text);
// Barlik bagalaular >= 0: zhospar tiimdi; when the optimum still ships on
// a blocked route, Barlik bagalaular >= 0: zhabik bagitsiz zhospar zhok (no
// plan does without them). For the largest profit (maximise) <= 0.
void WriteOptimalRule(FormulaText& text, bool blockedNeeded, bool maximise);

// A table of the answer key: "Tablica N2: F2 = 610; X[3,2] kiredi (-3), Theta
// = 10, X[2,1] shigadi": its cost, the entering cell with its estimate,
// Theta ("Theta = 0: azgindalgan kadam" for a step that moves nothing) and
// the cell that leaves, named with the others that hold Theta on plan X as
// the worked solution names them.
void WriteTableAnswer(FormulaText& text, std::uint32_t table, std::int64_t objective,
                      const Entering& entering, const Matrix& X, const Cycle& cycle,
                      const Leaving& leaving);
