#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The count of a count line: its first blank-delimited word as a whole
// decimal number with an optional sign. Nothing when the line is blank.
// A word that is not a whole number, or lies beyond the signed 32-bit range,
// gives a value that is out of any count range.
std::optional<std::int64_t> CountOfLine(std::string_view line);

// The value given for a word that is not a usable whole number.
inline constexpr std::int64_t NotACount = -1;
