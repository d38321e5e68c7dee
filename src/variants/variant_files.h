#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "variant_options.h"
#include "variant_search.h"

// The room for a variant's file name, "nuska-999.txt" and its end.
inline constexpr std::size_t VariantNameRoom = 16;

// The name of variant number of a set of count, "nuska-07.txt": as many
// digits as the count has, at least two. Only what a signal handler may
// call: the handler that removes a set's files names them with it.
void VariantFileName(int number, int count, std::span<char, VariantNameRoom> name);

// The documents beside the problem files: the students' sheet and the
// answer key in Markdown and as pages to print, and every variant's worked
// solution as a page.
inline constexpr std::array<const char*, 5> SetDocumentNames = {
    "nuskalar.md", "nuskalar.html", "zhauaptar.md", "zhauaptar.html", "sheshimder.html"};

// Every file of the set in folder: each variant as a problem file
// ("nuska-07.txt", as many digits as the count has, at least two) and the
// documents, all on disk before this returns; 0 or the errno of the first
// that failed.
int WriteSet(const std::string& folder, const VariantOptions& options, const VariantSet& set);

// What the folder dir of a set of count variants holds, a line for each
// file with what it is for, and how to print the pages.
std::string WrittenList(const std::string& dir, int count);
