#include "solution_words.h"

#include "formula_line.h"
#include "notation.h"

void WriteBlockedRoutesLine(OutputBuffer& out, SolutionFormat format, const Problem& p) {
    FormulaText blocked;
    WriteBlockedRoutes(blocked, p);
    if (blocked.Size() > 0) {
        WriteFormulaLine(out, format, blocked);
    }
}

void WriteThetaAndLeaving(OutputBuffer& out, SolutionFormat format, const Matrix& X,
                          const Cycle& cycle, const Leaving& leaving) {
    FormulaText theta;
    WriteTheta(theta, X, cycle, leaving, FormulaForm::Full);
    WriteFormulaLine(out, format, theta);
    FormulaText leaves;
    WriteLeaving(leaves, X, cycle, leaving, FormulaForm::Full);
    WriteFormulaLine(out, format, leaves);
    if (leaving.theta == 0) {
        FormulaText degenerate;
        WriteDegenerateStep(degenerate);
        WriteFormulaLine(out, format, degenerate);
    }
}

void WriteAnswerPlan(OutputBuffer& out, SolutionFormat format, const Problem& p, const Matrix& X,
                     FictitiousParty party) {
    FormulaText plan;
    WritePlan(plan, p, X, party);
    WriteFormulaLine(out, format, plan);
    const bool consumer = party == FictitiousParty::Consumer;
    const int count = party == FictitiousParty::None ? 0 : consumer ? p.Na : p.Nb;
    for (int k = 1; k <= count; ++k) {
        const std::int32_t amount = consumer ? X[k][p.Nb] : X[p.Na][k];
        if (amount > 0) {
            FormulaText line;
            WritePartyAmount(line, party, k, amount);
            WriteFormulaLine(out, format, line);
        }
    }
}

void WriteUniqueness(OutputBuffer& out, SolutionFormat format, const Problem& p,
                     FictitiousParty party) {
    OtherOptimum other;
    if (FindOtherOptimum(p, other)) {
        WriteUniqueness(out, format, p, party, other);
    }
}

void WriteUniqueness(OutputBuffer& out, SolutionFormat format, const Problem& p,
                     FictitiousParty party, const OtherOptimum& other) {
    FormulaText verdict;
    WriteUniqueOptimum(verdict, other.largest == 0);
    WriteFormulaLine(out, format, verdict);
    if (other.largest == 0) {
        return;
    }
    WriteAnswerPlan(out, format, p, other.X, party);
    FormulaText cost;
    WriteOtherObjective(cost, p, other.X, other.F, p.TableNo);
    WriteFormulaLine(out, format, cost);
}
