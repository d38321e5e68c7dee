#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "screen_view.h"
#include "worked_solution.h"
#include "worked_solution_run.h"

struct SolutionOutput {
    int status = -1; // what WriteWorkedSolution returned
    std::string text;
};

// The worked solution of the problem as entered, through a file as the
// program writes it, with Screen as the screen's view of its run; name is
// the page's, in HTML.
template <class Screen>
SolutionOutput WrittenSolutionWith(const Problem& entered, SolutionFormat format,
                                   const MethodOptions& options = {},
                                   std::string_view name = DefaultSolutionName) {
    SolutionOutput out;
    std::FILE* file = std::tmpfile();
    if (file == nullptr) {
        return out;
    }
    out.status = RunWorkedSolution<Screen>(entered, format, fileno(file), options, name);
    std::rewind(file);
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
        out.text.append(chunk, n);
    }
    std::fclose(file);
    return out;
}

// The same as the program writes it.
inline SolutionOutput WrittenSolution(const Problem& entered, SolutionFormat format,
                                      const MethodOptions& options = {},
                                      std::string_view name = DefaultSolutionName) {
    return WrittenSolutionWith<ScreenView>(entered, format, options, name);
}
