#include "formula_line.h"

#include "html_page.h"

void WriteFormulaLine(OutputBuffer& out, SolutionFormat format, const FormulaText& formula) {
    switch (format) {
    case SolutionFormat::Text:
        out.Text(formula.View());
        out.Text("\n");
        break;
    case SolutionFormat::Markdown:
        out.Text("- `");
        out.Text(formula.View());
        out.Text("`\n");
        break;
    case SolutionFormat::Html:
        WriteHtmlLine(out, formula.View());
        break;
    }
}
