#include "variant_search.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "big_m.h"
#include "same_problem.h"
#include "sense.h"
#include "variant_random.h"

namespace {

// The range of the amounts in units of their step: every amount is a whole
// number of steps.
struct Amounts {
    std::int64_t low; // in steps
    std::int64_t high;
    std::int32_t step;
};

Amounts AmountsOf(const VariantOptions& o) {
    return {(o.amounts.low + o.amountStep - 1) / o.amountStep, o.amounts.high / o.amountStep,
            o.amountStep};
}

void Shuffle(Vector& v, int count, VariantRandom& random) {
    for (int k = count; k > 1; --k) {
        std::swap(v[static_cast<std::size_t>(k)],
                  v[static_cast<std::size_t>(random.Between(1, k))]);
    }
}

// free and fixed filled at 1..freeCount and 1..fixedCount with the same
// total: the free side drawn value by value, the fixed side then drawn
// within what the rest can still make up, and shuffled. False when the free
// side's total cannot be made up.
bool DrawBalanced(VariantRandom& random, const Amounts& range, Vector& free, int freeCount,
                  Vector& fixed, int fixedCount) {
    std::int64_t total = 0;
    for (int k = 1; k <= freeCount; ++k) {
        const std::int64_t units = random.Between(range.low, range.high);
        free[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(units * range.step);
        total += units;
    }
    if (total < fixedCount * range.low || total > fixedCount * range.high) {
        return false;
    }
    for (int k = 1; k < fixedCount; ++k) {
        const std::int64_t others = fixedCount - k;
        const std::int64_t low = std::max(range.low, total - others * range.high);
        const std::int64_t high = std::min(range.high, total - others * range.low);
        const std::int64_t units = random.Between(low, high);
        fixed[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(units * range.step);
        total -= units;
    }
    fixed[static_cast<std::size_t>(fixedCount)] = static_cast<std::int32_t>(total * range.step);
    Shuffle(fixed, fixedCount, random);
    return true;
}

// Supplies and demands of the kind: an open problem is a closed one with one
// party more, whose amount is the difference of the totals, and then without
// that party. False when the amounts allow none.
bool DrawAmounts(VariantRandom& random, const VariantOptions& o, Problem& p) {
    const Amounts range = AmountsOf(o);
    if (range.low > range.high) {
        return false;
    }
    const int suppliers = p.Na + (o.kind == VariantKind::MoreDemand ? 1 : 0);
    const int consumers = p.Nb + (o.kind == VariantKind::MoreSupply ? 1 : 0);
    // The side with fewer parties is drawn freely: the other has more
    // room to make up its total.
    const bool ok = suppliers <= consumers
                        ? DrawBalanced(random, range, p.A, suppliers, p.B, consumers)
                        : DrawBalanced(random, range, p.B, consumers, p.A, suppliers);
    if (!ok) {
        return false;
    }
    // The party beyond the table is the difference: it must be one.
    std::int32_t difference = 1;
    if (o.kind == VariantKind::MoreDemand) {
        difference = std::exchange(p.A[static_cast<std::size_t>(suppliers)], 0);
    } else if (o.kind == VariantKind::MoreSupply) {
        difference = std::exchange(p.B[static_cast<std::size_t>(consumers)], 0);
    }
    return difference > 0;
}

void DrawCosts(VariantRandom& random, const VariantOptions& o, Problem& p) {
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            p.C[i][j] = static_cast<std::int32_t>(random.Between(o.costs.low, o.costs.high));
        }
    }
}

// One to three distinct routes of the problem blocked, drawn after its
// costs so that a set without them draws what it always has.
void DrawBlockedRoutes(VariantRandom& random, Problem& p) {
    const std::int64_t count = random.Between(1, 3);
    const std::int64_t cells = std::int64_t{p.Na} * p.Nb;
    for (std::int64_t k = 0; k < count;) {
        const std::int64_t cell = random.Between(0, cells - 1);
        std::int32_t& cost = p.C[static_cast<std::size_t>(cell / p.Nb + 1)]
                                [static_cast<std::size_t>(cell % p.Nb + 1)];
        if (!IsBlocked(cost)) {
            cost = BlockedValue(p);
            ++k;
        }
    }
}

// The numbers of a problem in an order of their own, as one hash: the same
// for the same problem in any order of its rows and columns.
std::uint64_t NumbersOf(const Problem& p) {
    std::array<std::int32_t, 2 + 2 * MaxN + MaxN * MaxN> numbers{};
    std::size_t n = 0;
    numbers[n++] = p.Na;
    numbers[n++] = p.Nb;
    const auto sorted = [&](std::size_t from) {
        std::sort(numbers.begin() + static_cast<std::ptrdiff_t>(from),
                  numbers.begin() + static_cast<std::ptrdiff_t>(n));
    };
    for (int i = 1; i <= p.Na; ++i) {
        numbers[n++] = p.A[i];
    }
    sorted(2);
    const std::size_t demands = n;
    for (int j = 1; j <= p.Nb; ++j) {
        numbers[n++] = p.B[j];
    }
    sorted(demands);
    const std::size_t costs = n;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            numbers[n++] = p.C[i][j];
        }
    }
    sorted(costs);
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (std::size_t k = 0; k < n; ++k) {
        hash = (hash ^ static_cast<std::uint32_t>(numbers[k])) * 1099511628211ULL;
    }
    return hash;
}

// The first property the recorded run fails, or false when it meets all.
bool Fails(const VariantOptions& o, const VariantFacts& facts, VariantShortfall& why) {
    const bool degenerate = o.kind == VariantKind::Degenerate;
    if (!facts.complete || facts.tables < static_cast<std::uint32_t>(o.tables.low)) {
        why = VariantShortfall::Tables;
        return true;
    }
    if (o.blockedRoutes && !facts.blockedAtWork) {
        why = VariantShortfall::BlockedRoutesIdle;
        return true;
    }
    if (o.blockedRoutes && facts.blockedAtOptimum) {
        why = VariantShortfall::BlockedRouteNeeded;
        return true;
    }
    if (degenerate != facts.HasBasicZero()) {
        why = degenerate ? VariantShortfall::NoBasicZero : VariantShortfall::BasicZero;
        return true;
    }
    if (o.kind == VariantKind::Alternative) {
        why = VariantShortfall::NoAlternative;
        return !facts.AlternativeOptimum();
    }
    why = VariantShortfall::NotUnique;
    return !facts.UniqueOptimum();
}

} // namespace

VariantShortfall VariantSet::Unmet() const {
    int last = 0;
    for (int k = 0; k < ShortfallKinds; ++k) {
        last = failed[k] > 0 ? k : last;
    }
    return static_cast<VariantShortfall>(last);
}

std::uint64_t CandidateLimit(const VariantOptions& options) {
    return 100000 + std::uint64_t{1000} * static_cast<std::uint64_t>(options.count);
}

VariantSet FindVariants(const VariantOptions& o) {
    VariantSet set;
    set.variants.reserve(static_cast<std::size_t>(o.count));
    VariantRandom random(o.seed);
    const std::uint64_t limit = CandidateLimit(o);
    // The variants kept, by the numbers they are made of.
    std::unordered_multimap<std::uint64_t, std::size_t> kept;
    kept.reserve(static_cast<std::size_t>(o.count));
    Variant candidate;
    while (set.variants.size() < static_cast<std::size_t>(o.count) && set.candidates < limit) {
        ++set.candidates;
        candidate.entered = Problem{};
        candidate.entered.Na = o.na;
        candidate.entered.Nb = o.nb;
        candidate.entered.Maximise = o.maximise;
        const bool drawn = DrawAmounts(random, o, candidate.entered);
        VariantShortfall why = VariantShortfall::Amounts;
        if (drawn) {
            DrawCosts(random, o, candidate.entered);
            if (o.blockedRoutes) {
                DrawBlockedRoutes(random, candidate.entered);
            }
            RecordVariant(candidate.entered, o.firstPlan, static_cast<std::uint32_t>(o.tables.high),
                          candidate.facts);
        }
        if (!drawn || Fails(o, candidate.facts, why)) {
            ++set.failed[static_cast<int>(why)];
            continue;
        }
        // Only a problem with the same numbers can be the same in another
        // order.
        const std::uint64_t numbers = NumbersOf(candidate.entered);
        const auto [first, last] = kept.equal_range(numbers);
        const bool repeated = std::any_of(first, last, [&](const auto& found) {
            return SameUpToOrder(set.variants[found.second].entered, candidate.entered);
        });
        if (repeated) {
            ++set.failed[static_cast<int>(VariantShortfall::Repeated)];
            continue;
        }
        kept.emplace(numbers, set.variants.size());
        set.variants.push_back(candidate);
    }
    return set;
}

std::string ShortfallLine(const VariantOptions& o, const VariantSet& set) {
    // The ranges the numbers were drawn from, as given or taken by default:
    // where the teacher can make room.
    const std::string within =
        "--amounts " + RangeText(o.amounts) + " --costs " + RangeText(o.costs);
    std::string what;
    switch (set.Unmet()) {
    case VariantShortfall::Amounts:
        what = "--amounts " + RangeText(o.amounts) + " for --kind " + std::string(WordOf(o.kind));
        break;
    case VariantShortfall::Tables:
        what = "--tables " + RangeText(o.tables);
        break;
    case VariantShortfall::BasicZero:
        what =
            "a run without a basic zero within " + within + " (only --kind degenerate allows one)";
        break;
    case VariantShortfall::NoBasicZero:
        what = "--kind degenerate";
        break;
    case VariantShortfall::NotUnique:
        what = "a unique optimum within " + within + " (only --kind alternative allows another)";
        break;
    case VariantShortfall::NoAlternative:
        what = "--kind alternative";
        break;
    case VariantShortfall::BlockedRoutesIdle:
        what = "--blocked-routes with one in a basis or the first plan within " + within;
        break;
    case VariantShortfall::BlockedRouteNeeded:
        what = "--blocked-routes with an optimum that avoids them within " + within;
        break;
    case VariantShortfall::Repeated:
        what = std::to_string(o.count) + " different variants within --size " +
               std::to_string(o.na) + "x" + std::to_string(o.nb) + " " + within;
        break;
    }
    return std::to_string(set.variants.size()) + " of " + std::to_string(o.count) +
           " variants found in " + std::to_string(set.candidates) + " candidates, not met: " + what;
}
