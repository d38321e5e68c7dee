// Exact values a + bM in one integer, and their one written form.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "big_m.h"
#include "m_text.h"

namespace {

// With the limits 49995 and 5 encoding to 705355, one M counts as 131072 in the narrow form. That
// is more than twice 49995, so the ranges of neighbouring b never overlap and decoding has one
// answer.
TEST(BigM, EncodingAndDecodingAreExactAtTheBounds) {
    // A braced list in a range for needs one element type, so the small literals carry L to match
    // the limits.
    for (const std::int64_t b : {-MaxMCoefficient, -1L, 0L, 1L, MaxMCoefficient}) {
        for (const std::int64_t a : {-MaxMConstant, -1L, 0L, 1L, MaxMConstant}) {
            const std::int32_t v = EncodeM(a, b);
            EXPECT_EQ(DecodeM(v), (BigM{a, b})) << a << " " << b;
            // The narrow and wide forms of a value differ once b is not 0, so Widen has to
            // re-encode it and keep both a and b.
            EXPECT_EQ(DecodeWideM(Widen(v)), (BigM{a, b})) << a << " " << b;
        }
    }
    for (const std::int64_t b : {-MaxWideCoefficient, -1L, 0L, 1L, MaxWideCoefficient}) {
        for (const std::int64_t a : {-MaxWideConstant, -1L, 0L, 1L, MaxWideConstant}) {
            EXPECT_EQ(DecodeWideM(EncodeWideM(a, b)), (BigM{a, b})) << a << " " << b;
        }
    }
    EXPECT_EQ(MaxMEncoded, 705355);
    EXPECT_EQ(EncodeM(MaxMConstant, MaxMCoefficient), MaxMEncoded);
    EXPECT_EQ(DecodeM(BlockedCost), (BigM{0, 1}));
    EXPECT_TRUE(IsBlocked(BlockedCost));
    // The sign does not matter to IsBlocked, while an ordinary cost such as 9999 stays below the
    // mark.
    EXPECT_TRUE(IsBlocked(-BlockedCost));
    EXPECT_FALSE(IsBlocked(9999));
    EXPECT_FALSE(IsBlocked(0));
}

TEST(BigM, WithoutMEveryValueIsItself) {
    for (const std::int32_t v : {0, 1, -1, 9999, 49995, -49995}) {
        EXPECT_EQ(DecodeM(v), (BigM{v, 0}));
        EXPECT_EQ(Widen(v), v);
    }
    // This constant does not fit in 32 bits, so only the wide form can hold it.
    EXPECT_EQ(DecodeWideM(49994950005), (BigM{49994950005, 0}));
    EXPECT_EQ(DecodeWideM(-49994950005), (BigM{-49994950005, 0}));
}

// The integer order is the order of b first, then a: the method compares
// encoded values as plain integers.
TEST(BigM, TheIntegerOrderIsTheOrderOfTheValues) {
    // Wherever b steps up, a drops from its largest value to its smallest, the place where two
    // ranges come closest: 49995 - M must still be below -49995. Comparing neighbours is enough,
    // as the order is transitive.
    const std::vector<BigM> ascending = {
        {-MaxMConstant, -MaxMCoefficient},
        {MaxMConstant, -MaxMCoefficient},
        {-MaxMConstant, -1},
        {MaxMConstant, -1},
        {-MaxMConstant, 0},
        {0, 0},
        {MaxMConstant, 0},
        {-MaxMConstant, 1},
        {0, 1},
        {MaxMConstant, 1},
        {-MaxMConstant, MaxMCoefficient},
        {MaxMConstant, MaxMCoefficient},
    };
    for (std::size_t k = 1; k < ascending.size(); ++k) {
        const BigM lower = ascending[k - 1];
        const BigM upper = ascending[k];
        EXPECT_LT(EncodeM(lower.a, lower.b), EncodeM(upper.a, upper.b)) << k;
    }
    EXPECT_LT(EncodeWideM(MaxWideConstant, -1), EncodeWideM(-MaxWideConstant, 0));
    EXPECT_LT(EncodeWideM(MaxWideConstant, MaxWideCoefficient - 1),
              EncodeWideM(-MaxWideConstant, MaxWideCoefficient));
}

// The wide encoding is linear: an amount times a widened value, summed, is
// the wide form of the exact sum.
TEST(BigM, ProductsWithAmountsInTheWideEncoding) {
    // 999999 times the limits 49995 and 5 gives 49994950005 and 4999995, so this product lands
    // exactly on the negative wide limits.
    const std::int64_t theta = 999999;
    const std::int32_t estimate = EncodeM(-MaxMConstant, -MaxMCoefficient);
    EXPECT_EQ(DecodeWideM(theta * Widen(estimate)),
              (BigM{-theta * MaxMConstant, -theta * MaxMCoefficient}));
    // The same limits are reached from the positive side: 4999995 units at M each plus 4999995 at
    // 9999 each, again 49994950005.
    const std::int64_t units = 4999995;
    const std::int64_t f = units * Widen(BlockedCost) + units * Widen(9999);
    EXPECT_EQ(DecodeWideM(f), (BigM{MaxWideConstant, MaxWideCoefficient}));
}

TEST(MText, TheOneForm) {
    struct Case {
        BigM value;
        const char* text;
    };
    // The M term comes first, a coefficient of 1 is left out, and so is a zero constant unless b
    // is 0 too. INT64_MIN is included because its positive counterpart does not fit in 64 bits, so
    // the digits cannot come from simply negating it.
    const Case cases[] = {
        {{0, 0}, "0"},
        {{7, 0}, "7"},
        {{-3, 0}, "-3"},
        {{0, 1}, "M"},
        {{0, -1}, "-M"},
        {{0, 2}, "2M"},
        {{5, 1}, "M+5"},
        {{-3, 1}, "M-3"},
        {{17, -2}, "-2M+17"},
        {{-4, -1}, "-M-4"},
        {{MaxMConstant, -MaxMCoefficient}, "-5M+49995"},
        {{-MaxMConstant, MaxMCoefficient}, "5M-49995"},
        {{MaxWideConstant, MaxWideCoefficient}, "4999995M+49994950005"},
        {{-MaxWideConstant, -MaxWideCoefficient}, "-4999995M-49994950005"},
        {{INT64_MIN, 0}, "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        const MText text(c.value);
        EXPECT_EQ(std::string(text.Text()), c.text);
        EXPECT_EQ(text.Width(), static_cast<int>(std::string(c.text).size())) << c.text;
    }
}

TEST(MText, OfBothEncodings) {
    // Copying into std::string happens before the temporary MText is destroyed at the end of the
    // full expression.
    EXPECT_EQ(std::string(MTextOf(EncodeM(-4, 1)).Text()), "M-4");
    EXPECT_EQ(std::string(MTextOf(BlockedCost).Text()), "M");
    EXPECT_EQ(std::string(MTextOf(-12).Text()), "-12");
    EXPECT_EQ(std::string(WideMTextOf(EncodeWideM(260, 10)).Text()), "10M+260");
    EXPECT_EQ(std::string(WideMTextOf(49994950005).Text()), "49994950005");
}

// A field too narrow for the whole text shows the M term and the sign of
// the constant.
TEST(MText, WithinAField) {
    struct Case {
        BigM value;
        int columns;
        const char* shown;
    };
    // "-5M+49995" is 9 characters, so it fits 9 columns but shrinks to "-5M+" at 8, and no further
    // digits are added at 6, where a cut constant would read as another number. The last two cases
    // exceed their fields: an M term or a plain number is returned whole, so a caller cannot count
    // on the width being kept.
    const Case cases[] = {
        {{MaxMConstant, -MaxMCoefficient}, 9, "-5M+49995"},
        {{MaxMConstant, -MaxMCoefficient}, 8, "-5M+"},
        {{MaxMConstant, -MaxMCoefficient}, 6, "-5M+"},
        {{-12, 1}, 5, "M-12"},
        {{-123, 1}, 4, "M-"},
        {{0, -5}, 2, "-5M"},
        {{-123456, 0}, 4, "-123456"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(MText(c.value).Within(c.columns)), c.shown)
            << c.shown << " in " << c.columns;
    }
}

} // namespace
