#include "page_flow.h"

#include "practice_flow.h"
#include "problem.h"
#include "typed_ahead.h"

void RunPageRuns(KeySource& keys, const PageOptions& options) {
    Console con(keys);
    // It works by standing in the console's key path, never read by name.
    // cppcheck-suppress unreadVariable
    TypedAhead ahead(options.typed, con);
    for (;;) {
        Problem p;
        p.BlockedRoutes = options.blockedRoutes;
        p.Maximise = options.maximise;
        if (options.listener != nullptr) {
            options.listener->RunStarts(p);
        }
        if (options.practice) {
            RunPractice(p, con, options.listener, options.firstPlan);
        } else {
            RunProgram(p, con, options.listener, options.firstPlan);
        }
        con.ReadKey();
    }
}
