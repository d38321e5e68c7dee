#pragma once

#include <string_view>

#include "first_plan.h"
#include "solution_format.h"

// Writes text to standard output, as --help and --version do. Returns the
// exit status: 0, or 1 when standard output cannot take it all, said in one
// line on standard error with the reason, as for the worked solution.
int PrintToStandardOutput(std::string_view text);

// transport --solution: the worked solution of the problem in the file at
// path ("-": standard input) on standard output, its first plan built by
// firstPlan, and no terminal at all.
// Returns the exit status: 0; 2 for a problem file that cannot be read or is
// no problem, said in one line on standard error; 1 when standard output
// cannot take it all (a full disk, a closed pipe), said in one line too.
int WriteSolutionOfFile(const char* path, SolutionFormat format, FirstPlanRule firstPlan);
