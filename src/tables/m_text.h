#pragma once

#include <cstddef>
#include <string_view>

#include "big_m.h"

// The one written form of a + bM, for the screen and for every formula: the
// M term first, then the constant with its sign, no blanks: M, -M, 2M, M+5,
// M-3, -2M+17; without M the plain number. Never 1M, M+0 or -0. ASCII, so
// its size is its width on the screen. A fixed buffer: writing one allocates
// nothing.
class MText {
  public:
    explicit MText(BigM value);

    std::string_view Text() const { return {text_, size_}; }
    int Width() const { return static_cast<int>(size_); }

    // What a field of that many columns shows: the whole text when it fits,
    // else the M term and the sign of the constant ("-5M+"), which still
    // tell how the value compares.
    std::string_view Within(int columns) const;

  private:
    // -4999995M+49994950005 and the most negative 64-bit number fit.
    char text_[32]{};
    std::size_t size_ = 0;
    std::size_t termSize_ = 0; // the M term with the constant's sign
};

// The forms of the two encodings.
inline MText MTextOf(std::int32_t v) {
    return MText(DecodeM(v));
}
inline MText WideMTextOf(std::int64_t v) {
    return MText(DecodeWideM(v));
}
