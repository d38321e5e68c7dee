#include "notation.h"

#include <cstring>

#include "decimal.h"
#include "first_plan_names.h"
#include "table.h"

// Text past the capacity is dropped; no formula at the limits comes near it.
FormulaText& FormulaText::operator<<(std::string_view text) {
    const std::size_t room = Capacity - size_;
    const std::size_t part = text.size() < room ? text.size() : room;
    if (part == 0) {
        return *this; // an empty view may have no data to copy from
    }
    std::memcpy(text_ + size_, text.data(), part);
    size_ += part;
    return *this;
}

FormulaText& FormulaText::operator<<(std::int64_t value) {
    return *this << Decimal(value).Text();
}

FormulaText& FormulaText::operator<<(const MText& value) {
    return *this << value.Text();
}

FormulaText& FormulaText::operator<<(Operand operand) {
    const BigM v = operand.value;
    const MText written(v);
    if (v.b < 0 || (v.b == 0 && v.a < 0) || (v.b != 0 && v.a != 0)) {
        return *this << "(" << written << ")";
    }
    return *this << written;
}

FormulaText& FormulaText::operator<<(CellName cell) {
    return *this << "(" << cell.row << "," << cell.col << ")";
}

FormulaText& FormulaText::operator<<(AmountName cell) {
    return *this << "X[" << cell.row << "," << cell.col << "]";
}

FormulaText& FormulaText::operator<<(CostName cell) {
    return *this << "C[" << cell.row << "," << cell.col << "]";
}

void WriteSum(FormulaText& text, std::string_view name, const Vector& amounts, int count,
              std::int32_t sum) {
    text << name << " = ";
    for (int k = 1; k <= count; ++k) {
        text << (k > 1 ? " + " : "") << amounts[static_cast<std::size_t>(k)];
    }
    text << " = " << sum;
}

void WriteFictitiousAmount(FormulaText& text, FictitiousParty party, int index, std::int32_t sumA,
                           std::int32_t sumB, std::int32_t amount) {
    if (party == FictitiousParty::Consumer) {
        text << "B[" << index << "] = SumA - SumB = " << sumA << " - " << sumB;
    } else {
        text << "A[" << index << "] = SumB - SumA = " << sumB << " - " << sumA;
    }
    text << " = " << amount;
}

void WriteFictitiousParty(FormulaText& text, FictitiousParty party, int index, std::int32_t sumA,
                          std::int32_t sumB, std::int32_t amount) {
    text << (party == FictitiousParty::Consumer ? "Zhalgan tutunshi " : "Zhalgan tasimaldaushi ");
    WriteFictitiousAmount(text, party, index, sumA, sumB, amount);
}

void WriteMaximumTask(FormulaText& text) {
    text << "Maksimum esebi: F -> max";
}

void WriteFirstPlanRule(FormulaText& text, FirstPlanRule rule) {
    text << "Bastapki zhospar: " << FirstPlanRuleName(rule);
}

void WritePenalties(FormulaText& text, const Penalties& penalties, int na, int nb) {
    std::string_view gap;
    for (int i = 1; i <= na; ++i) {
        const std::int32_t penalty = penalties.row[static_cast<std::size_t>(i)];
        if (penalty != Penalties::Closed) {
            text << gap << "P(A" << i << ") = " << MTextOf(penalty);
            gap = ", ";
        }
    }
    for (int j = 1; j <= nb; ++j) {
        const std::int32_t penalty = penalties.col[static_cast<std::size_t>(j)];
        if (penalty != Penalties::Closed) {
            text << gap << "P(B" << j << ") = " << MTextOf(penalty);
            gap = ", ";
        }
    }
}

void WriteSmallerLeft(FormulaText& text, int row, int col, std::int32_t restA, std::int32_t restB) {
    text << AmountName{row, col} << " = min(" << restA << ", " << restB << ")";
}

void WriteAllocation(FormulaText& text, int row, int col, std::int32_t restA, std::int32_t restB,
                     std::int32_t amount) {
    WriteSmallerLeft(text, row, col, restA, restB);
    text << " = " << amount;
}

void WriteDegeneratePlan(FormulaText& text, int basicCells, int na, int nb) {
    text << "k = " << basicCells << " < n+m-1 = " << na + nb - 1 << ": azgindalgan zhospar";
}

void WriteBasicZero(FormulaText& text, int row, int col) {
    text << AmountName{row, col} << " := 0";
}

void WriteFirstPotential(FormulaText& text) {
    text << "alfa[1] = 0";
}

void WritePotential(FormulaText& text, const PotentialStep& step, std::int32_t cost,
                    std::int32_t known, std::int32_t found, FormulaForm form) {
    const int i = step.row;
    const int j = step.col;
    if (step.line == Line::Column) {
        text << "betta[" << j << "] = " << CostName{i, j} << " - alfa[" << i << "]";
    } else {
        text << "alfa[" << i << "] = " << CostName{i, j} << " - betta[" << j << "]";
    }
    if (form == FormulaForm::Full) {
        text << " = " << MTextOf(cost) << " - " << OperandOf(known);
    }
    text << " = " << MTextOf(found);
}

namespace {

// 1*10 + 1*40 + 5*10, over the cells of plan X that carry an amount, and
// " = " after it; nothing when none does.
void WriteCostSum(FormulaText& text, const Problem& p, const Matrix& X) {
    std::string_view gap;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (X[i][j] > 0) {
                text << gap << OperandOf(p.C[i][j]) << "*" << X[i][j];
                gap = " + ";
            }
        }
    }
    if (!gap.empty()) {
        text << " = ";
    }
}

} // namespace

void WriteObjectiveValue(FormulaText& text, std::uint32_t table, std::int64_t objective) {
    text << "F" << table << " = " << WideMTextOf(objective);
}

void WriteObjectiveSum(FormulaText& text, std::uint32_t table, const Problem& p, const Matrix& X,
                       std::int64_t objective, FormulaForm form) {
    if (form == FormulaForm::Short) {
        WriteObjectiveValue(text, table, objective);
        return;
    }
    text << "F" << table << " = ";
    WriteCostSum(text, p, X);
    text << WideMTextOf(objective);
}

void WriteEstimate(FormulaText& text, int row, int col, std::int32_t cost, std::int32_t alfa,
                   std::int32_t betta, std::int32_t estimate) {
    text << CellName{row, col} << ": " << MTextOf(cost) << " - " << OperandOf(alfa) << " - "
         << OperandOf(betta) << " = " << MTextOf(estimate);
}

void WriteEntering(FormulaText& text, const Entering& entering, bool maximise) {
    const bool steepest = entering.rule == PivotRule::SteepestEstimate;
    text << "X = " << CellName{entering.row, entering.col} << ": ";
    if (maximise) {
        text << (steepest ? "max d = " : "birinshi d > 0 = ");
    } else {
        text << (steepest ? "min d = " : "birinshi d < 0 = ");
    }
    text << MTextOf(entering.estimate);
}

void WriteCycle(FormulaText& text, const Cycle& cycle) {
    for (int k = 0; k < cycle.count; ++k) {
        const CellPlace cell = cycle.cells[static_cast<std::size_t>(k)];
        text << (k > 0 ? " " : "") << CellName{cell.row, cell.col} << (k % 2 == 0 ? "+" : "-");
    }
}

void WriteTheta(FormulaText& text, const Leaving& leaving) {
    text << "Theta = " << AmountName{leaving.row, leaving.col} << " = " << leaving.theta;
}

void WriteTheta(FormulaText& text, const Matrix& X, const Cycle& cycle, const Leaving& leaving,
                FormulaForm form) {
    if (form == FormulaForm::Short) {
        WriteTheta(text, leaving);
        return;
    }
    text << "Theta = min(";
    for (int k = 1; k < cycle.count; k += 2) {
        const CellPlace cell = cycle.cells[static_cast<std::size_t>(k)];
        text << (k > 1 ? ", " : "") << AmountName{cell.row, cell.col};
    }
    text << ") = min(";
    for (int k = 1; k < cycle.count; k += 2) {
        const CellPlace cell = cycle.cells[static_cast<std::size_t>(k)];
        text << (k > 1 ? ", " : "") << X[cell.row][cell.col];
    }
    text << ") = " << leaving.theta;
}

namespace {

void WriteTiedCells(FormulaText& text, const LeavingTie& tie, const Leaving& leaving) {
    if (tie.count > 1) {
        for (int k = 0; k < tie.count; ++k) {
            const CellPlace cell = tie.cells[static_cast<std::size_t>(k)];
            text << (k > 0 ? ", " : "") << AmountName{cell.row, cell.col};
        }
        text << " = " << leaving.theta << ": ";
    }
    text << AmountName{leaving.row, leaving.col} << " shigadi";
}

} // namespace

void WriteLeavingTie(FormulaText& text, const Matrix& X, const Cycle& cycle,
                     const Leaving& leaving) {
    LeavingTie tie;
    TiedLeavingCells(X, cycle, leaving.theta, tie);
    WriteTiedCells(text, tie, leaving);
}

void WriteLeaving(FormulaText& text, const Matrix& X, const Cycle& cycle, const Leaving& leaving,
                  FormulaForm form) {
    LeavingTie tie;
    TiedLeavingCells(X, cycle, leaving.theta, tie);
    const bool tied = form == FormulaForm::Full && tie.count > 1;
    if (tied) {
        WriteTiedCells(text, tie, leaving);
    } else {
        text << AmountName{leaving.row, leaving.col} << " shigadi";
    }
    for (int k = 0; tied && k < tie.count; ++k) {
        const CellPlace cell = tie.cells[static_cast<std::size_t>(k)];
        if (cell.row != leaving.row || cell.col != leaving.col) {
            text << ", " << AmountName{cell.row, cell.col} << " = 0 kaladi";
        }
    }
}

void WriteDegenerateStep(FormulaText& text) {
    text << "Theta = 0: azgindalgan kadam";
}

void WriteObjectiveAfterShift(FormulaText& text, std::uint32_t table, std::int64_t before,
                              std::int32_t theta, std::int32_t estimate, FormulaForm form) {
    text << "F" << table << " = ";
    if (form == FormulaForm::Full) {
        text << "F" << table - 1 << " + Theta * bagalau = ";
    }
    text << WideOperandOf(before) << " + " << PlainOperand(theta) << " * " << OperandOf(estimate)
         << " = " << WideMTextOf(before + theta * Widen(estimate));
}

void WritePlan(FormulaText& text, const Problem& p, const Matrix& X, FictitiousParty party) {
    const int rows = party == FictitiousParty::Supplier ? p.Na - 1 : p.Na;
    const int cols = party == FictitiousParty::Consumer ? p.Nb - 1 : p.Nb;
    bool anyAmount = false;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= cols; ++j) {
            anyAmount = anyAmount || X[i][j] > 0;
        }
    }
    // With nothing to ship the optimal plan is its basic zeros.
    const std::int32_t least = anyAmount ? 1 : 0;
    std::string_view gap;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= cols; ++j) {
            if (X[i][j] >= least) {
                text << gap << AmountName{i, j} << " = " << X[i][j];
                gap = ", ";
            }
        }
    }
}

void WritePartyAmount(FormulaText& text, FictitiousParty party, int index, std::int32_t amount) {
    if (party == FictitiousParty::Consumer) {
        text << "A" << index << ": " << amount << " artik";
    } else {
        text << "B" << index << ": " << amount << " zhetpeidi";
    }
}

void WriteBestEstimate(FormulaText& text, std::int32_t best, bool maximise) {
    text << (maximise ? "max d = " : "min d = ") << MTextOf(best) << (maximise ? " <= 0" : " >= 0");
}

void WriteCertificate(FormulaText& text, const Problem& p, const Vector& alfa, const Vector& betta,
                      std::uint32_t table) {
    text << "A*alfa + B*betta = ";
    for (int i = 1; i <= p.Na; ++i) {
        text << (i > 1 ? " + " : "") << p.A[i] << "*" << OperandOf(alfa[i]);
    }
    for (int j = 1; j <= p.Nb; ++j) {
        text << " + " << p.B[j] << "*" << OperandOf(betta[j]);
    }
    text << " = " << MText(CertificateSum(p, alfa, betta)) << " = F" << table;
}

BigM CertificateSum(const Problem& p, const Vector& alfa, const Vector& betta) {
    BigM total;
    const auto add = [&total](std::int64_t amount, std::int32_t potential) {
        const BigM m = DecodeM(potential);
        total.a += amount * m.a;
        total.b += amount * m.b;
    };
    for (int i = 1; i <= p.Na; ++i) {
        add(p.A[i], alfa[i]);
    }
    for (int j = 1; j <= p.Nb; ++j) {
        add(p.B[j], betta[j]);
    }
    return total;
}

void WriteCertificateMPart(FormulaText& text, const Problem& p, const Matrix& X, const Vector& alfa,
                           const Vector& betta) {
    text << "M: A*alfa + B*betta = ";
    std::string_view gap;
    std::int64_t total = 0;
    const auto term = [&](std::int32_t amount, std::int32_t potential) {
        const std::int64_t b = DecodeM(potential).b;
        if (b != 0) {
            text << gap << amount << "*" << PlainOperand(b);
            gap = " + ";
            total += amount * b;
        }
    };
    for (int i = 1; i <= p.Na; ++i) {
        term(p.A[i], alfa[i]);
    }
    for (int j = 1; j <= p.Nb; ++j) {
        term(p.B[j], betta[j]);
    }
    if (!gap.empty()) {
        text << " = ";
    }
    text << total << " = ";
    // For the largest profit a blocked route is worth -M, so the M part is
    // less the amounts on them.
    gap = p.Maximise ? "-" : "";
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (IsBlocked(p.C[i][j]) && X[i][j] > 0) {
                text << gap << AmountName{i, j};
                gap = p.Maximise ? " - " : " + ";
            }
        }
    }
}

void WriteBlockedRoutes(FormulaText& text, const Problem& p) {
    std::string_view gap = "Zhabik bagittar: ";
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (IsBlocked(p.C[i][j])) {
                text << gap << CostName{i, j} << " = " << MTextOf(p.C[i][j]);
                gap = ", ";
            }
        }
    }
}

void WriteBlockedAmount(FormulaText& text, int row, int col, std::int32_t amount,
                        std::int32_t cost) {
    text << AmountName{row, col} << " = " << amount << ", " << CostName{row, col} << " = "
         << MTextOf(cost);
}

void WriteZeroEstimate(FormulaText& text, int row, int col) {
    text << CellName{row, col} << ": d = 0";
}

void WriteOtherTheta(FormulaText& text, const Matrix& X, const Cycle& cycle,
                     const Leaving& leaving) {
    WriteTheta(text, X, cycle, leaving, FormulaForm::Full);
    if (leaving.theta > 0) {
        text << " > 0";
    }
}

void WriteUniqueOptimum(FormulaText& text, bool unique) {
    text << (unique ? "Tiimdi zhospar zhalgiz" : "Baska tiimdi zhospar bar");
}

void WriteOtherObjective(FormulaText& text, const Problem& p, const Matrix& X,
                         std::int64_t objective, std::uint32_t table) {
    text << "F = ";
    WriteCostSum(text, p, X);
    text << WideMTextOf(objective) << " = F" << table;
}

void WritePotentialsRule(FormulaText& text) {
    text << "Potencialdar: bazistik torkozderde alfa[i] + betta[j] = C[i,j], alfa[1] = 0";
}

void WriteEstimatesRule(FormulaText& text) {
    text << "Bagalaular: bos torkozderde (i,j): C[i,j] - alfa[i] - betta[j]";
}

void WriteEnteringRule(FormulaText& text, const Entering& entering, bool maximise) {
    const CellName cell{entering.row, entering.col};
    if (entering.rule == PivotRule::SteepestEstimate) {
        text << (maximise ? "max d = " : "min d = ") << MTextOf(entering.estimate)
             << (maximise ? " > 0" : " < 0");
    } else {
        text << (maximise ? "Birinshi on bagalau " : "Birinshi teris bagalau ") << cell << ": "
             << MTextOf(entering.estimate);
    }
    text << ": " << cell << " torkozi zhosparga kiredi";
}

void WriteCycleRule(FormulaText& text, int row, int col) {
    text << "Cikl " << CellName{row, col}
         << " torkozinen bastalip, tek bazistik torkozderde buriladi";
}

void WriteShiftRule(FormulaText& text) {
    text << "(+) torkozderge Theta kosiladi, (-) torkozderden Theta alinadi";
}

void WriteOptimalRule(FormulaText& text, bool blockedNeeded, bool maximise) {
    text << (maximise ? "Barlik bagalaular <= 0: " : "Barlik bagalaular >= 0: ")
         << (blockedNeeded ? "zhabik bagitsiz zhospar zhok" : "zhospar tiimdi");
}

void WriteTableAnswer(FormulaText& text, std::uint32_t table, std::int64_t objective,
                      const Entering& entering, const Matrix& X, const Cycle& cycle,
                      const Leaving& leaving) {
    text << TableTitle << std::int64_t{table} << ": F" << std::int64_t{table} << " = "
         << WideMTextOf(objective) << "; " << AmountName{entering.row, entering.col} << " kiredi ("
         << MTextOf(entering.estimate) << "), ";
    if (leaving.theta == 0) {
        WriteDegenerateStep(text);
    } else {
        text << "Theta = " << leaving.theta;
    }
    text << ", ";
    WriteLeaving(text, X, cycle, leaving, FormulaForm::Full);
}
