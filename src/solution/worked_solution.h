#pragma once

#include <string_view>

#include "method_loop.h"
#include "output_buffer.h"
#include "problem.h"
#include "solution_format.h"

// Writes the worked solution of the problem as entered (Na, Nb, A, B and C)
// to fd: the run the screen shows, step by step, from the balancing to the
// optimal plan. Returns 0, or the errno of the write that failed (a full
// disk, a closed pipe), after which nothing more is written. As HTML the
// page is called name: the problem file's, on every printed sheet.
int WriteWorkedSolution(const Problem& entered, SolutionFormat format, int fd,
                        const MethodOptions& options = {},
                        std::string_view name = DefaultSolutionName);

// The same, to a sink: the bytes written to fd above.
int WriteWorkedSolution(const Problem& entered, SolutionFormat format, ByteSink& sink,
                        const MethodOptions& options = {},
                        std::string_view name = DefaultSolutionName);

// The worked solution as one of several on a page of HTML, each from a new
// printed sheet under its heading: into out, which the page's head and end
// (html_page.h) surround.
void WriteWorkedSolutionSection(const Problem& entered, OutputBuffer& out,
                                const MethodOptions& options, std::string_view heading);
