#include "variant_documents.h"

#include <string_view>

#include "first_plan_names.h"
#include "formula_line.h"

namespace {

void Heading(OutputBuffer& out, int number) {
    out.Text("\n## Nuska ");
    out.Integer(number);
    out.Text("\n\n");
}

// | A1 | 3 | 5 | 40 |: a row of the table, or the demands' row.
void TableRow(OutputBuffer& out, std::string_view label, int row, const Vector& values, int nb,
              const std::int32_t* last) {
    out.Text("| ");
    out.Text(label);
    if (row > 0) {
        out.Integer(row);
    }
    for (int j = 1; j <= nb; ++j) {
        out.Text(" | ");
        out.Integer(values[static_cast<std::size_t>(j)]);
    }
    out.Text(" | ");
    if (last != nullptr) {
        out.Integer(*last);
    }
    out.Text(" |\n");
}

void ProblemTable(OutputBuffer& out, const Problem& p) {
    out.Text("|  |");
    for (int j = 1; j <= p.Nb; ++j) {
        out.Text(" B");
        out.Integer(j);
        out.Text(" |");
    }
    out.Text(" A |\n");
    for (int j = 0; j <= p.Nb + 1; ++j) {
        out.Text("| --- ");
    }
    out.Text("|\n");
    for (int i = 1; i <= p.Na; ++i) {
        TableRow(out, "A", i, p.C[static_cast<std::size_t>(i)], p.Nb,
                 &p.A[static_cast<std::size_t>(i)]);
    }
    TableRow(out, "B", 0, p.B, p.Nb, nullptr);
}

// X[1,1] = 10, X[1,2] = 40: the routes of the problem as entered that carry
// an amount, or when none does its basic cells with their 0.
void PlanLine(OutputBuffer& out, const Variant& v) {
    const Problem& solved = v.facts.solved;
    const int na = v.entered.Na;
    const int nb = v.entered.Nb;
    bool shipped = false;
    for (int i = 1; i <= na; ++i) {
        for (int j = 1; j <= nb; ++j) {
            shipped = shipped || solved.X[i][j] > 0;
        }
    }
    FormulaLine line(out, SolutionFormat::Markdown);
    std::string_view gap;
    for (int i = 1; i <= na; ++i) {
        for (int j = 1; j <= nb; ++j) {
            const std::int32_t x = solved.X[i][j];
            if (x > 0 || (!shipped && x == 0)) {
                line << gap << AmountName{i, j} << " = " << x;
                gap = ", ";
            }
        }
    }
}

} // namespace

void WriteVariantSheet(const VariantOptions& options, const std::vector<Variant>& variants,
                       OutputBuffer& out) {
    out.Text("# Tasimaldau esebi\n");
    for (std::size_t k = 0; k < variants.size(); ++k) {
        Heading(out, static_cast<int>(k + 1));
        out.Text("Tasimaldaudin en arzan zhosparin tap\n\n");
        if (options.firstPlanNamed) {
            out.Text("Bastapki zhospar: ");
            out.Text(FirstPlanRuleName(options.firstPlan));
            out.Text("\n\n");
        }
        ProblemTable(out, variants[k].entered);
    }
}

void WriteAnswerKey(const VariantOptions& options, const std::vector<Variant>& variants,
                    OutputBuffer& out) {
    out.Text("# Zhauaptar\n");
    for (std::size_t k = 0; k < variants.size(); ++k) {
        const Variant& v = variants[k];
        Heading(out, static_cast<int>(k + 1));
        FormulaLine(out, SolutionFormat::Markdown)
            << "Bastapki zhospar: " << FirstPlanRuleName(options.firstPlan);
        FormulaLine(out, SolutionFormat::Markdown) << "F1 = " << v.facts.firstF;
        FormulaLine(out, SolutionFormat::Markdown)
            << "Tablica N" << v.facts.tables << ": Sheshim tiimdi";
        PlanLine(out, v);
        FormulaLine(out, SolutionFormat::Markdown)
            << "F" << v.facts.tables << " = " << v.facts.solved.F;
    }
}
