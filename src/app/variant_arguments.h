#pragma once

#include <cstdint>
#include <string_view>

#include "problem_file.h"
#include "variant_options.h"

// The largest amount and cost the entry takes, and so a problem file.
inline constexpr std::int32_t LargestAmount = 999999;
inline constexpr std::int32_t LargestCost = 9999;
static_assert(EntryAmountDigits == 6 && EntryCostDigits == 4);

// The words of the variants' options, read strictly: digits only, no sign,
// no blanks, nothing after the number.

// A whole number of 0..most.
bool ReadWholeNumber(std::string_view word, std::uint64_t most, std::uint64_t& value);

// "LO..HI" with least <= LO <= HI <= most.
bool ReadRange(std::string_view word, std::int32_t least, std::int32_t most, VariantRange& range);

// "NAxNB" with each of 2..5.
bool ReadSize(std::string_view word, std::uint8_t& na, std::uint8_t& nb);
