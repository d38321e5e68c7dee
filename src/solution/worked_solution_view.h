#pragma once

#include <cstdint>

#include "method_view.h"
#include "notation.h"
#include "output_buffer.h"
#include "pause_listener.h"
#include "print_shades.h"
#include "problem.h"
#include "screen_model.h"
#include "solution_format.h"
#include "table_record.h"

// The run written out: the balancing and the first plan as they are worked
// out, then every table as the screen shows it after its shift (the last one
// as on the final screen), with the arithmetic of its step, and at the end
// the certificate of the optimal plan. It is told the steps as a view of the
// method and the screen's pauses as their listener: each table is written at
// its pause, as text from the screen and as Markdown from the values it was
// told for that table. Nothing grows with the number of tables.
class WorkedSolution : public PauseListener {
  public:
    static constexpr bool TellsSteps = true;

    // run is the problem the method works on; firstPlan the rule its first
    // plan is built by.
    WorkedSolution(const Problem& run, SolutionFormat format, OutputBuffer& out,
                   FirstPlanRule firstPlan = FirstPlanRule::RowMinimum);

    // Before the run and after its end: the page's head and its end, as
    // HTML, or with section the heading and end of one solution among
    // others on a page; nothing in the other formats.
    void Start(std::string_view name, bool section = false);
    void Finish();

    void BalanceChecked(const Problem& p, FictitiousParty party);
    void FictitiousPartyAdded(Problem& p, FictitiousParty party);
    void PenaltiesFound(const Problem& p, const Penalties& penalties);
    void Allocated(const Problem& p, const Allocation& allocation);
    // Each cell was written as it got its amount.
    void FirstPlanBuilt(const Problem&) {}
    void TableStarts(const Problem& p);
    void BasicZeroAdded(const Problem& p, int row, int col);
    void ObjectiveFound(const Problem& p);
    void PotentialFound(const Problem& p, const PotentialStep& step);
    // A write that failed ends the run: nothing more would reach the file.
    bool TableDone(const Problem& p);
    void EstimateFound(const Problem& p, int row, int col, std::int32_t estimate);
    void OptimalFound(const Problem& p);
    void EnteringChosen(const Problem& p, const Entering& entering);
    void CycleFound(const Problem& p, const Cycle& cycle);
    void LeavingChosen(const Problem& p, const Leaving& leaving);
    // The table of the step is written at the pause after the shift.
    void Shifted(const Problem&) {}
    // The worked solution writes the run it is paired with, which chooses.
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) { return cells.own; }

    // The table of a step at the pause after its shift, and the last table
    // at the end, with the end's certificate after an optimal plan.
    void Paused(Pause pause, const ScreenModel& screen) override;

  private:
    void WriteFormula(const FormulaText& formula);
    void EndKeep();
    void WriteRule();
    void WriteTitle(Role role, std::string_view title);
    void EndTitle();
    void WriteTableTitle();
    void WriteTable(const ScreenModel& screen, bool showsStep);
    void WriteArithmetic();
    void WriteStep();
    void WriteEnd();
    bool WriteOtherOptimum(const TableRecord::EstimateLine& zero);
    // The line that opens a kind of step, the first time that kind comes.
    enum class Opening : std::uint8_t {
        Potentials = 1,
        Estimates = 2,
        Entering = 4,
        GuardEntering = 8,
        CycleTurns = 16,
        ShiftByTheta = 32,
        Optimal = 64,
    };
    bool Opens(Opening kind);

    const Problem& run_;
    SolutionFormat format_;
    OutputBuffer& out_;
    FirstPlanRule firstPlan_;
    bool section_ = false;
    FictitiousParty party_ = FictitiousParty::None;
    Vector restA_{}; // supply and demand not yet allocated by the first plan
    Vector restB_{};
    TableRecord record_;
    std::uint8_t opened_ = 0; // the kinds of step opened so far
};

static_assert(MethodView<WorkedSolution>);
