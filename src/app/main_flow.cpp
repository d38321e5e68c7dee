#include "main_flow.h"

#include "count_line.h"
#include "entry.h"
#include "method_loop.h"
#include "output.h"
#include "screen_view.h"
#include "table.h"
#include "table_geometry.h"

namespace {

// Writes the prompt at the cursor and reads lines until one holds a count.
std::int64_t AskCount(Console& con, std::string_view prompt) {
    con.screen.WriteText(prompt);
    con.screen.WriteInteger(MaxCount);
    con.screen.WriteText(")   ");
    for (;;) {
        char line[ScreenWidth + 1];
        const std::size_t length = con.ReadLine(line, sizeof line);
        if (const auto count = CountOfLine(std::string_view(line, length))) {
            return *count;
        }
    }
}

bool IsCount(std::int64_t n) {
    return n >= MinCount && n <= MaxCount;
}

void EnterProblem(Problem& p, Console& con) {
    DrawTable(p, con);
    WriteAt(con, place::TitleColumn, place::MessageRow, "Onimder sanin engiz:", colour::Prompt);
    InputVector(con, p.A, p.Na, 'A');
    InputVector(con, p.B, p.Nb, 'B');
    con.screen.SetColour(colour::Prompt);
    con.screen.MoveTo(place::TitleColumn, place::MessageRow);
    con.screen.ClearToEndOfRow();
    con.screen.WriteText("Onim kunin engiz");
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            con.screen.SetColour(colour::Prompt);
            con.screen.MoveTo(place::CostPromptColumn, place::MessageRow);
            con.screen.ClearToEndOfRow();
            con.screen.WriteChar(U'A');
            con.screen.WriteInteger(i);
            con.screen.WriteText(" - B");
            con.screen.WriteInteger(j);
            con.screen.WriteText("  ");
            ReadCost(con, p.C[i][j], p.BlockedRoutes);
            WriteCost(p, con, i, j);
        }
    }
    con.screen.MoveTo(place::TitleColumn, place::MessageRow);
    con.screen.ClearToEndOfRow();
    con.screen.SetColour(colour::Value);
    WriteTableTitle(con, 1);
}

} // namespace

// Table after table until no estimate is negative. A plan whose entering
// cell closes no cycle is never built; the run would end on it as on the
// optimal plan.
void Solve(Problem& p, Console& con, FirstPlanRule firstPlan) {
    ScreenView view(con);
    MethodOptions options;
    options.firstPlan = firstPlan;
    RunMethod(p, view, options);
    view.ShowEnd(p);
}

void ReadCounts(Problem& p, Console& con) {
    for (;;) {
        const std::int64_t na = AskCount(con, "Tasimaldaushi sanin engiz (2<=Na<=");
        const std::int64_t nb = AskCount(con, "Tutunshi sanin engis (2<=Nb<=");
        if (IsCount(na) && IsCount(nb)) {
            p.Na = static_cast<std::uint8_t>(na);
            p.Nb = static_cast<std::uint8_t>(nb);
            return;
        }
    }
}

void ReadProblem(Problem& p, Console& con, EntryListener* listener) {
    StartRun(p);
    con.screen.ClearScreen();
    con.screen.SetColour(colour::Count);
    ReadCounts(p, con);
    EnterProblem(p, con);
    if (listener != nullptr) {
        listener->Entered(p);
    }
}

void RunProgram(Problem& p, Console& con, EntryListener* listener, FirstPlanRule firstPlan) {
    ReadProblem(p, con, listener);
    Solve(p, con, firstPlan);
}
