#pragma once

#include <array>
#include <cstdint>

#include "answer_field.h"
#include "cycle.h"
#include "potentials.h"
#include "problem.h"

// The usual mistakes of the method, recognised in a wrong answer from what
// the practice was told about the table: a wrong answer that equals what one
// of them gives is named by it. Each question checks its mistakes in the
// order below, and the first that gives the answer names it; an answer that
// none gives is plain wrong. No recogniser is asked about a right answer.
// With blocked routes a value a + bM is given only as exactly as a right
// answer must be (IsTypedValue).
enum class MistakeKind : std::uint8_t {
    None,
    // The fictitious amount as SumB - SumA, a potential as betta - C or
    // C + betta, an estimate as alfa + betta - C, a later F as F - Theta * d.
    SignTurned,
    // A potential from an empty cell of its line whose other potential is
    // known: C[i,j] - betta[j] of such a cell (cell).
    NotBasic,
    // An estimate with the potential of another row or column of the cell
    // (cell, whose own are to be used).
    OtherPotentials,
    // F with the product of cell left out, or taken twice.
    ProductMissing,
    ProductTwice,
    // F of the table before.
    PreviousObjective,
    // The entering cell: a cell (cell, value its estimate) of estimate 0 or
    // more while a negative one is left; a negative one that is not the
    // smallest; the plan called optimal while the smallest (value) is
    // negative; a cell picked when every estimate is 0 or more. For the
    // largest profit the same with the signs and the order turned round.
    EnteringNotNegative,
    EnteringNotSmallest,
    OptimalWithNegative,
    CellWhenOptimal,
    // A corner of the cycle on an empty cell other than the entering one
    // (cell); one in neither the row nor the column of the corner before.
    EmptyCorner,
    CornerOffLine,
    // Theta as the smallest amount of the "(+)" cells; as the largest of
    // the "(-)" cells.
    ThetaFromPlus,
    ThetaLargest,
    // A first plan's amount that is not the smaller of what its row and
    // column have left (rowLeft, colLeft) at cell.
    AmountNotSmaller,
};

struct Mistake {
    MistakeKind kind = MistakeKind::None;
    CellPlace cell{};
    std::int32_t value = 0; // an estimate, in the encoding of big_m.h
    std::int32_t rowLeft = 0;
    std::int32_t colLeft = 0;
    bool maximise = false; // of an entering cell's: the largest profit
};

// The potentials of a table answered so far; alfa[1] = 0 is given.
struct KnownPotentials {
    std::array<bool, Slots> alfa{};
    std::array<bool, Slots> betta{};
};

// The fictitious party's amount, amount being the right one.
Mistake FictitiousMistake(const TypedAnswer& answer, std::int32_t amount);
// A first plan's amount at cell, of a row with supply and a column with
// demand in all, what they have left before it, and the right amount.
Mistake PlanAmountMistake(const TypedAnswer& answer, CellPlace cell, std::int32_t supply,
                          std::int32_t demand, std::int32_t rowLeft, std::int32_t colLeft);
// F of the table whose plan p holds; for a later table (p.TableNo > 1)
// the F before and the step that led from it.
Mistake ObjectiveMistake(const TypedAnswer& answer, const Problem& p, std::int64_t before,
                         std::int32_t theta, std::int32_t estimate);
// The potential the step finds, p holding those known.
Mistake PotentialMistake(const TypedAnswer& answer, const Problem& p, const PotentialStep& step,
                         const KnownPotentials& known);
// The estimate of the empty cell (row, col), p holding the table's potentials.
Mistake EstimateMistake(const TypedAnswer& answer, const Problem& p, int row, int col);
// The entering cell of a table that is optimal or not: picked cell, of
// estimate picked, or claimed the plan optimal (claim); best is the table's
// smallest estimate, or for the largest profit (maximise) its largest.
Mistake EnteringMistake(bool optimal, bool claim, CellPlace cell, std::int32_t picked,
                        std::int32_t best, bool maximise);
// A corner picked after the corner before, on plan X before the shift;
// entering is the cycle's first cell.
Mistake CornerMistake(const Matrix& X, CellPlace entering, CellPlace before, CellPlace picked);
// Theta of the cycle on plan X before the shift.
Mistake ThetaMistake(const TypedAnswer& answer, const Matrix& X, const Cycle& cycle);
