#pragma once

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

    void TableStarts(const Problem& p);
    bool TableDone(const Problem& p);
    void Shifted(const Problem& p);

    // The end of the run: the final screen and its key.
    void ShowEnd(const Problem& p);

  protected:
    void Name(Pause pause);

  private:
    PauseListener* listener_;
};

// alfa and betta of the table.
void ShowPotentials(const Problem& p, Console& con);
// One potential at its place, in the colour given.
void ShowAlfa(const Problem& p, Console& con, int i, std::uint8_t colour);
void ShowBetta(const Problem& p, Console& con, int j, std::uint8_t colour);
// Every potential's place blanked as it is before a potential is written.
void BlankPotentials(const Problem& p, Console& con);
// The cycle's marks blanked, in the colour of the values.
void WipeCycleMarks(const Problem& p, Console& con);
// The end of a run: "Sheshim tiimdi", the estimates of the final table
// blanked, and the cursor where the last key is awaited.
void ShowOptimalEnd(const Problem& p, Console& con);
