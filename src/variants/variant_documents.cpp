#include "variant_documents.h"

#include <string_view>

#include "answer_key_view.h"
#include "first_plan_names.h"
#include "m_text.h"

namespace {

void Heading(OutputBuffer& out, int number) {
    out.Text("\n## Nuska ");
    out.Integer(number);
    out.Text("\n\n");
}

// | A1 | 3 | M | 40 |: a row of the table, its costs M where a route is
// blocked, or the demands' row (row 0).
void TableRow(OutputBuffer& out, std::string_view label, int row, const Vector& values, int nb,
              const std::int32_t* last) {
    out.Text("| ");
    out.Text(label);
    if (row > 0) {
        out.Integer(row);
    }
    for (int j = 1; j <= nb; ++j) {
        out.Text(" | ");
        const std::int32_t value = values[static_cast<std::size_t>(j)];
        if (row > 0) {
            out.Text(MTextOf(value).Text());
        } else {
            out.Integer(value);
        }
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
        Heading(out, static_cast<int>(k + 1));
        WriteAnswersOf(variants[k].entered, options.firstPlan, out);
    }
}
