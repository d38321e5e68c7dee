#pragma once

#include <array>
#include <cstdint>

#include "first_plan.h"
#include "first_plan_ties.h"
#include "problem.h"

// The cells of the first plan that get an amount, in the order the method
// fills them. A first plan has at most Na + Nb - 1 of them. Under Vogel's
// rule the first penaltyCount of them were chosen by penalties, steps[k] by
// penalties[k]; the rest were forced, once one row or one column was left.
struct FirstPlanRecord {
    std::uint8_t count = 0;
    std::array<Allocation, MaxLines> steps{};
    std::uint8_t penaltyCount = 0;
    std::array<Penalties, MaxLines> penalties{};
};

// The steps of the rule recorded as it tells them, every cell its own.
class FirstPlanRecorder final : public FirstPlanSteps {
  public:
    explicit FirstPlanRecorder(FirstPlanRecord& record) : record_(record) {
        record_.count = 0;
        record_.penaltyCount = 0;
    }
    void ChosenBy(const Penalties& penalties) override {
        record_.penalties[record_.count] = penalties;
        record_.penaltyCount = static_cast<std::uint8_t>(record_.count + 1);
    }
    CellPlace Choose(const Problem&, const FirstPlanChoice&, CellPlace own) override { return own; }
    void Allocated(const Allocation& allocation) override {
        record_.steps[record_.count++] = allocation;
    }

  private:
    FirstPlanRecord& record_;
};

// The first plan by the rule, record receiving every cell that gets an
// amount.
inline void BuildFirstPlan(Problem& p, FirstPlanRule rule, FirstPlanRecord& record) {
    FirstPlanRecorder recorder(record);
    BuildFirstPlan(p, rule, static_cast<FirstPlanSteps&>(recorder));
}

inline void BuildVogelPlan(Problem& p, FirstPlanRecord& record) {
    BuildFirstPlan(p, FirstPlanRule::Vogel, record);
}
