#pragma once

#include <cstdint>

#include "console.h"

// One key as the practice reads it: a key without a character code comes
// with its scan code in the same read, so that no scan code is ever taken
// for a character at the next wait.
struct PracticeKey {
    std::uint8_t code = 0; // KeyExtended for a key without a character code
    std::uint8_t scan = 0; // its scan code then, else 0

    bool Is(std::uint8_t c) const { return code == c; }
    bool IsScan(std::uint8_t s) const { return code == KeyExtended && scan == s; }
};

PracticeKey ReadPracticeKey(Console& con);

// At any question: the answer is shown with how it is found, and the
// question counts as not answered.
inline constexpr std::uint8_t KeyHelp = '?';

// Where the entering cell is asked: the plan is optimal ("T - Sheshim
// tiimdi"), in either case.
inline constexpr std::uint8_t KeyOptimal = 'T';
inline constexpr std::uint8_t KeyOptimalSmall = 't';
