#pragma once

#include <array>
#include <string_view>

#include "first_plan.h"

// The rules of the first plan by their two names: the word of the command
// line, and the name a student reads in the program's language. Every place
// that names a rule (the command line, the worked solution, the practice,
// the variants, the web page) takes it from here, so the names cannot drift.
// A rule serves the minimum, the maximum or both; the rules of one sense are
// offered in the order of the table.
struct FirstPlanName {
    FirstPlanRule rule;
    std::string_view word; // --first-plan WORD
    std::string_view name; // in the program's language
    bool forMinimum = true;
    bool forMaximum = false;
    // Of a rule of one sense only: the word of the other sense's rule
    // built the same way, to name to a user who gave the wrong one.
    std::string_view otherSense = {};
};

inline constexpr std::array<FirstPlanName, 6> FirstPlanNames = {{
    {FirstPlanRule::RowMinimum, "row-minimum", "zhol minimumi adisi", true, false, "row-maximum"},
    {FirstPlanRule::NorthWest, "north-west", "soltustik-batis burish adisi", true, true},
    {FirstPlanRule::LeastCost, "least-cost", "en kishi kun adisi", true, false, "largest-profit"},
    {FirstPlanRule::Vogel, "vogel", "Fogel adisi", true, true},
    {FirstPlanRule::RowMaximum, "row-maximum", "zhol maksimumi adisi", false, true, "row-minimum"},
    {FirstPlanRule::LargestProfit, "largest-profit", "en ulken paida adisi", false, true,
     "least-cost"},
}};

// Whether the rule builds a first plan of the sense.
constexpr bool ServesSense(const FirstPlanName& named, bool maximise) {
    return maximise ? named.forMaximum : named.forMinimum;
}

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

// Whether the rule builds a first plan of the sense.
constexpr bool RuleServesSense(FirstPlanRule rule, bool maximise) {
    return ServesSense(NamesOf(rule), maximise);
}

// The rule whose command-line word is word; false when none is.
constexpr bool FindFirstPlanRule(std::string_view word, FirstPlanRule& rule);

// The rules of the sense, in the order they are offered: the rules of the
// least cost as the table lists them, and for the largest profit each in
// the place of the rule of the least cost it is built as (row-maximum,
// north-west, largest-profit, vogel), so that a place offers the same way
// of building in either sense.
inline constexpr std::size_t RulesPerSense = 4;
constexpr std::array<FirstPlanRule, RulesPerSense> RulesOfSense(bool maximise) {
    std::array<FirstPlanRule, RulesPerSense> rules{};
    std::size_t k = 0;
    for (const FirstPlanName& named : FirstPlanNames) {
        if (!named.forMinimum || k == rules.size()) {
            continue;
        }
        FirstPlanRule rule = named.rule;
        if (maximise && !named.forMaximum) {
            FindFirstPlanRule(named.otherSense, rule);
        }
        rules[k++] = rule;
    }
    return rules;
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
