#include "first_plan.h"

#include "plan_building.h"
#include "sense.h"

namespace {

// The two best costs among the open cells of a line (the cheapest, or the
// most profitable), and where the best stands: the smaller number among
// equal costs.
struct Cheapest {
    const Problem& p;
    int seen = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
    int at = 0;

    void Take(std::int32_t cost, int k) {
        if (seen == 0 || Better(p, cost, first)) {
            second = first;
            first = cost;
            at = k;
        } else if (seen == 1 || Better(p, cost, second)) {
            second = cost;
        }
        ++seen;
    }
    // The difference of the two, or the one cost of a line with one open cell.
    std::int32_t Penalty() const {
        if (seen < 2) {
            return first;
        }
        return p.Maximise ? first - second : second - first;
    }
};

Cheapest InRow(const Problem& p, int i) {
    Cheapest cheapest{p};
    for (int j = 1; j <= p.Nb; ++j) {
        if (p.RestB[j] > 0) {
            cheapest.Take(p.C[i][j], j);
        }
    }
    return cheapest;
}

Cheapest InColumn(const Problem& p, const Vector& restA, int j) {
    Cheapest cheapest{p};
    for (int i = 1; i <= p.Na; ++i) {
        if (restA[i] > 0) {
            cheapest.Take(p.C[i][j], i);
        }
    }
    return cheapest;
}

int OpenCount(const Vector& rest, int n) {
    int open = 0;
    for (int k = 1; k <= n; ++k) {
        open += rest[k] > 0 ? 1 : 0;
    }
    return open;
}

template <class Record> void BuildVogel(Problem& p, Record& record) {
    record.Clear();
    Vector restA = StartPlan(p);
    // With two open rows and two open columns or more, every open line has
    // two open cells at least.
    while (OpenCount(restA, p.Na) > 1 && OpenCount(p.RestB, p.Nb) > 1) {
        Penalties penalties;
        for (int i = 1; i <= p.Na; ++i) {
            penalties.row[i] = restA[i] > 0 ? InRow(p, i).Penalty() : Penalties::Closed;
        }
        for (int j = 1; j <= p.Nb; ++j) {
            penalties.col[j] = p.RestB[j] > 0 ? InColumn(p, restA, j).Penalty() : Penalties::Closed;
        }
        // Only a larger penalty replaces the best, rows looked at first.
        int row = 0;
        int col = 0;
        std::int32_t largest = Penalties::Closed;
        for (int i = 1; i <= p.Na; ++i) {
            if (penalties.row[i] > largest) {
                largest = penalties.row[i];
                row = i;
            }
        }
        for (int j = 1; j <= p.Nb; ++j) {
            if (penalties.col[j] > largest) {
                largest = penalties.col[j];
                row = 0;
                col = j;
            }
        }
        if (row != 0) {
            col = InRow(p, row).at;
        } else {
            row = InColumn(p, restA, col).at;
        }
        record.ChosenBy(penalties);
        if constexpr (Record::Chooses) {
            const CellPlace cell = record.Choose(p, restA, &penalties, row, col);
            row = cell.row;
            col = cell.col;
        }
        Ship(p, restA, row, col, record);
    }
    // One open row or one open column: its open cells take what is left, in
    // order, or first the one chosen.
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (restA[i] > 0 && p.RestB[j] > 0) {
                if constexpr (Record::Chooses) {
                    const CellPlace cell = record.Choose(p, restA, nullptr, i, j);
                    Ship(p, restA, cell.row, cell.col, record);
                    if (cell.row != i || cell.col != j) {
                        --j; // (i, j) is still open
                    }
                } else {
                    Ship(p, restA, i, j, record);
                }
            }
        }
    }
}

} // namespace

void BuildVogelPlan(Problem& p) {
    NoRecord none;
    BuildVogel(p, none);
}

void BuildVogelPlan(Problem& p, FirstPlanSteps& steps) {
    LiveRecord live{steps, FirstPlanRule::Vogel};
    BuildVogel(p, live);
}
