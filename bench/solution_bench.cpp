// The worked solution against the solver alone: problems per second for the
// same seeded 5 x 5 problems, each worked solution written to /dev/null,
// and how many times the solver's time one worked solution takes.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "optimise.h"
#include "worked_solution.h"

namespace {

constexpr int Problems = 400;
constexpr double MinSeconds = 0.5;

// Closed 5 x 5 problems: amounts 1..100 with the last demand making up the
// difference, costs 1..99. mt19937 and remainders keep the set the same on
// every library.
std::vector<Problem> SeededProblems() {
    std::mt19937 engine(20240513);
    std::vector<Problem> problems(Problems);
    for (Problem& p : problems) {
        p.Na = 5;
        p.Nb = 5;
        std::int32_t supply = 0;
        std::int32_t demand = 0;
        for (int i = 1; i <= 5; ++i) {
            p.A[i] = 1 + static_cast<std::int32_t>(engine() % 100);
            supply += p.A[i];
            for (int j = 1; j <= 5; ++j) {
                p.C[i][j] = 1 + static_cast<std::int32_t>(engine() % 99);
            }
        }
        for (int j = 1; j <= 5; ++j) {
            p.B[j] = 1 + static_cast<std::int32_t>(engine() % 100);
            demand += p.B[j];
        }
        if (supply > demand) {
            p.B[5] += supply - demand;
        } else {
            p.A[5] += demand - supply;
        }
    }
    return problems;
}

// Problems per second of work over the whole set, the set repeated until
// the time is long enough to measure.
template <class Work> double ProblemsPerSecond(const std::vector<Problem>& problems, Work work) {
    using Clock = std::chrono::steady_clock;
    long done = 0;
    const Clock::time_point start = Clock::now();
    double seconds = 0;
    do {
        for (const Problem& p : problems) {
            work(p);
        }
        done += static_cast<long>(problems.size());
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    } while (seconds < MinSeconds);
    return static_cast<double>(done) / seconds;
}

} // namespace

int main() {
    const std::vector<Problem> problems = SeededProblems();
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0) {
        std::perror("/dev/null");
        return 1;
    }
    volatile std::int64_t objective = 0; // keeps the solver's work from being dropped
    const double alone = ProblemsPerSecond(problems, [&](const Problem& entered) {
        Problem p = entered;
        OptimisePlan(p);
        objective = p.F;
    });
    bool written = true;
    const auto worked = [&](SolutionFormat format) {
        return ProblemsPerSecond(problems, [&, format](const Problem& entered) {
            written = WriteWorkedSolution(entered, format, null) == 0 && written;
        });
    };
    const double text = worked(SolutionFormat::Text);
    const double markdown = worked(SolutionFormat::Markdown);
    const double html = worked(SolutionFormat::Html);
    close(null);
    if (!written) {
        std::fprintf(stderr, "a worked solution could not be written to /dev/null\n");
        return 1;
    }
    std::printf("\nWorked solution, %d seeded 5 x 5 problems written to /dev/null:\n", Problems);
    std::printf("  solver alone          %12.0f problems/s\n", alone);
    std::printf("  worked solution, text %12.0f problems/s, %.1fx the solver's time\n", text,
                alone / text);
    std::printf("  worked solution, md   %12.0f problems/s, %.1fx the solver's time\n", markdown,
                alone / markdown);
    std::printf("  worked solution, html %12.0f problems/s, %.1fx the solver's time\n", html,
                alone / html);
    return 0;
}
