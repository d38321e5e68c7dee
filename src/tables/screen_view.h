#pragma once

#include <string_view>

#include "console.h"
#include "pause_listener.h"
#include "problem.h"
#include "table_drawing.h"

// The run as the program shows it: every step drawn into the table, the
// title of each further table, the potentials, and a "press any key" after
// each table and after each shift. Each of these pauses, and the final
// screen, is named to the listener, if any, as it comes.
class ScreenView : public TableDrawing {
  public:
    explicit ScreenView(Console& con, PauseListener* listener = nullptr)
        : TableDrawing(con), listener_(listener) {}

    // Every step as the table draws it, with the run's titles and pauses.
    void BalanceChecked(const Problem& p, FictitiousParty party) {
        TableDrawing::BalanceChecked(p, party);
    }
    void FictitiousPartyAdded(Problem& p, FictitiousParty party) {
        TableDrawing::FictitiousPartyAdded(p, party);
    }
    void PenaltiesFound(const Problem& p, const Penalties& penalties) {
        TableDrawing::PenaltiesFound(p, penalties);
    }
    void Allocated(const Problem& p, const Allocation& allocation) {
        TableDrawing::Allocated(p, allocation);
    }
    void FirstPlanBuilt(const Problem& p) { TableDrawing::FirstPlanBuilt(p); }
    void TableStarts(const Problem& p);
    void BasicZeroAdded(const Problem& p, int row, int col) {
        TableDrawing::BasicZeroAdded(p, row, col);
    }
    void ObjectiveFound(const Problem& p) { TableDrawing::ObjectiveFound(p); }
    void PotentialFound(const Problem& p, const PotentialStep& step) {
        TableDrawing::PotentialFound(p, step);
    }
    bool TableDone(const Problem& p);
    void EstimateFound(const Problem& p, int row, int col, std::int32_t estimate) {
        TableDrawing::EstimateFound(p, row, col, estimate);
    }
    void OptimalFound(const Problem& p) { TableDrawing::OptimalFound(p); }
    void EnteringChosen(const Problem& p, const Entering& entering) {
        TableDrawing::EnteringChosen(p, entering);
    }
    void CycleFound(const Problem& p, const Cycle& cycle) { TableDrawing::CycleFound(p, cycle); }
    void LeavingChosen(const Problem& p, const Leaving& leaving) {
        TableDrawing::LeavingChosen(p, leaving);
    }
    void Shifted(const Problem& p);
    CellPlace ChooseCell(const Problem& p, const EqualCells& cells) {
        return TableDrawing::ChooseCell(p, cells);
    }

    // The end of the run: the final screen and its key.
    void ShowEnd(const Problem& p);

  protected:
    void Name(Pause pause);

  private:
    PauseListener* listener_;
};

static_assert(MethodView<ScreenView>);

// alfa and betta of the table.
void ShowPotentials(const Problem& p, Console& con);
// One potential at its place, in the colour given.
void ShowAlfa(const Problem& p, Console& con, int i, std::uint8_t colour);
void ShowBetta(const Problem& p, Console& con, int j, std::uint8_t colour);
// Every potential's place blanked as it is before a potential is written.
void BlankPotentials(const Problem& p, Console& con);
// The cycle's marks blanked, in the colour of the values.
void WipeCycleMarks(const Problem& p, Console& con);
// What the end of a run says: "Sheshim tiimdi", or "Zhabik bagit kerek" (a
// blocked route is needed) where the optimal plan still carries an amount
// on a blocked route (BlockedRouteNeeded), so that no plan avoids them.
std::string_view EndMessage(const Problem& p);
// The end of a run: its message, the estimates of the final table blanked,
// the amounts on blocked routes in light red where the optimum needs them,
// and the cursor where the last key is awaited.
void ShowOptimalEnd(const Problem& p, Console& con);
