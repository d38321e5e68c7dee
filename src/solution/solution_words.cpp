#include "solution_words.h"

#include "estimates.h"
#include "first_plan_names.h"
#include "formula_line.h"
#include "other_optimum.h"

void WriteFictitiousParty(OutputBuffer& out, SolutionFormat format, const Problem& p,
                          FictitiousParty party) {
    FormulaLine line(out, format);
    if (party == FictitiousParty::Consumer) {
        line << "Zhalgan tutunshi B[" << p.Nb << "] = SumA - SumB = " << p.SumA << " - " << p.SumB
             << " = " << p.B[p.Nb];
    } else {
        line << "Zhalgan tasimaldaushi A[" << p.Na << "] = SumB - SumA = " << p.SumB << " - "
             << p.SumA << " = " << p.A[p.Na];
    }
}

void WriteFirstPlanRule(OutputBuffer& out, SolutionFormat format, FirstPlanRule rule) {
    FormulaLine(out, format) << "Bastapki zhospar: " << FirstPlanRuleName(rule);
}

void WriteDegeneratePlan(OutputBuffer& out, SolutionFormat format, int basicCells, int na, int nb) {
    FormulaLine(out, format) << "k = " << basicCells << " < n+m-1 = " << na + nb - 1
                             << ": azgindalgan zhospar";
}

void WriteThetaMinimum(OutputBuffer& out, SolutionFormat format, const Matrix& X,
                       const Cycle& cycle, std::int32_t theta, bool markPositive) {
    FormulaLine line(out, format);
    line << "Theta = min(";
    for (int k = 1; k < cycle.count; k += 2) {
        const CellPlace cell = cycle.cells[static_cast<std::size_t>(k)];
        line << (k > 1 ? ", " : "") << AmountName{cell.row, cell.col};
    }
    line << ") = min(";
    for (int k = 1; k < cycle.count; k += 2) {
        const CellPlace cell = cycle.cells[static_cast<std::size_t>(k)];
        line << (k > 1 ? ", " : "") << X[cell.row][cell.col];
    }
    line << ") = " << theta << (markPositive && theta > 0 ? " > 0" : "");
}

void WriteLeaving(OutputBuffer& out, SolutionFormat format, const Matrix& X, const Cycle& cycle,
                  const Leaving& leaving) {
    LeavingTie tie;
    TiedLeavingCells(X, cycle, leaving.theta, tie);
    {
        FormulaLine line(out, format);
        if (tie.count > 1) {
            for (int k = 0; k < tie.count; ++k) {
                const CellPlace cell = tie.cells[static_cast<std::size_t>(k)];
                line << (k > 0 ? ", " : "") << AmountName{cell.row, cell.col};
            }
            line << " = " << leaving.theta << ": ";
        }
        line << AmountName{leaving.row, leaving.col} << " shigadi";
        for (int k = 0; k < tie.count; ++k) {
            const CellPlace cell = tie.cells[static_cast<std::size_t>(k)];
            if (cell.row != leaving.row || cell.col != leaving.col) {
                line << ", " << AmountName{cell.row, cell.col} << " = 0 kaladi";
            }
        }
    }
    if (leaving.theta == 0) {
        FormulaLine(out, format) << "Theta = 0: azgindalgan kadam";
    }
}

namespace {

// The rows and columns of the real parties.
int RealRows(const Problem& p, FictitiousParty party) {
    return party == FictitiousParty::Supplier ? p.Na - 1 : p.Na;
}
int RealColumns(const Problem& p, FictitiousParty party) {
    return party == FictitiousParty::Consumer ? p.Nb - 1 : p.Nb;
}

} // namespace

void WriteAnswerPlan(OutputBuffer& out, SolutionFormat format, const Problem& p, const Matrix& X,
                     FictitiousParty party) {
    const int rows = RealRows(p, party);
    const int cols = RealColumns(p, party);
    bool ships = false;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= cols; ++j) {
            ships = ships || X[i][j] > 0;
        }
    }
    {
        FormulaLine line(out, format);
        std::string_view gap;
        for (int i = 1; i <= rows; ++i) {
            for (int j = 1; j <= cols; ++j) {
                if (X[i][j] > 0 || (!ships && X[i][j] == 0)) {
                    line << gap << AmountName{i, j} << " = " << X[i][j];
                    gap = ", ";
                }
            }
        }
    }
    if (party == FictitiousParty::Consumer) {
        for (int i = 1; i <= p.Na; ++i) {
            if (X[i][p.Nb] > 0) {
                FormulaLine(out, format) << "A" << i << ": " << X[i][p.Nb] << " artik";
            }
        }
    } else if (party == FictitiousParty::Supplier) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (X[p.Na][j] > 0) {
                FormulaLine(out, format) << "B" << j << ": " << X[p.Na][j] << " zhetpeidi";
            }
        }
    }
}

void WriteUniqueness(OutputBuffer& out, SolutionFormat format, const Problem& p,
                     FictitiousParty party) {
    OtherOptimum other;
    if (!FindOtherOptimum(p, other)) {
        return;
    }
    if (other.largest == 0) {
        FormulaLine(out, format) << "Tiimdi zhospar zhalgiz";
        return;
    }
    FormulaLine(out, format) << "Baska tiimdi zhospar bar";
    WriteAnswerPlan(out, format, p, other.X, party);
    FormulaLine line(out, format);
    line << "F = ";
    std::string_view gap;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (other.X[i][j] > 0) {
                line << gap << p.C[i][j] << "*" << other.X[i][j];
                gap = " + ";
            }
        }
    }
    line << " = " << other.F << " = F" << p.TableNo;
}
