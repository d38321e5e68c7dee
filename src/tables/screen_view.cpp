#include "screen_view.h"

#include "blocked_routes.h"
#include "output.h"
#include "press_any_key.h"
#include "table.h"
#include "table_geometry.h"

namespace {

// The alfa column holds three characters, but a potential can take six
// (-49995) and then covers the column's right bar and two columns beyond, or
// starts on the field's first column. The three blanks before each value
// would leave the rest of such a value standing beside a shorter one, and the
// user would read 474 as 47467 or as -474: so the first column is cleared,
// the bar drawn again and the two columns beyond it cleared first.
void ClearAlfaOverflow(const Problem& p, Console& con, int i) {
    con.screen.MoveTo(p.AlfaCol, place::UpperRow(i));
    con.screen.WriteChar(U' ');
    con.screen.SetColour(colour::Frame);
    con.screen.MoveTo(place::RightBorder(p.AlfaCol), place::UpperRow(i));
    con.screen.WriteChar(Bar);
    con.screen.WriteText("  ");
}

} // namespace

// A further table's title is written over the last one, in the colour still
// set, which the wiping of the marks has left yellow.
void ScreenView::TableStarts(const Problem& p) {
    if (p.TableNo > 1) {
        WriteTableTitle(con_, p.TableNo);
    }
    TableDrawing::TableStarts(p);
}

bool ScreenView::TableDone(const Problem& p) {
    ShowPotentials(p, con_);
    Name(Pause::Potentials);
    PressAnyKey(con_);
    return true;
}

void ScreenView::Shifted(const Problem& p) {
    Name(Pause::Shift);
    PressAnyKey(con_);
    WipeCycleMarks(p, con_);
}

void ScreenView::ShowEnd(const Problem& p) {
    ShowOptimalEnd(p, con_);
    Name(Pause::End);
    con_.ReadKey();
}

void ScreenView::Name(Pause pause) {
    if (listener_ != nullptr) {
        listener_->Paused(pause, con_.screen);
    }
}

void ShowPotentials(const Problem& p, Console& con) {
    for (int i = 1; i <= p.Na; ++i) {
        ShowAlfa(p, con, i, colour::Value);
    }
    for (int j = 1; j <= p.Nb; ++j) {
        ShowBetta(p, con, j, colour::Value);
    }
}

void ShowAlfa(const Problem& p, Console& con, int i, std::uint8_t colour) {
    ClearAlfaOverflow(p, con, i);
    const MText alfa = MTextOf(p.alfa[i]);
    WriteValueAt(con, place::AlfaValueColumn(p.AlfaCol, p.alfa[i]), place::UpperRow(i), 3,
                 alfa.Within(place::WidestPotential), colour);
}

void ShowBetta(const Problem& p, Console& con, int j, std::uint8_t colour) {
    WriteValueAt(con, place::BettaColumn(j), p.BettaRow, 6,
                 MTextOf(p.betta[j]).Within(place::WidestPotential), colour);
}

void BlankPotentials(const Problem& p, Console& con) {
    for (int i = 1; i <= p.Na; ++i) {
        ClearAlfaOverflow(p, con, i);
        WriteAt(con, p.AlfaCol + 1, place::UpperRow(i), "   ", colour::Value);
    }
    for (int j = 1; j <= p.Nb; ++j) {
        WriteAt(con, place::BettaColumn(j), p.BettaRow, "      ", colour::Value);
    }
}

void WipeCycleMarks(const Problem& p, Console& con) {
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const std::int32_t cost = p.C[i][j];
            WriteAt(con, place::MarkColumn(j, cost), place::UpperRow(i), place::MarkWipe(cost),
                    colour::Value);
        }
    }
}

std::string_view EndMessage(const Problem& p) {
    return BlockedRouteNeeded(p) ? "Zhabik bagit kerek" : "Sheshim tiimdi";
}

// Where the optimum needs a blocked route, the amounts it puts on them stand
// out in the colour of the message that says so.
void ShowOptimalEnd(const Problem& p, Console& con) {
    WriteAt(con, place::PauseColumn, place::MessageRow, EndMessage(p), colour::Alert);
    WriteAt(con, place::WarningColumn, place::MessageRow, "(any key)", colour::Pause);
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] == Empty) {
                BlankLowerLine(con, i, j);
            } else if (p.X[i][j] > 0 && IsBlocked(p.C[i][j])) {
                WriteNumberAt(con, place::AmountAnchor(j) - DigitOffset(p.X[i][j]),
                              place::LowerRow(i), 1, p.X[i][j], colour::Alert);
            }
        }
    }
    con.screen.MoveTo(place::PauseColumn, place::MessageRow);
}
