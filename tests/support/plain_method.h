#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "console/script_keys.h"
#include "console/table.h"
#include "solver/cycle_guard.h"
#include "solver/solver.h"
#include "support/typed_problem.h"

// What the method of potentials does on a problem when the smallest
// estimate always enters, the way the method is taught, without the guard
// that the program keeps against plans coming back.
struct PlainOutcome {
    bool optimal = false;  // reached a table without a negative estimate
    bool repeated = false; // came back to a plan it had shown before
    std::uint32_t tables = 0;
    // When repeated: the earlier table that showed the same plan.
    std::uint32_t sameAsTable = 0;
    std::int64_t F = 0; // objective of the last table
    // The most tables in a row that kept the same objective.
    std::uint32_t longestStall = 0;
};

// The tables of the method from the plan in p.X on, in the main flow's
// order, for at most tableLimit tables, with one rule throughout.
inline PlainOutcome ContinuePlainMethod(Problem& p, Console& con, std::uint32_t tableLimit,
                                        PivotRule rule = PivotRule::SteepestEstimate) {
    PlainOutcome out;
    // Plans shown since the objective last fell; with the objective fixed,
    // the basis alone tells plans apart.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> seen;
    for (;;) {
        ShowPlan(p, con);
        p.F = ComputeF(p, con);
        while (ComputePotentials(p, con)) {
        }
        out.tables = p.TableNo;
        if (seen.empty() || p.F != out.F) {
            seen.clear();
        }
        out.F = p.F;
        const std::uint64_t basis = BasisOf(p);
        for (const auto& [earlier, table] : seen) {
            if (earlier == basis) {
                out.repeated = true;
                out.sameAsTable = table;
                return out;
            }
        }
        seen.emplace_back(basis, p.TableNo);
        out.longestStall = std::max(out.longestStall, static_cast<std::uint32_t>(seen.size()));
        if (FindEnteringCell(p, con, p.PivotRow, p.PivotCol, rule) >= 0) {
            out.optimal = true;
            return out;
        }
        if (p.TableNo >= tableLimit || !ShiftAlongCycle(p, con, rule)) {
            return out;
        }
        ++p.TableNo;
    }
}

// The problem state as the entry leaves it.
inline Problem EnteredProblem(const TypedProblem& t) {
    Problem p;
    p.Na = static_cast<std::uint8_t>(t.supplies.size());
    p.Nb = static_cast<std::uint8_t>(t.demands.size());
    for (int i = 1; i <= p.Na; ++i) {
        p.A[i] = t.supplies[static_cast<std::size_t>(i - 1)];
        for (int j = 1; j <= p.Nb; ++j) {
            p.C[i][j] = t.costs[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
        }
    }
    for (int j = 1; j <= p.Nb; ++j) {
        p.B[j] = t.demands[static_cast<std::size_t>(j - 1)];
    }
    return p;
}

// The whole solve of a typed problem, on a screen model.
inline PlainOutcome RunPlainMethod(const TypedProblem& t, std::uint32_t tableLimit,
                                   PivotRule rule = PivotRule::SteepestEstimate) {
    Problem p = EnteredProblem(t);
    const std::uint8_t key[] = {'x'}; // the open-problem message waits for one key
    ScriptKeys keys(key);
    Console con(keys);
    DrawTable(p, con);
    BalanceProblem(p, con);
    BuildInitialPlan(p);
    return ContinuePlainMethod(p, con, tableLimit, rule);
}
