// The benchmarks' same-tables floor (bench/same_tables_floor.h) must go
// through exactly the tables of the method: the same plan, potentials and
// objective, entering cell, cycle, leaving cell and Theta at every table, on
// every problem of every benchmark set.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cycle_guard.h"
#include "method_loop.h"
#include "problems.h"
#include "same_tables_floor.h"
#include "support/plan_basis.h"
#include "support/tables_told.h"

namespace {

using Cell = std::pair<int, int>; // 1-based row and column

struct TableRecord {
    std::uint32_t number = 0;
    std::vector<std::vector<std::int32_t>> plan; // Empty on a non-basic cell
    std::vector<std::int32_t> alfa;
    std::vector<std::int32_t> betta;
    std::int64_t F = 0;
    Cell entering;
    std::int32_t estimate = 0;
    std::vector<Cell> cycle; // from the entering cell, along its column first
    Cell leaving;
    std::int32_t theta = 0;
    bool operator==(const TableRecord&) const = default;
};

std::string CellText(Cell c) {
    return "(" + std::to_string(c.first) + ", " + std::to_string(c.second) + ")";
}

void PrintTo(const TableRecord& r, std::ostream* out) {
    *out << "\n  table " << r.number << ", F = " << r.F << ", plan";
    for (const auto& row : r.plan) {
        *out << " |";
        for (const std::int32_t x : row) {
            *out << " " << (x == Empty ? std::string("-") : std::to_string(x));
        }
    }
    *out << "\n  alfa";
    for (const std::int32_t a : r.alfa) {
        *out << " " << a;
    }
    *out << ", betta";
    for (const std::int32_t b : r.betta) {
        *out << " " << b;
    }
    *out << "\n  entering " << CellText(r.entering) << " at " << r.estimate << ", cycle";
    for (const Cell& c : r.cycle) {
        *out << " " << CellText(c);
    }
    *out << ", leaving " << CellText(r.leaving) << ", Theta " << r.theta;
}

TableRecord TableOf(const Problem& p) {
    TableRecord r;
    r.number = p.TableNo;
    for (int i = 1; i <= p.Na; ++i) {
        r.plan.emplace_back(p.X[i].begin() + 1, p.X[i].begin() + 1 + p.Nb);
        r.alfa.push_back(p.alfa[i]);
    }
    for (int j = 1; j <= p.Nb; ++j) {
        r.betta.push_back(p.betta[j]);
    }
    r.F = p.F;
    return r;
}

// The method's tables as its loop tells them to a view.
std::vector<TableRecord> RecordMethodTables(Problem p, FloorRules rules) {
    TablesTold<true> view;
    MethodOptions options;
    if (rules == FloorRules::LowestCellAlways) {
        options = MethodOptions{false, PivotRule::LowestCell};
    }
    if (RunMethod(p, view, options) == MethodEnd::NoCycle) {
        ADD_FAILURE() << "no cycle at table " << p.TableNo;
    }
    std::vector<TableRecord> tables;
    for (const auto& told : view.tables) {
        TableRecord r = TableOf(told.state);
        if (told.optimal) {
            r.entering = {told.pivot.row, told.pivot.col};
            r.estimate = EstimateOf(told.state, told.pivot.row, told.pivot.col);
        } else {
            r.entering = {told.entering.row, told.entering.col};
            r.estimate = told.entering.estimate;
            for (const CellPlace c : told.cycle) {
                r.cycle.emplace_back(c.row, c.col);
            }
            r.leaving = {told.leaving.row, told.leaving.col};
            r.theta = told.leaving.theta;
        }
        tables.push_back(r);
    }
    return tables;
}

struct FloorRecorder {
    static constexpr bool wanted = true;
    std::vector<TableRecord> tables;

    template <int M, int N> void Table(const floor_table::Table<M, N>& t, std::uint32_t number) {
        TableRecord r;
        r.number = number;
        const auto plan = floor_table::PlanOf(t);
        for (int i = 0; i < M; ++i) {
            r.plan.emplace_back(plan[i].begin(), plan[i].begin() + N);
            r.alfa.push_back(t.Alfa(i));
        }
        for (int j = 0; j < N; ++j) {
            r.betta.push_back(t.Betta(j));
        }
        r.F = t.F;
        tables.push_back(r);
    }
    void Entering(floor_table::Cell c, std::int32_t estimate) {
        tables.back().entering = {c.row + 1, c.col + 1};
        tables.back().estimate = estimate;
    }
    void Steps(const floor_table::PivotSteps& s) {
        for (int k = 0; k < s.length; ++k) {
            tables.back().cycle.emplace_back(s.cycle[k].row + 1, s.cycle[k].col + 1);
        }
        tables.back().leaving = {s.leaving.row + 1, s.leaving.col + 1};
        tables.back().theta = s.theta;
    }
};

void ExpectSameTables(FloorRules rules) {
    for (const ProblemSet& set : UserProblemSets()) {
        int faults = 0;
        for (std::size_t k = 0; k < set.entered.size() && faults < 3; ++k) {
            const std::vector<TableRecord> method = RecordMethodTables(set.entered[k], rules);
            FloorRecorder floor;
            const FloorOutcome outcome = RunFloor(set.entered[k], floor, rules);
            if (floor.tables != method) {
                ++faults;
                ADD_FAILURE() << set.name << " problem " << k << ": the floor's tables"
                              << testing::PrintToString(floor.tables) << "\nthe method's"
                              << testing::PrintToString(method);
            }
            EXPECT_EQ(outcome.tables, method.size()) << set.name << " problem " << k;
            EXPECT_EQ(outcome.F, method.back().F) << set.name << " problem " << k;
        }
    }
}

TEST(SameTablesFloor, GoesThroughTheMethodsTablesOnEveryBenchmarkProblem) {
    ExpectSameTables(FloorRules::Program);
}

// No problem is known on which the program's rule brings a plan back, so
// the lowest-cell rule is checked at every table instead.
TEST(SameTablesFloor, AndWithTheLowestCellRuleAtEveryTable) {
    ExpectSameTables(FloorRules::LowestCellAlways);
}

// The floor's copy of the guard answers as the program's does, on random
// runs of plans over a few bases and objectives, long enough to fill it.
TEST(SameTablesFloor, GuardAnswersAsTheProgramsGuard) {
    std::mt19937 random(7);
    for (int run = 0; run < 200; ++run) {
        CycleGuard program;
        floor_table::Guard floor;
        Problem p;
        p.Na = 3;
        p.Nb = 3;
        const int bases = 1 + static_cast<int>(random() % 80);
        for (int step = 0; step < 150; ++step) {
            const std::uint64_t basis = random() % static_cast<std::uint32_t>(bases);
            std::uint64_t bits = 0;
            for (int n = 0; n < 9; ++n) {
                // Distinct plans for distinct numbers: the number's bits
                // spread over the nine cells.
                const bool basic = ((basis * 37 + 11) >> n & 1) != 0;
                p.X[n / 3 + 1][n % 3 + 1] = basic ? 1 : Empty;
                bits |= std::uint64_t{basic} << n;
            }
            const std::int64_t F = 100 - static_cast<std::int64_t>(random() % 3 == 0 ? step : 0);
            const bool lowest = RuleFor(program, p, F) == PivotRule::LowestCell;
            ASSERT_EQ(floor.LowestCellRule(bits, F), lowest) << "run " << run << " step " << step;
        }
    }
}

} // namespace
