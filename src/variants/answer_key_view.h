#pragma once

#include <cstdint>

#include "cycle.h"
#include "first_plan.h"
#include "method_view.h"
#include "output_buffer.h"
#include "problem.h"
#include "shift.h"

// The answers of one variant, written as the method's one loop runs it: the
// rule and the cost of the first plan, the words for a degenerate plan and
// for each degenerate step (with the table it is in), the number of the
// optimal table, the optimal plan as the answer gives it and its cost, and
// whether it is the only one. Markdown list items, as in the worked
// solution.
class AnswerKeyView : public NullView {
  public:
    static constexpr bool TellsSteps = true;

    AnswerKeyView(OutputBuffer& out, FirstPlanRule rule) : out_(out), rule_(rule) {}

    void BalanceChecked(const Problem&, FictitiousParty party) { party_ = party; }
    void FirstPlanBuilt(const Problem&);
    void ObjectiveFound(const Problem& p);
    void OptimalFound(const Problem& p);

  private:
    OutputBuffer& out_;
    FirstPlanRule rule_;
    FictitiousParty party_ = FictitiousParty::None;
};

// The run of the entered problem with the first plan by rule, its answers
// written to out.
void WriteAnswersOf(const Problem& entered, FirstPlanRule rule, OutputBuffer& out);
