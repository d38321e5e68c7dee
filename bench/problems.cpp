#include "problems.h"

#include <algorithm>
#include <random>

#include "console.h"
#include "script_keys.h"
#include "table.h"

namespace {

constexpr std::int32_t MostAmount = 999999; // six digits, as the entry takes them

// mt19937 is fully specified, and taking values by remainder (not through a
// distribution, whose algorithm differs between libraries) keeps the sets
// the same everywhere.
struct Random {
    std::mt19937 engine;
    explicit Random(std::uint32_t seed) : engine(seed) {}
    std::int32_t In(std::int32_t low, std::int32_t high) {
        const auto span = static_cast<std::uint32_t>(high - low + 1);
        return low + static_cast<std::int32_t>(engine() % span);
    }
};

enum class Balance { Closed, MoreDemand, MoreSupply };

struct Typed {
    int rows = 0;
    int cols = 0;
    std::vector<std::int32_t> supply;
    std::vector<std::int32_t> demand;
    std::vector<std::vector<std::int32_t>> cost;
};

std::int32_t Sum(const std::vector<std::int32_t>& v) {
    std::int32_t s = 0;
    for (const std::int32_t x : v) {
        s += x;
    }
    return s;
}

// Splits total into n parts of at least least each, at random cut points.
std::vector<std::int32_t> Split(Random& random, std::int32_t total, int n, std::int32_t least) {
    const std::int32_t rest = total - n * least;
    std::vector<std::int32_t> cuts{0, rest};
    for (int k = 1; k < n; ++k) {
        cuts.push_back(random.In(0, rest));
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::int32_t> parts;
    for (int k = 0; k < n; ++k) {
        parts.push_back(least + cuts[static_cast<std::size_t>(k) + 1] -
                        cuts[static_cast<std::size_t>(k)]);
    }
    return parts;
}

void Costs(Random& random, Typed& t, std::int32_t low, std::int32_t high) {
    t.cost.assign(static_cast<std::size_t>(t.rows),
                  std::vector<std::int32_t>(static_cast<std::size_t>(t.cols)));
    for (auto& row : t.cost) {
        for (std::int32_t& c : row) {
            c = random.In(low, high);
        }
    }
}

// Supplies in low..high, demands a random split of their total, moved away
// from it by 1..mostExtra in the direction of the balance; amounts in units
// of step, demands of at least least units.
Typed SmallAmounts(Random& random, int rows, int cols, Balance balance, std::int32_t low,
                   std::int32_t high, std::int32_t mostExtra, std::int32_t step,
                   std::int32_t least) {
    Typed t;
    t.rows = rows;
    t.cols = cols;
    for (int i = 0; i < rows; ++i) {
        t.supply.push_back(random.In(low, high));
    }
    std::int32_t total = Sum(t.supply);
    if (balance == Balance::MoreDemand) {
        total += random.In(1, mostExtra);
    } else if (balance == Balance::MoreSupply && total - cols * least > 0) {
        total -= random.In(1, std::min(mostExtra, total - cols * least));
    }
    t.demand = Split(random, total, cols, least);
    for (std::int32_t& a : t.supply) {
        a *= step;
    }
    for (std::int32_t& b : t.demand) {
        b *= step;
    }
    return t;
}

Balance AnyBalance(Random& random) {
    return static_cast<Balance>(random.In(0, 2));
}

// Six-digit amounts: the demands are the supplies in another order with
// some amount passed between them, then moved away from the total.
Typed LargeAmounts(Random& random, Balance balance) {
    Typed t;
    t.rows = 5;
    t.cols = 5;
    for (int i = 0; i < 5; ++i) {
        t.supply.push_back(random.In(100000, MostAmount));
    }
    t.demand = t.supply;
    for (int k = 4; k > 0; --k) {
        std::swap(t.demand[static_cast<std::size_t>(k)],
                  t.demand[static_cast<std::size_t>(random.In(0, k))]);
    }
    for (int k = 0; k < 5; ++k) {
        auto& from = t.demand[static_cast<std::size_t>(random.In(0, 4))];
        auto& to = t.demand[static_cast<std::size_t>(random.In(0, 4))];
        const std::int32_t moved = random.In(0, std::min(from, MostAmount - to));
        from -= moved;
        to += moved;
    }
    auto& changed = t.demand[static_cast<std::size_t>(random.In(0, 4))];
    if (balance == Balance::MoreDemand && changed < MostAmount) {
        changed += random.In(1, std::min(200000, MostAmount - changed));
    } else if (balance == Balance::MoreSupply && changed > 0) {
        changed -= random.In(1, std::min(200000, changed));
    }
    return t;
}

std::string KeysOf(const Problem& p) {
    std::string keys = std::to_string(p.Na) + "\r" + std::to_string(p.Nb) + "\r";
    for (int i = 1; i <= p.Na; ++i) {
        keys += std::to_string(p.A[i]) + "\r";
    }
    for (int j = 1; j <= p.Nb; ++j) {
        keys += std::to_string(p.B[j]) + "\r";
    }
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            keys += std::to_string(p.C[i][j]) + "\r";
        }
    }
    return keys;
}

// The state the entry leaves: the values typed, potentials cleared, table 1,
// the frame drawn (which places the alfa column and the betta row).
Problem Entered(const Typed& t) {
    Problem p;
    p.Na = static_cast<std::uint8_t>(t.rows);
    p.Nb = static_cast<std::uint8_t>(t.cols);
    for (int i = 1; i <= t.rows; ++i) {
        p.A[i] = t.supply[static_cast<std::size_t>(i - 1)];
        for (int j = 1; j <= t.cols; ++j) {
            p.C[i][j] = t.cost[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
        }
    }
    for (int j = 1; j <= t.cols; ++j) {
        p.B[j] = t.demand[static_cast<std::size_t>(j - 1)];
    }
    StartRun(p);
    ScriptKeys none({});
    Console scratch(none);
    DrawTable(p, scratch);
    return p;
}

template <typename Make>
ProblemSet MakeSet(const std::string& name, const std::string& description, std::uint32_t seed,
                   Make make) {
    Random random(seed);
    ProblemSet set;
    set.name = name;
    set.description = description;
    for (int k = 0; k < ProblemsPerSet; ++k) {
        const Problem p = Entered(make(random));
        set.keys.push_back(KeysOf(p));
        set.balanced.push_back(BalancedOf(p));
        set.entered.push_back(p);
    }
    return set;
}

} // namespace

Balanced BalancedOf(const Problem& entered) {
    Balanced b;
    b.rows = entered.Na;
    b.cols = entered.Nb;
    std::int64_t supply = 0;
    std::int64_t demand = 0;
    for (int i = 1; i <= entered.Na; ++i) {
        b.supply[static_cast<std::size_t>(i - 1)] = entered.A[i];
        supply += entered.A[i];
        for (int j = 1; j <= entered.Nb; ++j) {
            b.cost[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] =
                entered.C[i][j];
        }
    }
    for (int j = 1; j <= entered.Nb; ++j) {
        b.demand[static_cast<std::size_t>(j - 1)] = entered.B[j];
        demand += entered.B[j];
    }
    if (supply > demand) {
        b.demand[static_cast<std::size_t>(b.cols++)] = static_cast<std::int32_t>(supply - demand);
    } else if (demand > supply) {
        b.supply[static_cast<std::size_t>(b.rows++)] = static_cast<std::int32_t>(demand - supply);
    }
    return b;
}

std::vector<ProblemSet> UserProblemSets() {
    std::vector<ProblemSet> sets;
    sets.push_back(
        MakeSet("5x5", "5 x 5 closed; supplies 10..200, costs 1..99", 20240501, [](Random& r) {
            Typed t = SmallAmounts(r, 5, 5, Balance::Closed, 10, 200, 0, 1, 1);
            Costs(r, t, 1, 99);
            return t;
        }));
    sets.push_back(
        MakeSet("6x5", "5 x 5 with 1..100 more demand than supply", 20240502, [](Random& r) {
            Typed t = SmallAmounts(r, 5, 5, Balance::MoreDemand, 10, 200, 100, 1, 1);
            Costs(r, t, 1, 99);
            return t;
        }));
    sets.push_back(
        MakeSet("5x6", "5 x 5 with 1..100 more supply than demand", 20240503, [](Random& r) {
            Typed t = SmallAmounts(r, 5, 5, Balance::MoreSupply, 10, 200, 100, 1, 1);
            Costs(r, t, 1, 99);
            return t;
        }));
    sets.push_back(
        MakeSet("mixed", "2..5 x 2..5, closed or either way open", 20240504, [](Random& r) {
            const int rows = r.In(2, 5);
            const int cols = r.In(2, 5);
            Typed t = SmallAmounts(r, rows, cols, AnyBalance(r), 10, 200, 100, 1, 1);
            Costs(r, t, 1, 99);
            return t;
        }));
    sets.push_back(MakeSet("degenerate",
                           "2..5 x 2..5, amounts 0..50 in tens (zeros included), costs 0..4",
                           20240505, [](Random& r) {
                               const int rows = r.In(2, 5);
                               const int cols = r.In(2, 5);
                               Typed t = SmallAmounts(r, rows, cols, AnyBalance(r), 0, 5, 3, 10, 0);
                               Costs(r, t, 0, 4);
                               return t;
                           }));
    sets.push_back(MakeSet("large", "5 x 5, amounts 100000..999999, costs 1..9999, any balance",
                           20240506, [](Random& r) {
                               Typed t = LargeAmounts(r, AnyBalance(r));
                               Costs(r, t, 1, 9999);
                               return t;
                           }));
    // Most problems of the course are of these sizes: each its own set, so
    // that a cost that small tables pay is seen.
    struct Size {
        const char* name;
        const char* description;
        int rows;
        int cols;
    };
    constexpr Size sizes[] = {
        {"2x2", "2 x 2, closed or either way open", 2, 2},
        {"3x3", "3 x 3, closed or either way open", 3, 3},
        {"3x4", "3 x 4, closed or either way open", 3, 4},
        {"4x4", "4 x 4, closed or either way open", 4, 4},
        {"4x5", "4 x 5, closed or either way open", 4, 5},
    };
    std::uint32_t seed = 20240507;
    for (const Size& size : sizes) {
        sets.push_back(MakeSet(size.name, size.description, seed++, [&size](Random& r) {
            Typed t = SmallAmounts(r, size.rows, size.cols, AnyBalance(r), 10, 200, 100, 1, 1);
            Costs(r, t, 1, 99);
            return t;
        }));
    }
    return sets;
}
