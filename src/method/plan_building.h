#pragma once

#include <algorithm>
#include <cstdint>

#include "first_plan.h"
#include "first_plan_ties.h"
#include "problem.h"

// What the rules of the first plan share: the steps they tell, or none, and
// the shipping of one cell. Each rule is a template over its record, so that
// the plan built for the bare method records nothing and costs nothing for it.

struct NoRecord {
    static constexpr bool Chooses = false;
    void Clear() {}
    void ChosenBy(const Penalties&) {}
    void Add(int, int, std::int32_t) {}
};

// The steps of a view, told each as it comes; the next cell is the one they
// choose. Where Chooses is false a rule asks nothing and takes its own.
struct LiveRecord {
    static constexpr bool Chooses = true;
    FirstPlanSteps& steps;
    FirstPlanRule rule;
    void Clear() {}
    void ChosenBy(const Penalties& penalties) { steps.ChosenBy(penalties); }
    // restA holds what the rows have left, p.RestB what the columns have;
    // penalties those that chose (i, j), or none.
    CellPlace Choose(const Problem& p, const Vector& restA, const Penalties* penalties, int i,
                     int j) {
        const FirstPlanChoice choice{rule, restA, p.RestB, penalties};
        return steps.Choose(p, choice,
                            {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)});
    }
    void Add(int i, int j, std::int32_t amount) {
        if (amount > 0) {
            steps.Allocated({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j), amount});
        }
    }
};

// Every cell Empty, all of the supplies and demands still to ship: the
// demands left in RestB, the supplies left in what it returns. A row or
// column is open while it has something left.
inline Vector StartPlan(Problem& p) {
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            p.X[i][j] = Empty;
        }
    }
    for (int j = 1; j <= p.Nb; ++j) {
        p.RestB[j] = p.B[j];
    }
    return p.A;
}

// As much as row i and column j have left goes to cell (i, j), which closes
// the row, the column or both. A cell that gets nothing stays Empty.
template <class Record> void Ship(Problem& p, Vector& restA, int i, int j, Record& record) {
    const std::int32_t amount = std::min(restA[i], p.RestB[j]);
    if (amount > 0) {
        p.X[i][j] = amount;
        record.Add(i, j, amount);
    }
    restA[i] -= amount;
    p.RestB[j] -= amount;
}
