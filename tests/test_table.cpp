/*
 * Calls DrawTable on the screen of a ScriptedConsole and reads the characters and colours back
 * from it. One test holds the 2 x 2 table to a full picture, then to the colour of each character
 * that shows. The other draws five sizes and looks at the places that move with the number of rows
 * and columns, partly by fixed numbers and partly through the layout functions.
 */
#include <gtest/gtest.h>

#include "support/run.h"
#include "support/screen_places.h"
#include "table.h"

namespace {

// Sets the two sizes and nothing else: the tests look at the empty grid, which needs no amounts or
// costs.
Problem Sized(int na, int nb) {
    Problem p;
    p.Na = static_cast<std::uint8_t>(na);
    p.Nb = static_cast<std::uint8_t>(nb);
    return p;
}

// Colour of every character of the 2 x 2 table: frame blue (1), labels light
// blue (9), the title yellow (14).
TEST(DrawTable, TwoByTwoIsExactlyThePicture) {
    const char* picture[] = {
        "Таблица N1",
        "+----------------------------+",
        "│  \\Bj  │   B1  │   B2  │    │",
        "│  Ai\\  │       │       │alfa│",
        "│-------+-------+-------+----│",
        "│   A1  │       │       │    │",
        "│       │       │       │    │",
        "+-------+-------+-------+----│",
        "│   A2  │       │       │    │",
        "│       │       │       │    │",
        "│-------+-------+-------+----│",
        "│ betta │       │       │    │",
        "+----------------------------+",
    };
    ScriptedConsole sc;
    Problem p = Sized(2, 2);
    DrawTable(p, sc.con);
    for (int y = 1; y <= ScreenHeight; ++y) {
        // Screen rows count from 1 and the picture from 0. Below its 13 lines the screen must have
        // stayed empty.
        const std::string want = y <= 13 ? picture[y - 1] : "";
        EXPECT_EQ(RowOf(sc.con.screen, y), want) << "row " << y;
    }
    // DrawTable also leaves the places of the alfa column and the betta row in the problem. With
    // two consumers the last bar before alfa is in column 25, so its field begins at 26.
    EXPECT_EQ(p.AlfaCol, 26);
    EXPECT_EQ(p.BettaRow, 12);
    EXPECT_EQ(sc.con.screen.Colour(), 9);

    const auto& s = sc.con.screen;
    for (int x = 1; x <= 10; ++x) {
        EXPECT_EQ(s.At(x, 1).colour, 14) << x;
    }
    for (int y = 2; y <= 13; ++y) {
        for (int x = 1; x <= 30; ++x) {
            const char32_t ch = s.At(x, y).ch;
            if (ch == U' ') {
                continue;
            }
            // The character alone tells frame from label, because no label contains a bar, a plus
            // or a minus. Blanks are passed over above, so their colour is left open.
            const bool frame = ch == U'│' || ch == U'+' || ch == U'-';
            EXPECT_EQ(s.At(x, y).colour, frame ? 1 : 9) << x << "," << y;
        }
    }
}

struct SizeCase {
    int na, nb;
    // Both follow from the size: 3 * na + 7 and 8 * nb + 14. For 6 x 5 that is row 25 and column
    // 54.
    int bottomRow, rightColumn;
    std::vector<int> leftPlusRows; // rules with "+" at the left end
};

TEST(DrawTable, EveryTableSizeFitsTheScreen) {
    const SizeCase cases[] = {
        {2, 2, 13, 30, {8}},
        {3, 2, 16, 30, {8, 11}},
        {6, 5, 25, 54, {8, 11, 14, 17, 20}},
        {5, 6, 22, 62, {8, 11, 14, 17}},
        {5, 5, 22, 54, {8, 11, 14, 17}},
    };
    for (const auto& c : cases) {
        ScriptedConsole sc;
        Problem p = Sized(c.na, c.nb);
        DrawTable(p, sc.con);
        const auto& s = sc.con.screen;
        // The corners take two of the 8 * nb + 14 columns, so 52 dashes stand between them when nb
        // is 5.
        const std::string border =
            "+" + std::string(static_cast<std::size_t>(8 * c.nb + 12), '-') + "+";
        EXPECT_EQ(RowOf(s, 2), border);
        EXPECT_EQ(RowOf(s, c.bottomRow), border) << c.na << "x" << c.nb;
        EXPECT_EQ(RowOf(s, 1), "Таблица N1") << "nothing scrolled";
        EXPECT_EQ(s.At(c.rightColumn, 3).ch, U'│');
        if (c.rightColumn < ScreenWidth) {
            EXPECT_EQ(s.At(c.rightColumn + 1, 3).ch, U' ');
        }
        EXPECT_EQ(TextAt(s, layout::AlfaField(c.nb), 4, 4), "alfa");
        EXPECT_EQ(TextAt(s, 3, layout::BettaLine(c.na), 5), "betta");
        // The rules are three rows apart, from the one under the heads to the one above betta. For
        // 3 x 2 they are rows 5, 8, 11 and 14; only 8 and 11, which part two suppliers, start with
        // a plus.
        for (int y = 5; y < c.bottomRow - 1; y += 3) {
            const bool plus =
                std::find(c.leftPlusRows.begin(), c.leftPlusRows.end(), y) != c.leftPlusRows.end();
            EXPECT_EQ(s.At(1, y).ch, plus ? U'+' : U'│') << "rule " << y;
        }
        for (int i = 1; i <= c.na; ++i) {
            EXPECT_EQ(TextAt(s, 5, layout::UpperLine(i), 2), "A" + std::to_string(i));
        }
        for (int j = 1; j <= c.nb; ++j) {
            EXPECT_EQ(TextAt(s, 8 * j + 5, 3, 2), "B" + std::to_string(j));
        }
        // A table that ends on the last screen row has no row below it to read.
        if (c.bottomRow < ScreenHeight) {
            EXPECT_EQ(RowOf(s, c.bottomRow + 1), "");
        }
    }
}

} // namespace
