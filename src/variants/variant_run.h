#pragma once

#include <array>
#include <cstdint>

#include "balance.h"
#include "cycle.h"
#include "first_plan.h"
#include "method_loop.h"
#include "method_view.h"
#include "problem.h"
#include "shift.h"
#include "variant_options.h"

// An empty cell of the optimal plan whose estimate is 0, and the Theta its
// cycle would move: above 0, another optimal plan.
struct ZeroEstimate {
    std::uint8_t row;
    std::uint8_t col;
    std::int32_t theta;
};

// What the method's run of a variant showed, as recorded by its view.
struct VariantFacts {
    FictitiousParty party = FictitiousParty::None;
    // The run ended at an optimal plan within the tables allowed.
    bool complete = false;
    std::uint32_t tables = 0; // the last table's number, the optimal one
    std::int64_t firstF = 0;
    std::uint32_t tablesWithZero = 0;
    // A blocked route in some table's basis (a potential holds M) or
    // carrying an amount of the first plan.
    bool blockedAtWork = false;
    // The optimal plan ships on a blocked route.
    bool blockedAtOptimum = false;
    std::uint8_t zeroEstimateCount = 0;
    std::array<ZeroEstimate, std::size_t{MaxN} * MaxN> zeroEstimates{};
    Problem solved; // balanced, with the optimal plan, its F and potentials

    bool HasBasicZero() const { return tablesWithZero > 0; }
    // Every estimate of an empty cell above 0: no other plan costs as little.
    bool UniqueOptimum() const { return complete && zeroEstimateCount == 0; }
    // An empty cell of estimate 0 whose cycle moves an amount: another plan
    // of the same cost.
    bool AlternativeOptimum() const {
        for (int k = 0; k < zeroEstimateCount; ++k) {
            if (zeroEstimates[static_cast<std::size_t>(k)].theta > 0) {
                return true;
            }
        }
        return false;
    }
};

// The view of the method's one loop that records the facts of a variant.
// It ends the run at the table after the last allowed.
class VariantRecorder {
  public:
    // The estimates of the optimal table are the ones it needs.
    static constexpr bool TellsSteps = true;

    VariantRecorder(VariantFacts& facts, std::uint32_t tableLimit)
        : facts_(facts), limit_(tableLimit) {}

    void BalanceChecked(const Problem&, FictitiousParty party) { facts_.party = party; }
    // The party's amount is in the balanced problem it keeps at the end.
    void FictitiousPartyAdded(Problem&, FictitiousParty) {}
    // How the first plan is built does not decide a variant; its cost does,
    // and comes with the first table, and whether it ships on a blocked
    // route.
    void PenaltiesFound(const Problem&, const Penalties&) {}
    void Allocated(const Problem&, const Allocation&) {}
    void FirstPlanBuilt(const Problem& p);
    // A table's plan is looked at once it is complete, its basic zeros in it.
    void TableStarts(const Problem&) {}
    void BasicZeroAdded(const Problem&, int, int) {}
    void ObjectiveFound(const Problem& p);
    // The potentials count only through the estimates they give.
    void PotentialFound(const Problem&, const PotentialStep&) {}
    bool TableDone(const Problem& p);
    void EstimateFound(const Problem& p, int row, int col, std::int32_t estimate);
    void OptimalFound(const Problem& p);
    // A step shows in the next table: its number, its basic zeros.
    void EnteringChosen(const Problem&, const Entering&) {}
    void CycleFound(const Problem&, const Cycle&) {}
    void LeavingChosen(const Problem&, const Leaving&) {}
    void Shifted(const Problem&) {}
    // A variant is judged by the program's own run.
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) { return cells.own; }

  private:
    VariantFacts& facts_;
    std::uint32_t limit_;
    std::uint8_t zeroCount_ = 0;
    std::array<CellPlace, std::size_t{MaxN} * MaxN> zeros_{}; // estimate-0 cells of the table
};

static_assert(MethodView<VariantRecorder>);

// The run of the entered problem under the first plan's rule, recorded.
void RecordVariant(const Problem& entered, FirstPlanRule rule, std::uint32_t tableLimit,
                   VariantFacts& facts);
