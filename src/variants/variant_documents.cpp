#include "variant_documents.h"

#include <string_view>

#include "answer_key_view.h"
#include "first_plan_names.h"
#include "html_page.h"
#include "m_text.h"
#include "worked_solution.h"

namespace {

// Find the cheapest plan of transport, or the most profitable.
constexpr std::string_view Task = "Tasimaldaudin en arzan zhosparin tap";
constexpr std::string_view MaximumTask = "Tasimaldaudin en paidali zhosparin tap";

std::string_view TaskOf(const VariantOptions& options) {
    return options.maximise ? MaximumTask : Task;
}
// Where a student writes name, group and date on the sheet.
constexpr std::string_view StudentLine = "Ati-zhoni: ________   Tobi: ______   Kuni: ______";

void MarkdownHeading(OutputBuffer& out, int number) {
    out.Text("\n## Nuska ");
    out.Integer(number);
    out.Text("\n\n");
}

// The markup of the problem's table around its cells: a row opens, a cell
// of the header or of the body opens and closes, a row closes; in Markdown
// the rule under the header row.
struct TableMarkup {
    std::string_view rowStart;
    std::string_view headStart;
    std::string_view headEnd;
    std::string_view cellStart;
    std::string_view cellEnd;
    std::string_view rowEnd;
    std::string_view headRule; // one for each column, after the header row
    std::string_view headRuleEnd;
};

constexpr TableMarkup Markdown{"|", " ", " |", " ", " |", "\n", "| --- ", "|\n"};
constexpr TableMarkup Html{"<tr>", "<th>", "</th>", "<td>", "</td>", "</tr>\n", "", ""};

// The costs with the supplies at the right and the demands below, the
// header naming the consumers: | | B1 | ... | A |, | A1 | 3 | ... | 40 |, ...,
// | B | 20 | ... | |.
void ProblemTable(OutputBuffer& out, const Problem& p, const TableMarkup& m) {
    const auto cell = [&](std::string_view open, std::string_view close, std::string_view letter,
                          const std::int32_t* value) {
        out.Text(open);
        out.Text(letter);
        if (value != nullptr) {
            out.Integer(*value);
        }
        out.Text(close);
    };
    out.Text(m.rowStart);
    cell(m.headStart, m.headEnd, "", nullptr);
    for (int j = 1; j <= p.Nb; ++j) {
        const std::int32_t number = j;
        cell(m.headStart, m.headEnd, "B", &number);
    }
    cell(m.headStart, m.headEnd, "A", nullptr);
    out.Text(m.rowEnd);
    for (int j = 0; j <= p.Nb + 1 && !m.headRule.empty(); ++j) {
        out.Text(m.headRule);
    }
    out.Text(m.headRuleEnd);
    for (int i = 1; i <= p.Na; ++i) {
        const std::int32_t number = i;
        out.Text(m.rowStart);
        cell(m.headStart, m.headEnd, "A", &number);
        // A blocked route's cost is M.
        for (int j = 1; j <= p.Nb; ++j) {
            out.Text(m.cellStart);
            out.Text(MTextOf(p.C[static_cast<std::size_t>(i)][j]).Text());
            out.Text(m.cellEnd);
        }
        cell(m.cellStart, m.cellEnd, "", &p.A[static_cast<std::size_t>(i)]);
        out.Text(m.rowEnd);
    }
    out.Text(m.rowStart);
    cell(m.headStart, m.headEnd, "B", nullptr);
    for (int j = 1; j <= p.Nb; ++j) {
        cell(m.cellStart, m.cellEnd, "", &p.B[static_cast<std::size_t>(j)]);
    }
    cell(m.cellStart, m.cellEnd, "", nullptr);
    out.Text(m.rowEnd);
}

// Bastapki zhospar: zhol minimumi adisi: the key's F1 depends on it, so the
// sheet always says which rule builds the first plan.
void RuleText(OutputBuffer& out, const VariantOptions& options) {
    FormulaText rule;
    WriteFirstPlanRule(rule, options.firstPlan);
    out.Text(rule.View());
}

// A sheet for each student, large enough to copy the table by hand.
constexpr std::string_view SheetStyle = R"(.sheet { break-after: page; }
.sheet:last-child { break-after: auto; }
.sheet h2 { font-size: 1.6em; margin: 0 0 .8em; }
.sheet p { font-family: "DejaVu Sans", sans-serif; font-size: 1.2em; margin: 0 0 .6em; }
.sheet .student { font-family: "DejaVu Sans Mono", monospace; white-space: pre;
  margin: 0 0 2.5em; }
.sheet table { font-size: 1.5em; margin: 1.2em 0 0; }
.sheet th, .sheet td { border: 1px solid; padding: .5em .9em; min-width: 2.5em; }
.sheet th { font-weight: bold; }
)";

// Each variant's answers kept on one sheet.
constexpr std::string_view KeyStyle = R"(.variant { break-inside: avoid; margin: 0 0 1em; }
)";

constexpr std::string_view SheetName = "Tasimaldau esebi";
constexpr std::string_view KeyName = "Zhauaptar";
constexpr std::string_view SolutionsName = "Sheshimder";

void HtmlHeading(OutputBuffer& out, std::string_view tag, std::string_view text, int number) {
    out.Text("<");
    out.Text(tag);
    out.Text(">");
    out.Text(text);
    out.Integer(number);
    out.Text("</");
    out.Text(tag);
    out.Text(">\n");
}

} // namespace

void WriteVariantSheet(const VariantOptions& options, const std::vector<Variant>& variants,
                       OutputBuffer& out) {
    out.Text("# ");
    out.Text(SheetName);
    out.Text("\n");
    for (std::size_t k = 0; k < variants.size(); ++k) {
        MarkdownHeading(out, static_cast<int>(k + 1));
        out.Text(TaskOf(options));
        out.Text("\n\n");
        RuleText(out, options);
        out.Text("\n\n");
        ProblemTable(out, variants[k].entered, Markdown);
    }
}

void WriteVariantSheetPage(const VariantOptions& options, const std::vector<Variant>& variants,
                           OutputBuffer& out) {
    WriteHtmlHead(out, SheetName, SheetStyle);
    out.Text("<h1>");
    out.Text(SheetName);
    out.Text("</h1>\n");
    for (std::size_t k = 0; k < variants.size(); ++k) {
        out.Text("<section class=\"sheet\">\n<p class=\"student\">");
        out.Text(StudentLine);
        out.Text("</p>\n");
        HtmlHeading(out, "h2", "Nuska ", static_cast<int>(k + 1));
        out.Text("<p>");
        out.Text(TaskOf(options));
        out.Text("</p>\n<p>");
        RuleText(out, options);
        out.Text("</p>\n<table>\n");
        ProblemTable(out, variants[k].entered, Html);
        out.Text("</table>\n</section>\n");
    }
    WriteHtmlPageEnd(out);
}

void WriteAnswerKey(const VariantOptions& options, const std::vector<Variant>& variants,
                    SolutionFormat format, OutputBuffer& out) {
    const bool html = format == SolutionFormat::Html;
    if (html) {
        WriteHtmlHead(out, KeyName, KeyStyle);
        out.Text("<h1>");
        out.Text(KeyName);
        out.Text("</h1>\n");
    } else {
        out.Text("# ");
        out.Text(KeyName);
        out.Text("\n");
    }
    for (std::size_t k = 0; k < variants.size(); ++k) {
        const int number = static_cast<int>(k + 1);
        if (html) {
            out.Text("<div class=\"variant\">\n");
            HtmlHeading(out, "h2", "Nuska ", number);
        } else {
            MarkdownHeading(out, number);
        }
        WriteAnswersOf(variants[k].entered, options.firstPlan, format, out);
        if (html) {
            out.Text("</div>\n");
        }
    }
    if (html) {
        WriteHtmlPageEnd(out);
    }
}

void WriteVariantSolutions(const VariantOptions& options, const std::vector<Variant>& variants,
                           OutputBuffer& out) {
    WriteHtmlHead(out, SolutionsName, {});
    MethodOptions method;
    method.firstPlan = options.firstPlan;
    for (std::size_t k = 0; k < variants.size(); ++k) {
        FormulaText heading;
        heading << "Nuska " << static_cast<std::int64_t>(k + 1);
        WriteWorkedSolutionSection(variants[k].entered, out, method, heading.View());
    }
    WriteHtmlPageEnd(out);
}
