#include "main_flow.h"

#include "entry.h"
#include "method_loop.h"
#include "output.h"
#include "screen_view.h"

// Table after table until no estimate is negative. A plan whose entering
// cell closes no cycle is never built; the run would end on it as on the
// optimal plan.
void Solve(Problem& p, Console& con, FirstPlanRule firstPlan) {
    ScreenView view(con);
    MethodOptions options;
    options.firstPlan = firstPlan;
    RunMethod(p, view, options);
    view.ShowEnd(p);
}

void ReadProblem(Problem& p, Console& con, EntryListener* listener) {
    StartRun(p);
    con.screen.ClearScreen();
    con.screen.SetColour(colour::Count);
    ReadCounts(p, con);
    EnterProblem(p, con);
    if (listener != nullptr) {
        listener->Entered(p);
    }
}

void RunProgram(Problem& p, Console& con, EntryListener* listener, FirstPlanRule firstPlan) {
    ReadProblem(p, con, listener);
    Solve(p, con, firstPlan);
}
