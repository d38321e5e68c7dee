#pragma once

#include <cstdint>
#include <span>

#include "state/problem.h"

// What a key script types in, read the way a user expects the entry to
// behave and without running the program: the two counts as lines, then
// every supply, demand and cost through the digit-only field. The checks
// compare the program's problem with it once the tables are shown.
struct TypedProblem {
    bool complete = false; // the keys reach past the last cost
    int na = 0;
    int nb = 0;
    Vector a{};
    Vector b{};
    Matrix c{};
};

TypedProblem ReadTypedProblem(std::span<const std::uint8_t> keys);
