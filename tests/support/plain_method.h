#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "cycle_guard.h"
#include "method_loop.h"
#include "support/plan_basis.h"
#include "support/typed_problem.h"

// What the method of potentials does on a problem when one rule chooses
// every step, the smallest estimate as the method is taught, without the
// guard that the program keeps against plans coming back.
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

// A view of the method's loop that ends the run at a plan seen before at
// the same objective, or after tableLimit tables.
class PlainView {
  public:
    static constexpr bool TellsSteps = false;

    // Only where the run ends is looked at.
    void BalanceChecked(const Problem&, FictitiousParty) {}
    void FictitiousPartyAdded(Problem&, FictitiousParty) {}
    void PenaltiesFound(const Problem&, const Penalties&) {}
    void Allocated(const Problem&, const Allocation&) {}
    void FirstPlanBuilt(const Problem&) {}
    void TableStarts(const Problem&) {}
    void BasicZeroAdded(const Problem&, int, int) {}
    void ObjectiveFound(const Problem&) {}
    void PotentialFound(const Problem&, const PotentialStep&) {}
    void EstimateFound(const Problem&, int, int, std::int32_t) {}
    void EnteringChosen(const Problem&, const Entering&) {}
    void CycleFound(const Problem&, const Cycle&) {}
    void LeavingChosen(const Problem&, const Leaving&) {}
    void Shifted(const Problem&) {}
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) { return cells.own; }
    PlainView(PlainOutcome& out, std::uint32_t tableLimit) : out_(out), limit_(tableLimit) {}

    bool TableDone(const Problem& p) {
        // The shift of the last table allowed is made, but no table after it
        // is looked at.
        if (p.TableNo > limit_) {
            return false;
        }
        out_.tables = p.TableNo;
        // Plans shown since the objective last fell; with the objective
        // fixed, the basis alone tells plans apart.
        if (seen_.empty() || p.F != out_.F) {
            seen_.clear();
        }
        out_.F = p.F;
        const std::uint64_t basis = BasisOf(p);
        for (const auto& [earlier, table] : seen_) {
            if (earlier == basis) {
                out_.repeated = true;
                out_.sameAsTable = table;
                return false;
            }
        }
        seen_.emplace_back(basis, p.TableNo);
        out_.longestStall = std::max(out_.longestStall, static_cast<std::uint32_t>(seen_.size()));
        return true;
    }
    void OptimalFound(const Problem&) { out_.optimal = true; }

  private:
    PlainOutcome& out_;
    std::uint32_t limit_;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> seen_;
};

// The tables of the method from the plan in p.X on, for at most tableLimit
// tables, with one rule throughout.
inline PlainOutcome ContinuePlainMethod(Problem& p, std::uint32_t tableLimit,
                                        PivotRule rule = PivotRule::SteepestEstimate) {
    PlainOutcome out;
    PlainView view(out, tableLimit);
    RunTables(p, view, MethodOptions{false, rule});
    return out;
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

// The whole solve of a typed problem, from the first plan by firstPlan.
inline PlainOutcome RunPlainMethod(const TypedProblem& t, std::uint32_t tableLimit,
                                   PivotRule rule = PivotRule::SteepestEstimate,
                                   FirstPlanRule firstPlan = FirstPlanRule::RowMinimum) {
    Problem p = EnteredProblem(t);
    PlainOutcome out;
    PlainView view(out, tableLimit);
    RunMethod(p, view, MethodOptions{false, rule, firstPlan});
    return out;
}
