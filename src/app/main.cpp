#include <cstdio>

#include "blocked_routes.h"
#include "command_line.h"
#include "ending_signals.h"
#include "main_flow.h"
#include "practice_flow.h"
#include "problem_file.h"
#include "saved_problem.h"
#include "solution_command.h"
#include "terminal.h"
#include "typed_ahead.h"
#include "variants_command.h"

namespace {

// Exit statuses besides those of the run itself.
constexpr int StatusSaveFailed = 1;
constexpr int StatusRefused = 2;

} // namespace

int main(int argc, char** argv) {
    // A program may be started with no arguments at all, not even its name.
    const std::size_t given = argc > 1 ? static_cast<std::size_t>(argc - 1) : 0;
    const CommandLine line =
        ParseCommandLine(std::span<const char* const>(argc > 0 ? argv + 1 : argv, given));
    switch (line.action) {
    case CommandLine::Action::Help:
        return PrintToStandardOutput(UsageText());
    case CommandLine::Action::Version:
        return PrintToStandardOutput(VersionText());
    case CommandLine::Action::Refuse:
        std::fputs(RefusalLine(line.refusal).c_str(), stderr);
        return StatusRefused;
    case CommandLine::Action::Run:
        break;
    }
    if (line.variants) {
        return WriteVariantsFolder(line.variantOptions, line.out);
    }
    if (line.solution) {
        return WriteSolutionOfFile(line);
    }

    // Everything that can go wrong with the files is found before the
    // terminal is touched.
    ProblemText typed;
    if (line.problem != nullptr) {
        const FileRead read = ReadProblemFile(line.problem);
        if (!read.ok) {
            std::fprintf(stderr, "%s\n", read.failure.c_str());
            return StatusRefused;
        }
        typed = read.text;
    }
    Problem p;
    p.Maximise = line.maximise || typed.problem.Maximise;
    p.BlockedRoutes = line.blockedRoutes || HoldsBlockedRoutes(typed.problem);
    FirstPlanRule firstPlan = line.firstPlan;
    std::string refusal;
    if (!FirstPlanOfSense(line, p.Maximise, firstPlan, refusal)) {
        std::fputs(RefusalLine(refusal).c_str(), stderr);
        return StatusRefused;
    }
    // From the moment the temporary file of a save is there until it is
    // renamed or removed, only the terminal's handlers may see an ending
    // signal: before they are set and once they are given back, one that
    // comes waits until the file is gone, and then ends the program.
    EndingSignalsHeld held;
    SavedProblem saved;
    if (line.save != nullptr && !saved.Prepare(line.save)) {
        std::fprintf(stderr, "%s\n", saved.Failure().c_str());
        return StatusSaveFailed;
    }

    Terminal terminal;
    if (!terminal.Open()) {
        saved.Discard();
        std::fprintf(stderr, "transport: %s\n", terminal.Failure());
        return StatusRefused;
    }
    held.LetThrough();
    Console con(terminal);
    TypedAhead ahead(typed.keys.Keys(), con);
    int status = 0;
    try {
        EntryListener* listener = line.save != nullptr ? &saved : nullptr;
        if (line.practice) {
            RunPractice(p, con, listener, firstPlan);
        } else {
            RunProgram(p, con, listener, firstPlan);
        }
    } catch (const InputEnded& ended) {
        status = ended.status;
    }
    held.Hold();
    terminal.Close();
    saved.Discard();
    const bool saveFailed = saved.Failed();
    if (saveFailed) {
        std::fprintf(stderr, "%s\n", saved.Failure().c_str());
    }
    // A run ended by a signal ends the program by it too, so that a calling
    // script stops as it would for any other program.
    terminal.PassOnEndingSignal();
    return saveFailed ? StatusSaveFailed : status;
}
