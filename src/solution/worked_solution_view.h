#pragma once

#include <array>
#include <cstdint>

#include "method_loop.h"
#include "method_view.h"
#include "notation.h"
#include "output_buffer.h"
#include "problem.h"
#include "screen_model.h"
#include "solution_format.h"

// The run written out: the balancing and the first plan as they are worked
// out, then every table as the screen shows it at its last key wait, with
// the arithmetic of its step, and at the end the certificate of the optimal
// plan. It is told the steps as a view of the method and handed the screen
// at each key wait of the screen's own run of the same steps; nothing grows
// with the number of tables.
class WorkedSolution : public NullView {
  public:
    static constexpr bool TellsSteps = true;

    // run is the problem the method works on, read again at the last wait;
    // firstPlan the rule its first plan is built by.
    WorkedSolution(const Problem& run, SolutionFormat format, OutputBuffer& out,
                   FirstPlanRule firstPlan = FirstPlanRule::RowMinimum);

    void BalanceChecked(const Problem& p, FictitiousParty party);
    void FictitiousPartyAdded(const Problem& p, FictitiousParty party);
    void PenaltiesFound(const Problem& p, const Penalties& penalties);
    void Allocated(const Problem& p, const Allocation& allocation);
    void TableStarts(const Problem& p);
    void BasicZeroAdded(const Problem& p, int row, int col);
    void ObjectiveFound(const Problem& p);
    void PotentialFound(const Problem& p, const PotentialStep& step);
    // A write that failed ends the run: nothing more would reach the file.
    bool TableDone(const Problem& p);
    void EstimateFound(const Problem& p, int row, int col, std::int32_t estimate);
    void EnteringChosen(const Problem& p, const Entering& entering);
    void CycleFound(const Problem& p, const Cycle& cycle);
    void LeavingChosen(const Problem& p, const Leaving& leaving);

    // Every key wait of the screen's run: the one after a shift shows the
    // table of the step, and so does the last one.
    void KeyWait(const ScreenModel& screen);
    // The next key wait is the run's last; after an optimal plan the end
    // and its certificate follow its table.
    void LastWaitComes(MethodEnd end);

  private:
    struct EstimateLine {
        std::uint8_t row;
        std::uint8_t col;
        std::int32_t d;
    };
    // What one table's arithmetic needs, kept until its table is written.
    struct TableRecord {
        std::uint32_t table = 0;
        std::uint8_t basicCells = 0; // before the basic zeros
        std::uint8_t zeroCount = 0;
        std::array<CellPlace, 2 * std::size_t{MaxN}> zeros{};
        Matrix X{};
        std::int64_t F = 0;
        std::uint8_t potentialCount = 0;
        std::array<PotentialStep, 2 * std::size_t{MaxN}> potentials{};
        Vector alfa{};
        Vector betta{};
        std::uint8_t estimateCount = 0;
        std::array<EstimateLine, std::size_t{MaxN} * MaxN> estimates{};
        bool entered = false;
        Entering entering{};
        Cycle cycle{};
        Leaving leaving{};
    };

    void WriteFormula(const FormulaText& formula);
    void WriteRule();
    void WriteTitle(std::string_view title);
    void WriteTableTitle();
    void WriteArithmetic();
    void WriteStep();
    void WriteEnd();
    void WriteOtherOptimum(const EstimateLine& zero);

    const Problem& run_;
    SolutionFormat format_;
    OutputBuffer& out_;
    FirstPlanRule firstPlan_;
    FictitiousParty party_ = FictitiousParty::None;
    Vector restA_{}; // supply and demand not yet allocated by the first plan
    Vector restB_{};
    TableRecord record_;
    bool tableAtNextWait_ = false;
    bool endAtNextWait_ = false;
};
