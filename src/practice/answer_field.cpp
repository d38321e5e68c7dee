#include "answer_field.h"

#include <algorithm>
#include <limits>

#include "m_text.h"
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

// The character key c as it would go on after text, or 0 when it cannot.
char NextCharacter(const AnswerPlace& place, const TypedAnswer& typed, std::uint8_t c) {
    const std::string_view text = typed.Text();
    if (place.characters == 0) {
        const int digits = static_cast<int>(text.size()) - (text.empty() || text[0] != '-' ? 0 : 1);
        if (IsDigit(c) && digits < place.digits) {
            return static_cast<char>(c);
        }
        return c == '-' && text.empty() ? '-' : '\0';
    }
    if (static_cast<int>(text.size()) >= place.characters) {
        return '\0';
    }
    const bool afterM = !text.empty() && text.back() == 'M';
    const bool withM = text.find('M') != std::string_view::npos;
    if (IsDigit(c)) {
        return afterM ? '\0' : static_cast<char>(c);
    }
    if (c == 'M' || c == 'm') {
        return withM ? '\0' : 'M';
    }
    if (c == '-') {
        return text.empty() || afterM ? '-' : '\0';
    }
    if (c == '+') {
        return afterM ? '+' : '\0';
    }
    return '\0';
}

// Enter takes a number once it holds a digit, an expression once it ends in
// a digit or M.
bool Complete(const TypedAnswer& typed) {
    return typed.size > 0 && (IsDigit(static_cast<std::uint8_t>(typed.text[typed.size - 1])) ||
                              typed.text[typed.size - 1] == 'M');
}

// The number of digits and a leading minus. Past 18 digits no value of the
// program is that long, and the number stays beyond every one of them.
std::int64_t NumberOf(std::string_view text) {
    constexpr std::int64_t Beyond = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    int digits = 0;
    for (const char t : text) {
        if (IsDigit(static_cast<std::uint8_t>(t))) {
            value = ++digits > 18 ? Beyond : value * 10 + (t - '0');
        }
    }
    return !text.empty() && text[0] == '-' ? -value : value;
}

} // namespace

TypedAnswer ReadAnswer(Console& con, const AnswerPlace& place) {
    TypedAnswer typed;
    for (;;) {
        const int length = static_cast<int>(typed.size);
        const int next = place.column + length;
        con.screen.MoveTo(std::min(next, ScreenWidth), place.row);
        const PracticeKey key = ReadPracticeKey(con);
        const char c = key.code == KeyExtended ? '\0' : NextCharacter(place, typed, key.code);
        if (c != '\0' && typed.size < MostExpressionCharacters) {
            Echo(con, place, next, static_cast<std::uint8_t>(c));
            typed.text[typed.size++] = c;
        } else if (key.Is(KeyBackspace) && length > 0) {
            --typed.size;
            Restore(con, place, next - 1);
        } else if (key.Is(KeyHelp) || (key.Is(KeyEnter) && Complete(typed))) {
            for (int k = 0; k < length; ++k) {
                Restore(con, place, place.column + k);
            }
            typed.help = key.Is(KeyHelp);
            typed.holdsM = typed.Text().find('M') != std::string_view::npos;
            if (!typed.holdsM) {
                typed.value = NumberOf(typed.Text());
            }
            return typed;
        }
    }
}

bool IsTypedValue(const TypedAnswer& answer, BigM value) {
    if (answer.holdsM) {
        return answer.Text() == MText(value).Text();
    }
    return value.b == 0 && answer.value == value.a;
}
