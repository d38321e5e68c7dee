#pragma once

#include <cstdint>
#include <string_view>

#include "console.h"
#include "key_source.h"
#include "method_loop.h"
#include "output_buffer.h"
#include "paired_view.h"
#include "pause_listener.h"
#include "problem.h"
#include "solution_format.h"
#include "table.h"
#include "worked_solution_view.h"

// Keys for a run that nobody watches: every wait goes on at once.
class KeysThatNeverWait : public KeySource {
  public:
    std::uint8_t NextKey(const ScreenModel&) override { return ' '; }
};

// The program's own run of the tables on a console that never waits, with
// the worked solution as a second view and the listener of the screen's
// pauses: the tables it writes are the screen's. Screen is the screen's
// view, constructed from the console and the listener: ScreenView, or in
// tests one with other waits. The text goes to a file descriptor or a
// ByteSink; name is the page's, in HTML.
// Into out, with section one solution among others on a page (HTML).
template <class Screen>
void RunWorkedSolutionInto(const Problem& entered, SolutionFormat format, OutputBuffer& out,
                           const MethodOptions& options, std::string_view name, bool section) {
    Problem p = entered;
    StartRun(p);
    WorkedSolution solution(p, format, out, options.firstPlan);
    KeysThatNeverWait keys;
    Console con(keys);
    DrawFilledTable(p, con);
    Screen screen(con, &solution);
    PairedView<WorkedSolution, Screen> view(solution, screen);
    solution.Start(name, section);
    RunMethod(p, view, options);
    screen.ShowEnd(p);
    solution.Finish();
}

template <class Screen, class Destination>
int RunWorkedSolution(const Problem& entered, SolutionFormat format, Destination&& to,
                      const MethodOptions& options, std::string_view name = DefaultSolutionName) {
    OutputBuffer out(to);
    RunWorkedSolutionInto<Screen>(entered, format, out, options, name, false);
    return out.Flush() ? 0 : out.Error();
}
