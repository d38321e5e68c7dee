#include "answer_key_view.h"

#include <string_view>

#include "first_plan_names.h"
#include "formula_line.h"
#include "method_loop.h"

namespace {

constexpr SolutionFormat Format = SolutionFormat::Markdown;

} // namespace

void AnswerKeyView::FirstPlanBuilt(const Problem&) {
    FormulaLine(out_, Format) << "Bastapki zhospar: " << FirstPlanRuleName(rule_);
}

void AnswerKeyView::ObjectiveFound(const Problem& p) {
    if (p.TableNo != 1) {
        return;
    }
    FormulaLine(out_, Format) << "F1 = " << p.F;
}

void AnswerKeyView::OptimalFound(const Problem& p) {
    FormulaLine(out_, Format) << "Tablica N" << p.TableNo << ": Sheshim tiimdi";
    {
        const int rows = party_ == FictitiousParty::Supplier ? p.Na - 1 : p.Na;
        const int cols = party_ == FictitiousParty::Consumer ? p.Nb - 1 : p.Nb;
        FormulaLine line(out_, Format);
        std::string_view gap;
        for (int i = 1; i <= rows; ++i) {
            for (int j = 1; j <= cols; ++j) {
                if (p.X[i][j] > 0) {
                    line << gap << AmountName{i, j} << " = " << p.X[i][j];
                    gap = ", ";
                }
            }
        }
    }
    FormulaLine(out_, Format) << "F" << p.TableNo << " = " << p.F;
}

void WriteAnswersOf(const Problem& entered, FirstPlanRule rule, OutputBuffer& out) {
    Problem p = entered;
    AnswerKeyView view(out, rule);
    MethodOptions options;
    options.firstPlan = rule;
    RunMethod(p, view, options);
}
