#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "big_m.h"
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
    // Above 0: the value may hold M, and the field takes an expression in
    // the one form of a + bM (M, -2M+17) of at most that many characters,
    // a plain number too, in place of digits.
    int characters = 0;
};

// As many digits as the largest value of each kind has.
inline constexpr int ObjectiveDigits = 11; // 9999 x 4999995
inline constexpr int AmountDigits = 7;     // a fictitious party's, and so any amount
inline constexpr int ThetaDigits = 7;      // a fictitious party's amount
inline constexpr int PotentialDigits = 5;  // five costs up and five down
inline constexpr int EstimateDigits = 5;

// The most characters an expression takes: -4999995M+49994950005, an
// objective's widest.
inline constexpr int MostExpressionCharacters = 21;

// What the student gave: a number, an expression with M, or the help key.
struct TypedAnswer {
    bool help = false;
    std::int64_t value = 0; // without M
    bool holdsM = false;
    char text[MostExpressionCharacters + 1]{}; // as typed, with M
    std::size_t size = 0;

    std::string_view Text() const { return {text, size}; }
};

// The number typed at the place: digits and one leading "-", Backspace to
// take the last one back, Enter once a digit stands; or the help key,
// whatever was typed before it. A digit beyond the place's length and every
// other key are ignored. What was typed is erased before it returns, so the
// place shows what stood there before.
// A place for expressions takes, up to its characters, what can go on to
// an expression of the shape [-][digits][M][+ or -, digits]: "M" (or "m")
// once, a sign after it, digits anywhere but right after it; Enter once the
// text ends in a digit or M. "3+M" cannot be typed: the "+" waits for an M.
TypedAnswer ReadAnswer(Console& con, const AnswerPlace& place);

// Whether what was typed is the value a + bM: with M, the text must be the
// value's one written form exactly ("1M", "M+0" and "M+05" are other texts,
// so wrong, though they mean the same); without M it is read as a number
// as always ("007" is 7, "-0" is 0), and is right when the value has no M.
bool IsTypedValue(const TypedAnswer& answer, BigM value);
