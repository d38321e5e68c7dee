#include "worked_solution.h"

#include "console.h"
#include "key_source.h"
#include "output_buffer.h"
#include "paired_view.h"
#include "screen_view.h"
#include "table.h"
#include "worked_solution_view.h"

namespace {

// The keys of the screen's run: each wait hands the screen to the worked
// solution and goes on at once.
class SolutionKeys : public KeySource {
  public:
    explicit SolutionKeys(WorkedSolution& solution) : solution_(solution) {}

    std::uint8_t NextKey(const ScreenModel& screen) override {
        solution_.KeyWait(screen);
        return ' ';
    }

  private:
    WorkedSolution& solution_;
};

// The program's own run of the tables, on a console that never waits, with
// the worked solution as a second view: the tables it writes are the screen's.
int WriteThrough(const Problem& entered, SolutionFormat format, OutputBuffer& out,
                 const MethodOptions& options) {
    Problem p = entered;
    ClearVector(p.alfa);
    ClearVector(p.betta);
    p.TableNo = 1;
    WorkedSolution solution(p, format, out, options.firstPlan);
    SolutionKeys keys(solution);
    Console con(keys);
    DrawFilledTable(p, con);
    ScreenView screen(con);
    PairedView<WorkedSolution, ScreenView> view(solution, screen);
    const MethodEnd end = RunMethod(p, view, options);
    solution.LastWaitComes(end);
    ShowOptimalEnd(p, con);
    con.ReadKey();
    return out.Flush() ? 0 : out.Error();
}

} // namespace

int WriteWorkedSolution(const Problem& entered, SolutionFormat format, int fd,
                        const MethodOptions& options) {
    OutputBuffer out(fd);
    return WriteThrough(entered, format, out, options);
}

int WriteWorkedSolution(const Problem& entered, SolutionFormat format, ByteSink& sink,
                        const MethodOptions& options) {
    OutputBuffer out(sink);
    return WriteThrough(entered, format, out, options);
}
