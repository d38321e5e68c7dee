#pragma once

#include "problem.h"

// The basic cells of the plan, basic zeros included: a basic plan has
// Na + Nb - 1, a degenerate one fewer before its basic zeros.
inline int CountBasicCells(const Problem& p) {
    int count = 0;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            count += p.X[i][j] >= 0 ? 1 : 0;
        }
    }
    return count;
}
