#include "practice_flow.h"

#include "method_loop.h"
#include "practice_texts.h"
#include "practice_view.h"
#include "screen_view.h"

void RunPractice(Problem& p, Console& con, EntryListener* listener, FirstPlanRule firstPlan) {
    ReadProblem(p, con, listener);
    PracticeView view(con, firstPlan);
    MethodOptions options;
    options.firstPlan = firstPlan;
    RunMethod(p, view, options);
    WriteScore(con, view.Result());
    view.ShowEnd(p);
}
