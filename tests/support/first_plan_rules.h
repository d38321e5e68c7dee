#pragma once

#include <array>
#include <ostream>

#include "first_plan.h"

// Every rule of the first plan, for the tests that run under each.
inline constexpr std::array<FirstPlanRule, 4> AllFirstPlanRules = {
    FirstPlanRule::RowMinimum, FirstPlanRule::NorthWest, FirstPlanRule::LeastCost,
    FirstPlanRule::Vogel};

// Every rule of a plan of the largest profit.
inline constexpr std::array<FirstPlanRule, 4> AllMaximumRules = {
    FirstPlanRule::RowMaximum, FirstPlanRule::NorthWest, FirstPlanRule::LargestProfit,
    FirstPlanRule::Vogel};

inline const char* RuleName(FirstPlanRule rule) {
    switch (rule) {
    case FirstPlanRule::RowMinimum:
        return "RowMinimum";
    case FirstPlanRule::NorthWest:
        return "NorthWest";
    case FirstPlanRule::LeastCost:
        return "LeastCost";
    case FirstPlanRule::Vogel:
        return "Vogel";
    case FirstPlanRule::RowMaximum:
        return "RowMaximum";
    case FirstPlanRule::LargestProfit:
        return "LargestProfit";
    }
    return "?";
}

// For gtest's names of parameterised tests.
inline void PrintTo(FirstPlanRule rule, std::ostream* os) {
    *os << RuleName(rule);
}
