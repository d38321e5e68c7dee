#pragma once

#include <vector>

#include "output_buffer.h"
#include "solution_format.h"
#include "variant_options.h"
#include "variant_search.h"

// The documents of a set: in Markdown that a printer or a browser shows as
// it stands, and as pages a browser prints on A4 as they are.

// The students' sheet: the title, then for each variant its heading, the
// task, the first plan's rule and its table of costs, supplies and
// demands.
void WriteVariantSheet(const VariantOptions& options, const std::vector<Variant>& variants,
                       OutputBuffer& out);

// The same as a page, each variant on a sheet of its own with a line for
// the student's name, group and date, its table large enough to copy.
void WriteVariantSheetPage(const VariantOptions& options, const std::vector<Variant>& variants,
                           OutputBuffer& out);

// The answer key, as Markdown or as a page: for each variant a line for
// each table (its cost and step), the optimal plan and its cost, in the
// worked solution's words.
void WriteAnswerKey(const VariantOptions& options, const std::vector<Variant>& variants,
                    SolutionFormat format, OutputBuffer& out);

// Every variant's whole worked solution on one page, each from a new sheet.
void WriteVariantSolutions(const VariantOptions& options, const std::vector<Variant>& variants,
                           OutputBuffer& out);
