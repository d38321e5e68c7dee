#include "worked_solution.h"

#include "screen_view.h"
#include "worked_solution_run.h"

int WriteWorkedSolution(const Problem& entered, SolutionFormat format, int fd,
                        const MethodOptions& options, std::string_view name) {
    return RunWorkedSolution<ScreenView>(entered, format, fd, options, name);
}

int WriteWorkedSolution(const Problem& entered, SolutionFormat format, ByteSink& sink,
                        const MethodOptions& options, std::string_view name) {
    return RunWorkedSolution<ScreenView>(entered, format, sink, options, name);
}

void WriteWorkedSolutionSection(const Problem& entered, OutputBuffer& out,
                                const MethodOptions& options, std::string_view heading) {
    RunWorkedSolutionInto<ScreenView>(entered, SolutionFormat::Html, out, options, heading, true);
}
