#pragma once

#include "console.h"
#include "first_plan.h"
#include "problem.h"

// Told once the whole problem has been typed in, before it is balanced.
class EntryListener {
  public:
    virtual void Entered(const Problem& p) = 0;

  protected:
    ~EntryListener() = default;
};

// The whole run, from the first prompt to the final key, the first plan
// built by the rule; the listener, if any, is told when the entry is
// complete.
void RunProgram(Problem& p, Console& con, EntryListener* listener = nullptr,
                FirstPlanRule firstPlan = FirstPlanRule::RowMinimum);

// The start of every run: the counts, the supplies, the demands and the
// costs typed into the table, and the title of the first table; then the
// listener, if any, is told.
void ReadProblem(Problem& p, Console& con, EntryListener* listener = nullptr);

// From the balancing to the optimal plan, table after table with a key wait
// after each table and each shift, and the final screen with its key: the
// part of the run after the entry.
void Solve(Problem& p, Console& con, FirstPlanRule firstPlan = FirstPlanRule::RowMinimum);
