#pragma once

#include <string_view>

#include "command_line.h"

// Writes text to standard output, as --help and --version do. Returns the
// exit status: 0, or 1 when standard output cannot take it all, said in one
// line on standard error with the reason, as for the worked solution.
int PrintToStandardOutput(std::string_view text);

// transport --solution: the worked solution of the problem in the file
// line.problem ("-": standard input) on standard output, in line.format,
// of the largest profit with --max or a file that begins with max, its
// first plan built by the rule the line names, and no terminal at all.
// Returns the exit status: 0; 2 for a problem file that cannot be read or is
// no problem, or a rule of the other sense, said in one line on standard
// error; 1 when standard output cannot take it all (a full disk, a closed
// pipe), said in one line too.
int WriteSolutionOfFile(const CommandLine& line);
