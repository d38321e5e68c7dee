#pragma once

#include "notation.h"
#include "output_buffer.h"
#include "solution_format.h"

// One line of formulas: plain in text, a list item in a code span in
// Markdown, where "1*20 + 1*30" would otherwise turn into emphasis, a
// paragraph of its own in HTML.
void WriteFormulaLine(OutputBuffer& out, SolutionFormat format, const FormulaText& formula);
