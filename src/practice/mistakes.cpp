/*
 * Recognises which typical slip a wrong answer comes from, by recomputing the value each slip
 * would give from the problem's current numbers and comparing it with what was typed or picked.
 * Typed answers are compared through IsTypedValue, so an expression with M has to match as text;
 * picked cells are judged by their estimate or their position. The checks in a function run in
 * order and the first match returns, so their order decides the name when two slips give the same
 * value. An empty Mistake, of kind None, means that no slip fits. Nothing here changes the problem
 * or keeps state between calls.
 */
#include "mistakes.h"

#include <algorithm>

namespace {

CellPlace MistakeCell(int row, int col) {
    return {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)};
}

// Sets only kind, cell and value; rowLeft, colLeft and maximise keep their defaults until a caller
// fills them in.
Mistake Of(MistakeKind kind, CellPlace cell = {}, std::int32_t value = 0) {
    Mistake m;
    m.kind = kind;
    m.cell = cell;
    m.value = value;
    return m;
}

// Whether the answer is the value: a plain number, a potential's or an
// estimate's encoding, the objective's wide one.
bool Gives(const TypedAnswer& answer, std::int64_t plain) {
    return IsTypedValue(answer, BigM{plain, 0});
}
// Callers add and subtract encoded values in 64 bits; the result is narrowed to 32 bits here,
// before it is decoded.
bool GivesNarrow(const TypedAnswer& answer, std::int64_t encoded) {
    return IsTypedValue(answer, DecodeM(static_cast<std::int32_t>(encoded)));
}
bool GivesWide(const TypedAnswer& answer, std::int64_t encoded) {
    return IsTypedValue(answer, DecodeWideM(encoded));
}

} // namespace

Mistake FictitiousMistake(const TypedAnswer& answer, std::int32_t amount) {
    return Gives(answer, -std::int64_t{amount}) ? Of(MistakeKind::SignTurned) : Mistake{};
}

// The larger of what is left, or the row's or the column's whole amount as
// if nothing had gone from it yet.
Mistake PlanAmountMistake(const TypedAnswer& answer, CellPlace cell, std::int32_t supply,
                          std::int32_t demand, std::int32_t rowLeft, std::int32_t colLeft) {
    // With 30 of 50 left in the row and 20 of 40 in the column the right amount is 20, and 30, 50
    // or 40 is named here.
    if (!Gives(answer, std::max(rowLeft, colLeft)) && !Gives(answer, supply) &&
        !Gives(answer, demand)) {
        return {};
    }
    Mistake m = Of(MistakeKind::AmountNotSmaller, cell);
    m.rowLeft = rowLeft;
    m.colLeft = colLeft;
    return m;
}

Mistake ObjectiveMistake(const TypedAnswer& answer, const Problem& p, std::int64_t before,
                         std::int32_t theta, std::int32_t estimate) {
    // On the first table before, theta and estimate are not used.
    const bool later = p.TableNo > 1;
    // From F = 500 with Theta 10 and estimate -3 the right F is 470; the turned sign gives 530.
    if (later && GivesWide(answer, before - theta * Widen(estimate))) {
        return Of(MistakeKind::SignTurned);
    }
    // Every missing product is tried before any doubled one. With F = 100 and a product of 20, 80
    // is a product missing and 120 one taken twice.
    for (const int sign : {-1, 1}) {
        for (int i = 1; i <= p.Na; ++i) {
            for (int j = 1; j <= p.Nb; ++j) {
                const std::int64_t product = Widen(p.C[i][j]) * p.X[i][j];
                if (p.X[i][j] > 0 && GivesWide(answer, p.F + sign * product)) {
                    return Of(sign < 0 ? MistakeKind::ProductMissing : MistakeKind::ProductTwice,
                              MistakeCell(i, j));
                }
            }
        }
    }
    return later && GivesWide(answer, before) ? Of(MistakeKind::PreviousObjective) : Mistake{};
}

Mistake PotentialMistake(const TypedAnswer& answer, const Problem& p, const PotentialStep& step,
                         const KnownPotentials& known) {
    const bool alfa = step.line == Line::Row;
    const std::int64_t cost = p.C[step.row][step.col];
    const std::int64_t from = alfa ? p.betta[step.col] : p.alfa[step.row];
    // For cost 7 and a known potential of 3 the right answer is 4; both -4 and 10 count as a
    // turned sign.
    if (GivesNarrow(answer, from - cost) || GivesNarrow(answer, cost + from)) {
        return Of(MistakeKind::SignTurned);
    }
    // The empty cells of the potential's own line.
    const int cells = alfa ? p.Nb : p.Na;
    for (int k = 1; k <= cells; ++k) {
        const int i = alfa ? step.row : k;
        const int j = alfa ? k : step.col;
        // Only potentials already answered may serve, since the student could not have worked from
        // the others.
        const bool other = alfa ? known.betta[j] : known.alfa[i];
        if (p.X[i][j] == Empty && other &&
            GivesNarrow(answer, std::int64_t{p.C[i][j]} - (alfa ? p.betta[j] : p.alfa[i]))) {
            return Of(MistakeKind::NotBasic, MistakeCell(i, j));
        }
    }
    return {};
}

Mistake EstimateMistake(const TypedAnswer& answer, const Problem& p, int row, int col) {
    const std::int64_t cost = p.C[row][col];
    if (GivesNarrow(answer, std::int64_t{p.alfa[row]} + p.betta[col] - cost)) {
        return Of(MistakeKind::SignTurned);
    }
    for (int i = 1; i <= p.Na; ++i) {
        // The cell's own row is skipped because its potential gives the right estimate. The
        // mistake names the cell asked about, not the line the wrong potential came from.
        if (i != row && GivesNarrow(answer, cost - p.alfa[i] - p.betta[col])) {
            return Of(MistakeKind::OtherPotentials, MistakeCell(row, col));
        }
    }
    for (int j = 1; j <= p.Nb; ++j) {
        if (j != col && GivesNarrow(answer, cost - p.alfa[row] - p.betta[j])) {
            return Of(MistakeKind::OtherPotentials, MistakeCell(row, col));
        }
    }
    return {};
}

Mistake EnteringMistake(bool optimal, bool claim, CellPlace cell, std::int32_t picked,
                        std::int32_t best, bool maximise) {
    Mistake m;
    if (optimal) {
        m = claim ? Mistake{} : Of(MistakeKind::CellWhenOptimal);
    } else if (claim) {
        m = Of(MistakeKind::OptimalWithNegative, {}, best);
    } else if (maximise ? picked <= 0 : picked >= 0) {
        // With best -5, a pick of 2 is not negative and a pick of -3 is not the smallest; another
        // cell that also has -5 is accepted.
        m = Of(MistakeKind::EnteringNotNegative, cell, picked);
    } else if (picked != best) {
        m = Of(MistakeKind::EnteringNotSmallest, cell, picked);
    }
    // Set after all the branches, so it is filled in even when there is no mistake.
    m.maximise = maximise;
    return m;
}

Mistake CornerMistake(const Matrix& X, CellPlace entering, CellPlace before, CellPlace picked) {
    const bool isEntering = picked.row == entering.row && picked.col == entering.col;
    // The entering cell is itself Empty before the shift, yet it is a proper corner, so it is let
    // through. An empty cell off the line is reported as empty, this check being first.
    if (X[picked.row][picked.col] == Empty && !isEntering) {
        return Of(MistakeKind::EmptyCorner, picked);
    }
    if (picked.row != before.row && picked.col != before.col) {
        return Of(MistakeKind::CornerOffLine);
    }
    return {};
}

Mistake ThetaMistake(const TypedAnswer& answer, const Matrix& X, const Cycle& cycle) {
    // The "(+)" cells but the entering one, then the "(-)" cells.
    std::int32_t leastPlus = 0;
    std::int32_t largestMinus = 0;
    // Cell 0 is the entering one and has no amount yet; from there odd places are "(-)" and even
    // ones "(+)". Amounts 20, 35, 50 at places 1 to 3 give Theta 20, while 35 is named as taken
    // from a "(+)" cell and 50 as the largest "(-)".
    for (int k = 1; k < cycle.count; ++k) {
        const CellPlace cell = cycle.cells[static_cast<std::size_t>(k)];
        const std::int32_t amount = X[cell.row][cell.col];
        if (k % 2 == 0) {
            // The first "(+)" amount replaces the starting 0, which would otherwise stay the
            // minimum.
            leastPlus = k == 2 ? amount : std::min(leastPlus, amount);
        } else {
            largestMinus = k == 1 ? amount : std::max(largestMinus, amount);
        }
    }
    // Without a "(+)" cell besides the entering one leastPlus is still 0, and a typed 0 must not
    // match it.
    if (cycle.count > 2 && Gives(answer, leastPlus)) {
        return Of(MistakeKind::ThetaFromPlus);
    }
    return Gives(answer, largestMinus) ? Of(MistakeKind::ThetaLargest) : Mistake{};
}
