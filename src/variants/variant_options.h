#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "first_plan.h"
#include "first_plan_names.h"

// What every variant of a set must be.
enum class VariantKind : std::uint8_t {
    Closed,      // total supply equals total demand
    MoreSupply,  // open: balancing adds a fictitious consumer
    MoreDemand,  // open: balancing adds a fictitious supplier
    Degenerate,  // closed, and some table of the run holds a basic zero
    Alternative, // closed, and the optimum is not unique
};

// low..high, both included.
struct VariantRange {
    std::int32_t low;
    std::int32_t high;
};

inline constexpr int MaxVariants = 999;
// The most tables a set may ask for: far beyond what a problem of 5 x 5
// drawn from small numbers takes.
inline constexpr int MaxVariantTables = 99;

struct VariantOptions {
    int count = 1;
    std::uint64_t seed = 1;
    std::uint8_t na = 3;
    std::uint8_t nb = 4;
    VariantKind kind = VariantKind::Closed;
    VariantRange tables{2, 4};
    FirstPlanRule firstPlan = FirstPlanRule::RowMinimum;
    bool firstPlanNamed = false; // the sheet names the rule only when it was asked for
    VariantRange costs{1, 9};
    VariantRange amounts{10, 90};
    // Amounts are multiples of this: 5 for the default range, as a
    // textbook's are, 1 for a range given.
    std::int32_t amountStep = 5;
    bool amountsNamed = false;
    // One to three routes of each variant blocked, at least one of them in
    // a table's basis or carrying the first plan's amount, and none of them
    // used by the optimum.
    bool blockedRoutes = false;
    // The costs are profits and each variant asks for the largest.
    bool maximise = false;
};

// The kinds by their word on the command line.
struct VariantKindWord {
    VariantKind kind;
    std::string_view word;
};

inline constexpr std::array<VariantKindWord, 5> VariantKindWords = {{
    {VariantKind::Closed, "closed"},
    {VariantKind::MoreSupply, "more-supply"},
    {VariantKind::MoreDemand, "more-demand"},
    {VariantKind::Degenerate, "degenerate"},
    {VariantKind::Alternative, "alternative"},
}};

constexpr std::string_view WordOf(VariantKind kind) {
    for (const VariantKindWord& named : VariantKindWords) {
        if (named.kind == kind) {
            return named.word;
        }
    }
    return VariantKindWords[0].word;
}

// "LO..HI"
std::string RangeText(VariantRange range);

// The options that make the set, as a command line that makes it again:
// "--variants 30 --seed 1 --size 3x4 --kind closed --tables 2..4 --costs
// 1..9", with --first-plan, --amounts and --blocked-routes when they were
// given.
std::string OptionsText(const VariantOptions& options);
