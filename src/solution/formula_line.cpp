#include "formula_line.h"

void WriteFormulaLine(OutputBuffer& out, SolutionFormat format, const FormulaText& formula) {
    const bool markdown = format == SolutionFormat::Markdown;
    out.Text(markdown ? "- `" : "");
    out.Text(formula.View());
    out.Text(markdown ? "`\n" : "\n");
}
