#pragma once

#include <vector>

#include "output_buffer.h"
#include "variant_options.h"
#include "variant_search.h"

// The two documents of a set, in Markdown that a printer or a browser shows
// as it stands.

// The students' sheet: the title, then for each variant its heading, the
// task, the first plan's rule when one was asked for, and its table of
// costs, supplies and demands.
void WriteVariantSheet(const VariantOptions& options, const std::vector<Variant>& variants,
                       OutputBuffer& out);

// The answer key: for each variant the first plan's cost, the number of
// tables, the optimal plan and its cost, in the worked solution's words.
void WriteAnswerKey(const VariantOptions& options, const std::vector<Variant>& variants,
                    OutputBuffer& out);
