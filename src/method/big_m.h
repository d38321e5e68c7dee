#pragma once

#include <cstdint>

// A blocked route costs M, a number larger than any the problem produces. A
// value a + bM is kept exact in one integer, a + b * base, with a base more
// than twice the largest constant: then the integers compare as the values
// do, b first and then a, and every comparison the method makes is the
// plain one it makes without M. Without M every b is 0 and the integer is
// the value itself.
//
// Costs, potentials, estimates and penalties: alternating sums of at most
// ten costs, so |a| <= 10 x 9999 / 2 rounded up to 49995 and |b| <= 5. With
// a base of 2^17 (131072 > 2 x 49995) they take at most 5 x 131072 + 49995
// = 705355 in magnitude: 32 bits.
inline constexpr std::int32_t MUnit = std::int32_t{1} << 17;
inline constexpr std::int64_t MaxMConstant = 49995;
inline constexpr std::int64_t MaxMCoefficient = 5;
inline constexpr std::int32_t MaxMEncoded =
    static_cast<std::int32_t>(MaxMCoefficient * MUnit + MaxMConstant);

// The objective and every product of an amount with such a value (Theta
// times an estimate, the certificate's sums, another plan's cost): at most
// 4999995 units on routes of cost 9999, so |a| <= 49994950005 and, the M
// part counting the units on blocked routes, |b| <= 4999995. A base of 2^37
// (more than twice 49994950005) keeps them within 64 bits.
inline constexpr std::int64_t MUnitWide = std::int64_t{1} << 37;
inline constexpr std::int64_t MaxWideConstant = 49994950005;
inline constexpr std::int64_t MaxWideCoefficient = 4999995;

// A blocked route's cost.
inline constexpr std::int32_t BlockedCost = MUnit;

// a + bM taken apart.
struct BigM {
    std::int64_t a = 0; // the constant
    std::int64_t b = 0; // the coefficient of M

    friend constexpr bool operator==(const BigM&, const BigM&) = default;
};

// The coefficient is the nearest whole number of bases: the constant lies
// within half a base of 0. Shifting right rounds towards minus infinity on
// negative values too.
constexpr BigM DecodeM(std::int32_t v) {
    const std::int64_t b = (std::int64_t{v} + MUnit / 2) >> 17;
    return {v - b * MUnit, b};
}

constexpr BigM DecodeWideM(std::int64_t v) {
    const std::int64_t b = (v + MUnitWide / 2) >> 37;
    return {v - b * MUnitWide, b};
}

constexpr std::int32_t EncodeM(std::int64_t a, std::int64_t b) {
    return static_cast<std::int32_t>(a + b * MUnit);
}

constexpr std::int64_t EncodeWideM(std::int64_t a, std::int64_t b) {
    return a + b * MUnitWide;
}

// A narrow value in the wide encoding, ready to be multiplied by an amount
// and summed: the wide encoding is linear too, so Theta x Widen(d) is the
// wide form of Theta x d.
constexpr std::int64_t Widen(std::int32_t v) {
    const BigM m = DecodeM(v);
    return EncodeWideM(m.a, m.b);
}

// The wide encoding of a value without M is the value itself: those are the
// values whose WideBits are below WideBitsOfPlain, and so is the or of the
// WideBits of values that all are.
constexpr std::uint32_t WideBits(std::int32_t v) {
    return static_cast<std::uint32_t>(v) + std::uint32_t{MUnit / 2};
}
inline constexpr std::uint32_t WideBitsOfPlain = MUnit;
static_assert(Widen(-MUnit / 2) == -MUnit / 2 && Widen(MUnit / 2 - 1) == MUnit / 2 - 1 &&
              Widen(MUnit / 2) != MUnit / 2 && Widen(-MUnit / 2 - 1) != -MUnit / 2 - 1);

// Whether a cost is M's: a blocked route. For the largest profit a blocked
// route is worth -M.
constexpr bool IsBlocked(std::int32_t cost) {
    return cost == BlockedCost || cost == -BlockedCost;
}
