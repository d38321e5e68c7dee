#include "page_flow.h"

#include "main_flow.h"
#include "problem.h"

void RunPageRuns(Console& con, const PageOptions& options) {
    for (;;) {
        Problem p;
        RunProgram(p, con, nullptr, options.firstPlan);
        con.ReadKey();
    }
}
