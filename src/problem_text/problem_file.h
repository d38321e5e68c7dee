#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "problem.h"

// A problem file holds words of ASCII digits in the order the entry asks for
// the values: Na and Nb, the Na supplies, the Nb demands, then the Na x Nb
// costs row by row. Blanks, tabs, CRs and LFs separate the words; '#' starts
// a comment that runs to the end of its line, and ends a word. A line ends at
// an LF, a CR LF or a CR alone. A UTF-8
// byte-order mark may come first. A word is typed into the entry as it
// stands, so it may take only as many digits as the entry does: 6 for a
// count, a supply or a demand, 4 for a cost. A cost may also be the word M:
// a blocked route, typed as the key M, so a file that holds one is entered
// as with blocked routes. The word max before the counts makes the costs
// profits, and the plan one of the largest profit; it is no key of the entry.

// A count line would take more, but no longer count is in range.
// The word before the counts that makes the costs profits, to be made the
// largest.
inline constexpr std::string_view MaximumWord = "max";

inline constexpr int CountDigits = 6;

inline constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;

// Every word of the largest problem, each followed by Enter.
inline constexpr std::size_t MaxEntryKeys = 2 * (CountDigits + 1) +
                                            2 * MaxCount * (EntryAmountDigits + 1) +
                                            MaxCount * MaxCount * (EntryCostDigits + 1);

// The keys that type a problem into the entry: each count as a line, each
// value as its digits, every one ended with Enter.
struct EntryKeys {
    std::array<std::uint8_t, MaxEntryKeys> codes{};
    std::size_t size = 0;

    std::span<const std::uint8_t> Keys() const { return {codes.data(), size}; }
};

struct ProblemText {
    Problem problem; // Na, Nb, A, B, C and Maximise as the file gives them
    EntryKeys keys;
};

// Where a text stops being a problem, and why.
struct TextFault {
    int line = 1;
    int column = 1;       // in bytes from 1, a tab counting as one
    std::string expected; // e.g. "a cost of 0 to 9999"
    std::string found;    // a word in quotes, or "the end of the file"
};

struct TextRead {
    bool ok = false;
    ProblemText text;
    TextFault fault; // when not ok
};

TextRead ReadProblemText(std::span<const std::uint8_t> bytes);

// "NAME:LINE:COLUMN: expected ..., found ..."
std::string FaultLine(std::string_view name, const TextFault& fault);

struct FileRead {
    bool ok = false;
    ProblemText text;
    std::string failure; // the one line that says what is wrong, when not ok
};

// Reads the whole file, at most MaxFileBytes, and checks it. "-" is standard
// input, named so in what is wrong with it.
FileRead ReadProblemFile(const char* path);

// The whole content of a file called name, read already (on the page: a
// file the user picked); more than MaxFileBytes is a file too large.
FileRead ProblemOfBytes(const char* name, std::span<const std::uint8_t> bytes);
