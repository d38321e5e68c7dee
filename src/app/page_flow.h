#pragma once

#include "console.h"
#include "first_plan.h"

// What a run on the page is asked to do; the page's controls add to it.
struct PageOptions {
    FirstPlanRule firstPlan = FirstPlanRule::RowMinimum;
};

// The program on a page that stays open: run after run on the one console.
// After a run's final key its final screen stays, and the next key starts a
// new run. Returns only by InputEnded from the keys.
[[noreturn]] void RunPageRuns(Console& con, const PageOptions& options);
