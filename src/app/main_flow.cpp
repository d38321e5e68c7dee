#include "app/main_flow.h"

#include "app/count_line.h"
#include "console/output.h"

namespace {

constexpr int MinCount = 2;
constexpr int MaxCount = 5;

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

bool IsCount(std::int64_t n) { return n >= MinCount && n <= MaxCount; }

} // namespace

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

void RunProgram(Problem& p, Console& con) {
    ClearVector(p.alfa);
    ClearVector(p.betta);
    p.TableNo = 1;
    con.screen.ClearScreen();
    con.screen.SetColour(colour::Count);
    ReadCounts(p, con);
}
