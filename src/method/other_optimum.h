#pragma once

#include <cstdint>

#include "method_loop.h"
#include "problem.h"

// Whether the optimum of a solved problem is unique, decided exactly.
//
// With the potentials of the optimal table, an optimal plan ships only on
// cells of estimate 0: the basic cells and the empty cells of estimate 0.
// On the basic cells alone there is one plan, as they form a tree, so the
// optimum is unique exactly when no plan on those cells ships anything on an
// empty cell of estimate 0. Trying each such cell's cycle alone misses an
// amount that only a degenerate step frees; the method itself does not: it
// runs again from the optimal table with the costs 0 on the empty cells of
// estimate 0, 1 on the basic cells and more than the whole amount anywhere
// else, and so ships as much as any optimal plan can on the cells of
// estimate 0.
//
// Blocked routes (cost M) count as anywhere else, whatever their estimate:
// an optimal plan never uses one. When the optimum itself needs one there is
// no optimal plan to compare, and so no answer.
struct OtherOptimum {
    // The largest total amount an optimal plan ships on the empty cells of
    // estimate 0: 0 when the optimum is unique.
    std::int64_t largest = 0;
    // An optimal plan that ships that much there (Empty for a cell outside
    // its basis), with its cost at the problem's own costs (a + bM in the wide
    // encoding, big_m.h); the optimal plan
    // itself when the optimum is unique.
    Matrix X{};
    std::int64_t F = 0;
};

// The problem that run starts from: solved with those costs. False when
// solved is not such a table (below), or when its plan carries an amount on
// a blocked route.
bool OtherOptimumTrial(const Problem& solved, Problem& trial);

// What the run from the trial found, once it has ended at its optimum.
void OtherOptimumOf(const Problem& solved, Problem& trial, OtherOptimum& other);

// solved: a balanced problem at its optimal table (X, alfa and betta as the
// run ends, no estimate improves it). False, with other untouched, when it is
// not such a table, or when its plan carries an amount on a blocked route.
// The view is told the run's steps: each leads from an optimal plan to an
// optimal plan, so that a worked solution can show how the other plan is
// reached.
template <MethodView View>
bool FindOtherOptimum(const Problem& solved, OtherOptimum& other, View& view) {
    Problem trial;
    if (!OtherOptimumTrial(solved, trial) || RunTables(trial, view) != MethodEnd::Optimal) {
        return false;
    }
    OtherOptimumOf(solved, trial, other);
    return true;
}

bool FindOtherOptimum(const Problem& solved, OtherOptimum& other);
