#include "answer_field.h"

#include <algorithm>

#include "output.h"
#include "practice_keys.h"
#include "table.h"

namespace {

// What stands at column of the place when nothing is typed over it.
void Restore(Console& con, const AnswerPlace& place, int column) {
    if (column > ScreenWidth) {
        return;
    }
    con.screen.MoveTo(column, place.row);
    if (column == place.barColumn) {
        con.screen.SetColour(colour::Frame);
        con.screen.WriteChar(Bar);
    } else if (place.atQuestionMark && column == place.column) {
        con.screen.SetColour(colour::Prompt);
        con.screen.WriteChar(U'?');
    } else {
        con.screen.WriteChar(U' ');
    }
}

// The echo stops at the right edge; nothing leaves the place's row.
void Echo(Console& con, const AnswerPlace& place, int column, std::uint8_t key) {
    if (column > ScreenWidth) {
        return;
    }
    con.screen.SetColour(colour::Typed);
    con.screen.MoveTo(column, place.row);
    con.screen.WriteChar(key);
}

bool IsDigit(std::uint8_t key) {
    return key >= '0' && key <= '9';
}

} // namespace

TypedAnswer ReadAnswer(Console& con, const AnswerPlace& place) {
    bool negative = false;
    int digits = 0;
    std::int64_t value = 0;
    for (;;) {
        const int length = digits + (negative ? 1 : 0);
        const int next = place.column + length;
        con.screen.MoveTo(std::min(next, ScreenWidth), place.row);
        const PracticeKey key = ReadPracticeKey(con);
        if (IsDigit(key.code) && digits < place.digits) {
            Echo(con, place, next, key.code);
            value = value * 10 + (key.code - '0');
            ++digits;
        } else if (key.Is('-') && length == 0) {
            Echo(con, place, next, key.code);
            negative = true;
        } else if (key.Is(KeyBackspace) && length > 0) {
            if (digits > 0) {
                value /= 10;
                --digits;
            } else {
                negative = false;
            }
            Restore(con, place, next - 1);
        } else if (key.Is(KeyHelp) || (key.Is(KeyEnter) && digits > 0)) {
            for (int k = 0; k < length; ++k) {
                Restore(con, place, place.column + k);
            }
            return TypedAnswer{key.Is(KeyHelp), negative ? -value : value};
        }
    }
}
