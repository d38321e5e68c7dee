#include "solution_command.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "output_buffer.h"
#include "problem_file.h"
#include "sense.h"
#include "worked_solution.h"

namespace {

// A pipe closed early must end in the one line and status 1, not in the
// signal that would end the program without a word.
void KeepOnClosedPipe() {
    std::signal(SIGPIPE, SIG_IGN);
}

int CannotWrite(int error) {
    std::fprintf(stderr, "transport: cannot write to standard output: %s\n", std::strerror(error));
    return 1;
}

// The file's own name, without its folders; standard input has none.
std::string_view PageName(const char* path) {
    const std::string_view whole = path;
    if (whole == "-") {
        return DefaultSolutionName;
    }
    const std::size_t slash = whole.find_last_of('/');
    return slash == std::string_view::npos ? whole : whole.substr(slash + 1);
}

} // namespace

int PrintToStandardOutput(std::string_view text) {
    KeepOnClosedPipe();
    OutputBuffer out(STDOUT_FILENO);
    out.Text(text);
    return out.Flush() ? 0 : CannotWrite(out.Error());
}

int WriteSolutionOfFile(const CommandLine& line) {
    const char* path = line.problem;
    const FileRead read = ReadProblemFile(path);
    if (!read.ok) {
        std::fprintf(stderr, "%s\n", read.failure.c_str());
        return 2;
    }
    Problem entered = read.text.problem;
    TakeSense(entered, entered.Maximise || line.maximise);
    MethodOptions options;
    std::string refusal;
    if (!FirstPlanOfSense(line, entered.Maximise, options.firstPlan, refusal)) {
        std::fputs(RefusalLine(refusal).c_str(), stderr);
        return 2;
    }
    KeepOnClosedPipe();
    const int error =
        WriteWorkedSolution(entered, line.format, STDOUT_FILENO, options, PageName(path));
    return error == 0 ? 0 : CannotWrite(error);
}
