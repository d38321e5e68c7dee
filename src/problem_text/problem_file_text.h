#pragma once

#include <cstddef>
#include <span>

#include "problem.h"

// Room for the text of the largest problem.
inline constexpr std::size_t MaxProblemFileText = 512;

// The problem as a problem file: a comment line that names what the lines
// hold, then one line of counts, one of supplies, one of demands and one of
// costs per supplier. Returns the length of the text in out.
std::size_t ProblemFileText(const Problem& p, std::span<char, MaxProblemFileText> out);
