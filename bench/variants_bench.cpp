// Variants for a class against the solver alone: sets of the defaults (30
// variants of 3 x 4, closed, 2..4 tables) found and their sheet and key
// written to /dev/null, one seed after another, and the solver alone on
// the same problems, the two measured in turns. Every variant's optimum is
// checked against the solver's first.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "optimise.h"
#include "output_buffer.h"
#include "variant_documents.h"
#include "variant_search.h"

namespace {

constexpr int Seeds = 20;
constexpr int Rounds = 5;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main() {
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0) {
        std::perror("/dev/null");
        return 1;
    }
    VariantOptions options; // the defaults, but for the count a class takes
    options.count = 30;
    std::vector<Problem> problems;
    std::vector<std::int64_t> optima;
    std::uint64_t candidates = 0;
    for (int seed = 1; seed <= Seeds; ++seed) {
        options.seed = static_cast<std::uint64_t>(seed);
        const VariantSet set = FindVariants(options);
        if (set.variants.size() != static_cast<std::size_t>(options.count)) {
            std::fprintf(stderr, "seed %d: %s\n", seed, ShortfallLine(options, set).c_str());
            return 1;
        }
        candidates += set.candidates;
        for (const Variant& v : set.variants) {
            problems.push_back(v.entered);
            optima.push_back(v.facts.solved.F);
        }
    }
    for (std::size_t k = 0; k < problems.size(); ++k) {
        Problem p = problems[k];
        OptimisePlan(p);
        if (p.F != optima[k]) {
            std::fprintf(stderr, "variant %zu: F %lld, the solver's %lld\n", k,
                         static_cast<long long>(optima[k]), static_cast<long long>(p.F));
            return 1;
        }
    }

    double setSeconds = 0;
    double solverSeconds = 0;
    std::int64_t total = 0; // printed, so that the solver's work is not dropped
    bool written = true;
    for (int round = 0; round < Rounds; ++round) {
        Clock::time_point start = Clock::now();
        for (int seed = 1; seed <= Seeds; ++seed) {
            options.seed = static_cast<std::uint64_t>(seed);
            const VariantSet set = FindVariants(options);
            OutputBuffer out(null);
            WriteVariantSheet(options, set.variants, out);
            WriteAnswerKey(options, set.variants, SolutionFormat::Markdown, out);
            written = out.Flush() && written;
        }
        setSeconds += Since(start);
        start = Clock::now();
        for (const Problem& entered : problems) {
            Problem p = entered;
            OptimisePlan(p);
            total += p.F;
        }
        solverSeconds += Since(start);
    }
    close(null);
    if (!written) {
        std::fprintf(stderr, "the documents could not be written to /dev/null\n");
        return 1;
    }
    const double variants = static_cast<double>(problems.size()) * Rounds / setSeconds;
    const double solved = static_cast<double>(problems.size()) * Rounds / solverSeconds;
    std::printf("\nVariants, the defaults (30 of 3 x 4, closed, 2..4 tables), seeds 1..%d,\n"
                "sheet and key written to /dev/null:\n",
                Seeds);
    std::printf("  variants              %12.0f variants/s, %.0f sets of 30/s\n", variants,
                variants / options.count);
    std::printf("  candidates            %12.0f candidates/s, %.1f per variant\n",
                static_cast<double>(candidates) * Rounds / setSeconds,
                static_cast<double>(candidates) / static_cast<double>(problems.size()));
    std::printf("  solver alone          %12.0f problems/s on the same problems\n", solved);
    std::printf("  a variant             %12.1fx the solver's time for its problem\n",
                solved / variants);
    std::printf("  (the optima add up to %lld)\n", static_cast<long long>(total));
    return 0;
}
