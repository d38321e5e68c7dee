#pragma once

// The problem sets of the benchmarks, seeded, as users type problems in:
// each problem as the program holds it after the entry, in the balanced form
// that the other solvers are given, and as the keys of its whole entry.
// C++17, so that the LEMON unit can include it too.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "problem.h"

// A balanced transportation problem, 0-based: a fictitious party of zero cost
// is already added where the program adds one.
struct Balanced {
    int rows = 0;
    int cols = 0;
    std::array<std::int32_t, MaxN> supply{};
    std::array<std::int32_t, MaxN> demand{};
    std::array<std::array<std::int32_t, MaxN>, MaxN> cost{};
};

struct ProblemSet {
    std::string name;
    std::string description;
    std::vector<Problem> entered; // as the main flow has them before balancing
    std::vector<Balanced> balanced;
    std::vector<std::string> keys; // the keys of the whole entry, for RunProgram
};

inline constexpr int ProblemsPerSet = 400;

// The sets, each from its own fixed seed: 5 x 5 closed; 5 x 5 with more
// demand (6 x 5 once balanced); 5 x 5 with more supply (5 x 6); mixed sizes
// 2..5, open and closed; ties, zeros and degenerate plans; large values; then
// one set for each of the sizes 2 x 2, 3 x 3, 3 x 4, 4 x 4 and 4 x 5, open
// and closed.
std::vector<ProblemSet> UserProblemSets();

// The same problem in balanced form.
Balanced BalancedOf(const Problem& entered);
