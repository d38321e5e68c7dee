#pragma once

#include <string>

#include "variant_options.h"
#include "variant_search.h"

// Every file of the set in folder: each variant as a problem file
// ("nuska-07.txt", as many digits as the count has, at least two), the
// students' sheet and the answer key in Markdown and as pages to print, and
// every variant's worked solution as a page, all on disk before this
// returns; 0 or the errno of the first that failed.
int WriteSet(const std::string& folder, const VariantOptions& options, const VariantSet& set);

// What the folder dir of a set of count variants holds, a line for each
// file with what it is for, and how to print the pages.
std::string WrittenList(const std::string& dir, int count);
