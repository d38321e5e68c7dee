#pragma once

#include <cstdint>
#include <limits>

// The numbers of a set of variants, defined here to the bit, so that the
// same seed gives the same set on every machine, compiler and library:
// SplitMix64, and a value in a range by rejection of the draws that would
// favour its low end.
class VariantRandom {
  public:
    explicit VariantRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A value in low..high, every one as likely: of the 2^64 draws, the
    // last 2^64 mod n would make the low values one draw more likely, so
    // they are drawn again.
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        const std::uint64_t span =
            static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
        if (span == std::numeric_limits<std::uint64_t>::max()) { // all of 64 bits
            return static_cast<std::int64_t>(Next());
        }
        const std::uint64_t n = span + 1;
        const std::uint64_t tail = (0 - n) % n; // 2^64 mod n
        const std::uint64_t last = std::numeric_limits<std::uint64_t>::max() - tail;
        std::uint64_t draw = Next();
        while (draw > last) {
            draw = Next();
        }
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw % n);
    }

  private:
    std::uint64_t state_;
};
