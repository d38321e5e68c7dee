#include "entry.h"

#include <algorithm>

#include "big_m.h"
#include "count_line.h"
#include "output.h"
#include "sense.h"
#include "table.h"
#include "table_geometry.h"

namespace {

// Only the first digits can ever make up a value that is accepted; the
// rest of a long entry is counted, not kept.
constexpr int KeptDigits = 255;

bool IsDigit(std::uint8_t key) {
    return key >= '0' && key <= '9';
}

// The echo of the digits follows the field start and the digit count, so an
// entry longer than the row can hold is counted in full while its echo stops
// at the right edge: nothing leaves row 1 and Backspace always erases the
// digit that is shown last.
void EchoDigit(Console& con, int column, int row, std::uint8_t key) {
    if (column <= ScreenWidth) {
        con.screen.MoveTo(column, row);
        con.screen.WriteChar(key);
    }
}

void EraseDigit(Console& con, int column, int row) {
    if (column <= ScreenWidth) {
        con.screen.MoveTo(column, row);
        con.screen.WriteChar(U' ');
    }
}

void ShowLengthWarning(Console& con, int row, std::int32_t count, int limit) {
    con.screen.MoveTo(place::WarningColumn, row);
    con.screen.ClearToEndOfRow();
    if (count >= limit) {
        con.screen.SetColour(colour::Warning);
        con.screen.WriteText("Kop emes ");
        for (int k = 1; k < limit; ++k) {
            con.screen.WriteChar(U'9');
        }
        con.screen.SetColour(colour::Typed);
    }
}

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

// The field; where it takes M, the key M (or m) on an empty field stands for
// M: it shows where the digits would start, takes no digit after it, and
// Backspace clears it. A key without a character code comes as 0 and its
// scan code, and the Right arrow's is the code of M: the code after a 0 is
// never M.
void ReadField(Console& con, std::int32_t& value, int limit, bool takesM) {
    char digits[KeptDigits];
    std::int32_t count = 0;
    bool blocked = false;
    bool scanCode = false;
    const int start = con.screen.CursorColumn();
    const int row = con.screen.CursorRow();
    con.screen.SetColour(colour::Typed);
    for (;;) {
        const std::uint8_t key = con.ReadKey();
        const bool isM = takesM && !scanCode && (key == 'M' || key == 'm');
        scanCode = key == KeyExtended && !scanCode;
        if (blocked) {
            if (key == KeyBackspace) {
                blocked = false;
                EraseDigit(con, start, row);
            }
        } else if (IsDigit(key)) {
            if (count < KeptDigits) {
                digits[count] = static_cast<char>(key);
            }
            EchoDigit(con, start + count, row, key);
            ++count;
        } else if (key == KeyBackspace && count >= 1) {
            --count;
            EraseDigit(con, start + count, row);
        } else if (isM && count == 0) {
            blocked = true;
            EchoDigit(con, start, row, 'M');
        }
        ShowLengthWarning(con, row, count, limit);
        con.screen.MoveTo(std::min(start + count + (blocked ? 1 : 0), ScreenWidth), row);
        if (key == KeyEnter && count <= limit - 1) {
            break;
        }
    }
    if (blocked) {
        value = BlockedCost;
        return;
    }
    std::int32_t number = 0;
    for (int k = 0; k < count; ++k) {
        number = number * 10 + (digits[k] - '0');
    }
    value = number;
}

} // namespace

void ReadNumber(Console& con, std::int32_t& value, int limit) {
    ReadField(con, value, limit, false);
}

void ReadCost(Console& con, std::int32_t& value, bool takesM) {
    ReadField(con, value, CostLimit, takesM);
}

void InputVector(Console& con, Vector& vector, int n, char letter) {
    for (int i = 1; i <= n; ++i) {
        con.screen.SetColour(colour::Prompt);
        con.screen.MoveTo(place::VectorPromptColumn, place::MessageRow);
        con.screen.ClearToEndOfRow();
        con.screen.WriteChar(static_cast<char32_t>(letter));
        con.screen.WriteInteger(i);
        con.screen.WriteText("=  ");
        ReadNumber(con, vector[i], AmountLimit);
        con.screen.SetColour(colour::Value);
        if (letter == 'A') {
            con.screen.MoveTo(place::SupplyStart(vector[i]), place::LowerRow(i));
        } else {
            con.screen.MoveTo(place::DemandStart(i, vector[i]), place::DemandRow);
        }
        con.screen.WriteInteger(vector[i]);
    }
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

void EnterProblem(Problem& p, Console& con) {
    DrawTable(p, con);
    WriteAt(con, place::TitleColumn, place::MessageRow, "Onimder sanin engiz:", colour::Prompt);
    InputVector(con, p.A, p.Na, 'A');
    InputVector(con, p.B, p.Nb, 'B');
    con.screen.SetColour(colour::Prompt);
    con.screen.MoveTo(place::TitleColumn, place::MessageRow);
    con.screen.ClearToEndOfRow();
    // The unit profits of a plan of the largest profit, the unit costs
    // otherwise.
    con.screen.WriteText(p.Maximise ? "Onim paidasin engiz" : "Onim kunin engiz");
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
            // The key M is a blocked route in either sense: -M for the
            // largest profit.
            p.C[i][j] = IsBlocked(p.C[i][j]) ? BlockedValue(p) : p.C[i][j];
            WriteCost(p, con, i, j);
        }
    }
    con.screen.MoveTo(place::TitleColumn, place::MessageRow);
    con.screen.ClearToEndOfRow();
    con.screen.SetColour(colour::Value);
    WriteTableTitle(con, 1);
}
