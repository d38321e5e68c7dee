#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "problem.h"
#include "variant_options.h"
#include "variant_run.h"

// One variant: the problem as a student enters it, and its run.
struct Variant {
    Problem entered;
    VariantFacts facts;
};

// What a candidate can fail on, in the order it is checked.
enum class VariantShortfall : std::uint8_t {
    Amounts, // no supplies and demands of the kind within the amounts
    Tables,  // a run of fewer or more tables than asked
    // With blocked routes: none of them in a table's basis, nor carrying an
    // amount of the first plan, so that no potential or plan shows M at work.
    BlockedRoutesIdle,
    BlockedRouteNeeded, // the optimum ships on a blocked route
    BasicZero,          // a basic zero in a table, not asked for
    NoBasicZero,        // no basic zero in any table, asked for
    NotUnique,          // an estimate 0 at the end, where the optimum is to be unique
    NoAlternative,      // no other optimal plan, asked for
    Repeated,           // the same as a variant found, up to an order of the rows and columns
};
inline constexpr int ShortfallKinds = 9;

struct VariantSet {
    std::vector<Variant> variants;
    std::uint64_t candidates = 0; // drawn and checked
    // How many candidates failed on each shortfall.
    std::uint64_t failed[ShortfallKinds] = {};

    // What the candidates that came furthest could not meet: the last
    // shortfall, in the order of the checks, that turned any away.
    VariantShortfall Unmet() const;
};

// The candidates a set may take, 100,000 and 1,000 more for each variant
// asked: the search ends there, found or not, so that an impossible set
// ends after the same candidates on every machine, in a few seconds.
std::uint64_t CandidateLimit(const VariantOptions& options);

// Candidates drawn from the seed, one after another, each run by the
// method; those that meet every property and differ from every one kept
// are kept, until options.count are found or the limit is reached.
VariantSet FindVariants(const VariantOptions& options);

// The one line that says what a set short of its count could not meet.
std::string ShortfallLine(const VariantOptions& options, const VariantSet& set);
