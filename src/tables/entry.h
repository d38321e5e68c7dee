#pragma once

#include <cstdint>

#include "console.h"
#include "problem.h"

// The digit-only entry field at the cursor on row 1. A field with limit L
// takes at most L - 1 digits: from L digits on, "Kop emes " and L - 1 nines
// stand in red at (60, 1) and Enter is refused until Backspace has shortened
// the entry. Every other key is ignored; an empty entry gives 0.
void ReadNumber(Console& con, std::int32_t& value, int limit);

// A cost, 0 to 9999; where takesM, also M (BlockedCost): a blocked route,
// typed as the key M or m on an empty field.
void ReadCost(Console& con, std::int32_t& value, bool takesM);

// Reads entries 1..n of a supply (letter A) or demand (letter B) vector with
// their prompts at (32, 1), echoing each value right-aligned into the table.
void InputVector(Console& con, Vector& vector, int n, char letter);

// Asks for the two counts until both lie in 2..5.
void ReadCounts(Problem& p, Console& con);

// The frame of the counts' table, then the supplies, the demands and the
// costs typed into it with their prompts on row 1, and the title of the
// first table.
void EnterProblem(Problem& p, Console& con);

// The limits of the fields: one more than the digits they take.
inline constexpr int AmountLimit = EntryAmountDigits + 1;
inline constexpr int CostLimit = EntryCostDigits + 1;
