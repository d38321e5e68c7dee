#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>

#include "big_m.h"
#include "cell_keys.h"
#include "shape.h"

namespace {

struct Found {
    std::int64_t estimate = 0;
    int row = 0;
    int col = 0;
    bool any = false;
};

// The smallest estimate of an empty cell, the first in row order among
// equals, in 64 bits and by the definition alone.
Found Reference(const Problem& p) {
    Found best;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] != Empty) {
                continue;
            }
            const std::int64_t d = std::int64_t{p.C[i][j]} - p.alfa[i] - p.betta[j];
            if (!best.any || d < best.estimate) {
                best = {d, i, j, true};
            }
        }
    }
    return best;
}

// A table of na x nb with costs and potentials drawn from -range..range
// (costs from lowCost on) and about one cell in three basic.
Problem Drawn(std::mt19937& random, int na, int nb, std::int32_t lowCost, std::int32_t range) {
    std::uniform_int_distribution<std::int32_t> cost(lowCost, range);
    std::uniform_int_distribution<std::int32_t> potential(-range, range);
    std::uniform_int_distribution<int> basic(0, 2);
    Problem p;
    p.Na = static_cast<std::uint8_t>(na);
    p.Nb = static_cast<std::uint8_t>(nb);
    for (int i = 1; i <= na; ++i) {
        p.alfa[i] = potential(random);
        for (int j = 1; j <= nb; ++j) {
            p.C[i][j] = cost(random);
            p.X[i][j] = basic(random) == 0 ? 7 : Empty;
        }
    }
    for (int j = 1; j <= nb; ++j) {
        p.betta[j] = potential(random);
    }
    return p;
}

void ExpectAsReference(const Problem& p, std::int32_t estimate, std::uint8_t row, std::uint8_t col,
                       const std::string& what) {
    const Found want = Reference(p);
    if (!want.any) {
        EXPECT_EQ(estimate, 0) << what << ": no empty cell";
        return;
    }
    EXPECT_EQ(estimate, want.estimate) << what;
    EXPECT_EQ(row, want.row) << what;
    EXPECT_EQ(col, want.col) << what;
}

// Every shape of table, with costs and potentials of the program's problems
// (four digits), and with those of a + bM at their bounds: the one scan,
// and the same smallest estimate as the definition gives.
TEST(CellKeys, TheOneScanFindsTheSmallestEstimateOfEveryShape) {
    struct Values {
        const char* name;
        std::int32_t lowCost;
        std::int32_t costs;
        std::int32_t potentials;
    };
    const Values kinds[] = {
        {"four digits", 0, 9999, 9999},
        {"M and -M", -BlockedCost, BlockedCost + 9999, MaxMEncoded},
        {"the keys' bounds", -KeyedCost, KeyedCost - 1, KeyedPotential},
    };
    std::mt19937 random(34);
    for (const Values& kind : kinds) {
        for (int na = 1; na <= MaxN; ++na) {
            for (int nb = 1; nb <= MaxN; ++nb) {
                for (int draw = 0; draw < 20; ++draw) {
                    Problem p = Drawn(random, na, nb, kind.lowCost, kind.costs);
                    for (int i = 1; i <= na; ++i) {
                        p.alfa[i] = std::clamp(p.alfa[i], -kind.potentials, kind.potentials);
                    }
                    CellKeys keys;
                    const int basic = KeyCells(p, keys);
                    const std::string what = std::string(kind.name) + " " + std::to_string(na) +
                                             "x" + std::to_string(nb) + " draw " +
                                             std::to_string(draw);
                    ASSERT_NE(keys.scan, nullptr) << what << ": costs the keys hold";
                    int want = 0;
                    for (int i = 1; i <= na; ++i) {
                        for (int j = 1; j <= nb; ++j) {
                            want += p.X[i][j] >= 0 ? 1 : 0;
                        }
                    }
                    EXPECT_EQ(basic, want) << what;
                    std::uint8_t row = 0;
                    std::uint8_t col = 0;
                    const std::int32_t d = SteepestByKeys(p, keys, row, col);
                    ExpectAsReference(p, d, row, col, what);
                }
            }
        }
    }
}

// The estimates of a + bM at their extremes, +-(5M + 49995), are keyed.
TEST(CellKeys, EstimatesOfFiveMAndTheLargestConstantAreKeyed) {
    for (const std::int32_t d : {MaxMEncoded, -MaxMEncoded}) {
        Problem p;
        p.Na = 2;
        p.Nb = 2;
        p.X[1][1] = 5;
        p.X[2][2] = 5;
        p.X[1][2] = Empty;
        p.X[2][1] = 0;
        p.C[1][2] = BlockedCost;
        p.alfa[1] = 0;
        p.betta[2] = BlockedCost - d;
        std::uint8_t row = 0;
        std::uint8_t col = 0;
        CellKeys keys;
        KeyCells(p, keys);
        ASSERT_NE(keys.scan, nullptr);
        EXPECT_EQ(SteepestByKeys(p, keys, row, col), d);
        EXPECT_EQ(row, 1);
        EXPECT_EQ(col, 2);
    }
}

// Costs or potentials the keys do not hold go to the fallback, which finds
// the same as the definition for any 32-bit values.
TEST(CellKeys, ValuesBeyondTheKeysGoToTheFallback) {
    std::mt19937 random(35);
    for (const std::int32_t range : {KeyedCost, 1 << 24, INT32_MAX / 3}) {
        for (int draw = 0; draw < 50; ++draw) {
            Problem p = Drawn(random, 1 + draw % MaxN, 1 + draw / MaxN % MaxN, -range, range);
            const std::string what = std::to_string(range) + " draw " + std::to_string(draw);
            std::uint8_t row = 0;
            std::uint8_t col = 0;
            const std::int32_t d = SteepestOfPlan(p, row, col);
            ExpectAsReference(p, d, row, col, what);
            std::uint8_t fallbackRow = 0;
            std::uint8_t fallbackCol = 0;
            const std::int32_t fallback = SteepestBeyondKeys(p, fallbackRow, fallbackCol);
            ExpectAsReference(p, fallback, fallbackRow, fallbackCol, what + " (fallback)");
        }
    }
    Problem beyond = Drawn(random, 3, 3, 0, 9999);
    beyond.C[2][2] = KeyedCost;
    CellKeys keys;
    KeyCells(beyond, keys);
    EXPECT_EQ(keys.scan, nullptr) << "a cost of KeyedCost is beyond the keys";
    beyond.C[2][2] = -KeyedCost - 1;
    KeyCells(beyond, keys);
    EXPECT_EQ(keys.scan, nullptr) << "so is one below -KeyedCost";
}

// Basic cells and places outside the table are never candidates: a plan
// with no empty cell gives 0, whatever the potentials.
TEST(CellKeys, NoEmptyCellGivesNoCandidate) {
    Problem p;
    p.Na = 2;
    p.Nb = 3;
    for (int i = 1; i <= 2; ++i) {
        p.alfa[i] = KeyedPotential;
        for (int j = 1; j <= 3; ++j) {
            p.X[i][j] = 1;
            p.C[i][j] = -KeyedCost;
        }
    }
    for (int j = 1; j <= 3; ++j) {
        p.betta[j] = KeyedPotential;
    }
    p.C[1][4] = -KeyedCost; // outside the table
    p.X[1][4] = Empty;
    std::uint8_t row = 9;
    std::uint8_t col = 9;
    CellKeys keys;
    KeyCells(p, keys);
    EXPECT_EQ(SteepestByKeys(p, keys, row, col), 0);
    EXPECT_EQ(row, 9);
    EXPECT_EQ(col, 9);
}

// The one dispatch on the counts hands each table its own shape.
TEST(WithShape, EachCountsTheirShape) {
    for (int na = 0; na <= MaxN; ++na) {
        for (int nb = 0; nb <= MaxN; ++nb) {
            Problem p;
            p.Na = static_cast<std::uint8_t>(na);
            p.Nb = static_cast<std::uint8_t>(nb);
            const auto [rows, columns, wide] = WithShape(p, [](auto s) {
                using S = decltype(s);
                return std::tuple{S::rows, S::columns, S::wide};
            });
            EXPECT_EQ(rows, na);
            EXPECT_EQ(columns, nb);
            EXPECT_EQ(wide, nb > 4);
        }
    }
}

} // namespace
