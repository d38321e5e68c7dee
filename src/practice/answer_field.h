#pragma once

#include <cstdint>

#include "console.h"

// Where a typed answer stands and how long it may be.
struct AnswerPlace {
    int column = 0;
    int row = 0;
    int digits = 0; // the most digits it takes, a leading "-" besides
    // A bar of the frame that a long answer covers, drawn again when the
    // answer is erased; 0 for none.
    int barColumn = 0;
    // On row 1 in place of the question's "?", which stands again while the
    // field is empty; column is then where that "?" is.
    bool atQuestionMark = false;
};

// As many digits as the largest value of each kind has.
inline constexpr int ObjectiveDigits = 11; // 9999 x 4999995
inline constexpr int AmountDigits = 7;     // a fictitious party's, and so any amount
inline constexpr int ThetaDigits = 7;      // a fictitious party's amount
inline constexpr int PotentialDigits = 5;  // five costs up and five down
inline constexpr int EstimateDigits = 5;

// What the student gave: a number, or the help key.
struct TypedAnswer {
    bool help = false;
    std::int64_t value = 0;
};

// The number typed at the place: digits and one leading "-", Backspace to
// take the last one back, Enter once a digit stands; or the help key,
// whatever was typed before it. A digit beyond the place's length and every
// other key are ignored. What was typed is erased before it returns, so the
// place shows what stood there before.
TypedAnswer ReadAnswer(Console& con, const AnswerPlace& place);
