#pragma once

#include <array>
#include <string_view>

#include "first_plan.h"

// The rules of the first plan by their two names: the word of the command
// line, and the name a student reads in the program's language. Every place
// that names a rule (the command line, the worked solution, the practice,
// the variants, the web page) takes it from here, so the names cannot drift.
struct FirstPlanName {
    FirstPlanRule rule;
    std::string_view word; // --first-plan WORD
    std::string_view name; // in the program's language
};

inline constexpr std::array<FirstPlanName, 4> FirstPlanNames = {{
    {FirstPlanRule::RowMinimum, "row-minimum", "zhol minimumi adisi"},
    {FirstPlanRule::NorthWest, "north-west", "soltustik-batis burish adisi"},
    {FirstPlanRule::LeastCost, "least-cost", "en kishi kun adisi"},
    {FirstPlanRule::Vogel, "vogel", "Fogel adisi"},
}};

constexpr const FirstPlanName& NamesOf(FirstPlanRule rule) {
    for (const FirstPlanName& named : FirstPlanNames) {
        if (named.rule == rule) {
            return named;
        }
    }
    return FirstPlanNames[0];
}

// The rule's name in the program's language: "zhol minimumi adisi".
constexpr std::string_view FirstPlanRuleName(FirstPlanRule rule) {
    return NamesOf(rule).name;
}

// The rule's word on the command line: "row-minimum".
constexpr std::string_view FirstPlanRuleWord(FirstPlanRule rule) {
    return NamesOf(rule).word;
}

// The rule whose command-line word is word; false when none is.
constexpr bool FindFirstPlanRule(std::string_view word, FirstPlanRule& rule) {
    for (const FirstPlanName& named : FirstPlanNames) {
        if (named.word == word) {
            rule = named.rule;
            return true;
        }
    }
    return false;
}
