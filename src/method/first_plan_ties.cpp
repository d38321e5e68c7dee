#include "first_plan_ties.h"

#include "sense.h"

namespace {

bool IsOpen(const FirstPlanChoice& choice, int row, int col) {
    return choice.restA[row] > 0 && choice.restB[col] > 0;
}

int OpenLines(const Vector& rest, int n) {
    int open = 0;
    for (int k = 1; k <= n; ++k) {
        open += rest[k] > 0 ? 1 : 0;
    }
    return open;
}

// The best cost among the open cells of row i (line Row) or column j: the
// smallest, or under maximisation the largest.
std::int32_t CheapestIn(const Problem& p, const FirstPlanChoice& choice, bool row, int k) {
    bool found = false;
    std::int32_t cheapest = 0;
    const int n = row ? p.Nb : p.Na;
    for (int m = 1; m <= n; ++m) {
        const int i = row ? k : m;
        const int j = row ? m : k;
        if (IsOpen(choice, i, j) && (!found || Better(p, p.C[i][j], cheapest))) {
            found = true;
            cheapest = p.C[i][j];
        }
    }
    return cheapest;
}

bool VogelEqual(const Problem& p, const FirstPlanChoice& choice, CellPlace own, CellPlace cell) {
    if (choice.penalties == nullptr) {
        if (OpenLines(choice.restA, p.Na) == 1) {
            return cell.row == own.row;
        }
        return cell.col == own.col;
    }
    const Penalties& pen = *choice.penalties;
    std::int32_t largest = Penalties::Closed;
    for (int i = 1; i <= p.Na; ++i) {
        largest = pen.row[i] > largest ? pen.row[i] : largest;
    }
    for (int j = 1; j <= p.Nb; ++j) {
        largest = pen.col[j] > largest ? pen.col[j] : largest;
    }
    const std::int32_t cost = p.C[cell.row][cell.col];
    return (pen.row[cell.row] == largest && cost == CheapestIn(p, choice, true, cell.row)) ||
           (pen.col[cell.col] == largest && cost == CheapestIn(p, choice, false, cell.col));
}

} // namespace

bool RanksEqual(const Problem& p, const FirstPlanChoice& choice, CellPlace own, CellPlace cell) {
    if (cell.row == own.row && cell.col == own.col) {
        return true;
    }
    if (!IsOpen(choice, cell.row, cell.col)) {
        return false;
    }
    const bool sameCost = p.C[cell.row][cell.col] == p.C[own.row][own.col];
    switch (BuiltAs(choice.rule)) {
    case FirstPlanRule::RowMinimum:
        return sameCost && cell.row == own.row;
    case FirstPlanRule::LeastCost:
        return sameCost;
    case FirstPlanRule::Vogel:
        return VogelEqual(p, choice, own, cell);
    case FirstPlanRule::NorthWest:
    case FirstPlanRule::RowMaximum:
    case FirstPlanRule::LargestProfit:
        break;
    }
    return false;
}
