#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/run.h"

// A problem as the user types it in: 2..5 supplies and demands of 0..999999
// and a cost of 0..9999 for every route.
struct TypedProblem {
    std::vector<int> supplies;
    std::vector<int> demands;
    std::vector<std::vector<int>> costs;

    std::int64_t TotalSupply() const { return Total(supplies); }
    std::int64_t TotalDemand() const { return Total(demands); }
    std::string Keys() const { return ProblemKeys(supplies, demands, costs); }

    // The problem as a C++ initialiser, ready to be pasted into a test.
    std::string Describe() const {
        std::string text = "{";
        text += List(supplies);
        text += ", ";
        text += List(demands);
        text += ", {";
        for (std::size_t i = 0; i < costs.size(); ++i) {
            text += i == 0 ? "" : ", ";
            text += List(costs[i]);
        }
        return text + "}}";
    }

  private:
    static std::int64_t Total(const std::vector<int>& v) {
        std::int64_t sum = 0;
        for (int x : v) {
            sum += x;
        }
        return sum;
    }
    static std::string List(const std::vector<int>& v) {
        std::string text(1, '{');
        for (std::size_t k = 0; k < v.size(); ++k) {
            text += k == 0 ? "" : ", ";
            text += std::to_string(v[k]);
        }
        return text + "}";
    }
};

inline constexpr int MaxAmount = 999999;
inline constexpr int MaxCost = 9999;

// Whether the problem is closed, or which side an open one has more of.
enum class Balance { Closed, MoreSupply, MoreDemand };

// The random draws of the generators; the engine's sequence is fixed by the
// standard, and plain modulo keeps the draws the same on every library.
class Draw {
  public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}
    // Uniform enough in 0..n-1.
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

  private:
    std::mt19937_64 engine_;
};

// Moves the totals to the wanted balance by changing amounts within
// 0..MaxAmount; step bounds how much one change adds, so that small-valued
// problems stay small.
inline void SetBalance(TypedProblem& t, Balance balance, int step, Draw& draw) {
    auto& a = t.supplies;
    auto& b = t.demands;
    // Closed first: raise the smaller side, or lower the larger one where
    // the smaller cannot grow any more.
    for (;;) {
        const std::int64_t gap = t.TotalSupply() - t.TotalDemand();
        if (gap == 0) {
            break;
        }
        auto& low = gap > 0 ? b : a;
        auto& high = gap > 0 ? a : b;
        const std::int64_t want = gap > 0 ? gap : -gap;
        int& up = low[static_cast<std::size_t>(draw.Below(static_cast<int>(low.size())))];
        if (up < MaxAmount) {
            up += static_cast<int>(std::min<std::int64_t>(want, MaxAmount - up));
            continue;
        }
        int& down = high[static_cast<std::size_t>(draw.Below(static_cast<int>(high.size())))];
        down -= static_cast<int>(std::min<std::int64_t>(want, down));
    }
    if (balance == Balance::Closed) {
        return;
    }
    auto& more = balance == Balance::MoreSupply ? a : b;
    auto& less = balance == Balance::MoreSupply ? b : a;
    for (;;) {
        int& up = more[static_cast<std::size_t>(draw.Below(static_cast<int>(more.size())))];
        if (up < MaxAmount) {
            up += draw.Between(1, std::min(step, MaxAmount - up));
            return;
        }
        int& down = less[static_cast<std::size_t>(draw.Below(static_cast<int>(less.size())))];
        if (down > 0) {
            down -= draw.Between(1, std::min(step, down));
            return;
        }
    }
}
