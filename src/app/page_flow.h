#pragma once

#include <cstdint>
#include <span>

#include "first_plan.h"
#include "key_source.h"
#include "main_flow.h"

// Told at the start of every run on the page, with the problem the run
// works on (which the listener may look at until the next run starts), then
// once its problem is entered.
class PageRunListener : public EntryListener {
  public:
    virtual void RunStarts(const Problem& p) = 0;

  protected:
    ~PageRunListener() = default;
};

// What the runs on the page do: what the command line would ask for, as the
// page's controls choose it.
struct PageOptions {
    FirstPlanRule firstPlan = FirstPlanRule::RowMinimum; // --first-plan
    bool practice = false;                               // --practice
    // --blocked-routes, or a problem file that holds M: every run's cost
    // entry takes M.
    bool blockedRoutes = false;
    bool maximise = false; // --max, or a file of max
    // The first run's entry typed ahead: the keys of a problem file's words.
    std::span<const std::uint8_t> typed;
    PageRunListener* listener = nullptr;
};

// The program on a page that stays open: run after run on one console
// reading keys. After a run's final key its final screen stays, and the
// next key starts a new run with the same options but typed by the user.
// Returns only by InputEnded from the keys.
[[noreturn]] void RunPageRuns(KeySource& keys, const PageOptions& options);
