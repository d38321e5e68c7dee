/*
 * Checks the helpers that place text and numbers on the console screen, and the prompt that waits
 * for a key. Each console test writes to a scripted console and then reads back characters,
 * colours and cursor from its screen model.
 */
#include <gtest/gtest.h>

#include "output.h"
#include "press_any_key.h"
#include "support/run.h"

namespace {

TEST(DigitOffset, CountsDigitsLessOneAtEveryPowerOfTen) {
    const std::pair<std::int64_t, int> cases[] = {
        {0, 0},    {9, 0},     {10, 1},    {99, 1},     {100, 2},    {999, 2},     {1000, 3},
        {9999, 3}, {10000, 4}, {99999, 4}, {100000, 5}, {999999, 5}, {1000000, 6}, {4999995, 6},
    };
    for (const auto& [v, offset] : cases) {
        EXPECT_EQ(DigitOffset(v), offset) << v;
    }
}

TEST(WriteNumberAt, BlanksItsFieldThenWritesLeftAligned) {
    struct Case {
        int width;
        std::int64_t value;
        const char* want; // columns 10..17 of row 2 over "abcdefgh"
    };
    // The width only sets how many columns are blanked first; it does not cut the number. Width 6
    // with 5 clears "abcdef" and leaves "5     gh", while width 1 with 12 still writes both
    // digits, over "ab".
    const Case cases[] = {
        {1, 7, "7bcdefgh"},    {1, 12, "12cdefgh"}, {3, -12, "-12defgh"},
        {3, -123, "-123efgh"}, {6, 5, "5     gh"},  {3, 0, "0  defgh"},
    };
    for (const auto& c : cases) {
        ScriptedConsole sc;
        WriteAt(sc.con, 10, 2, "abcdefgh", 2);
        WriteNumberAt(sc.con, 10, 2, c.width, c.value, 14);
        EXPECT_EQ(TextAt(sc.con.screen, 10, 2, 8), c.want) << c.width << " " << c.value;
        EXPECT_EQ(sc.con.screen.At(10, 2).colour, 14);
        EXPECT_EQ(sc.con.screen.Colour(), 14);
    }
}

TEST(WriteAt, LeavesTheColourSetAndTheCursorAfterTheText) {
    ScriptedConsole sc;
    WriteAt(sc.con, 5, 3, "abc", 12);
    EXPECT_EQ(sc.con.screen.CursorColumn(), 8);
    EXPECT_EQ(sc.con.screen.CursorRow(), 3);
    sc.con.screen.WriteChar(U'd');
    EXPECT_EQ(sc.con.screen.At(8, 3).colour, 12);
}

TEST(PressAnyKey, ShowsItsPromptTakesOneKeyAndClearsFromColumn40) {
    // The length 3 is given because the first key code is a zero character, which would otherwise
    // end the string.
    ScriptedConsole sc(std::string_view("\0;x", 3));
    WriteAt(sc.con, 1, 1, "Tablica N1", 14);
    WriteAt(sc.con, 40, 1, "k > n+m-1", 12);
    WriteAt(sc.con, 60, 1, "Kop emes 9999", 4);
    std::vector<ScreenModel> waits;
    RecordWaits(sc.script, waits);
    PressAnyKey(sc.con);
    ASSERT_EQ(waits.size(), 1U);
    // The prompt starts at column 40 after 10 + 29 characters and covers the warning there; 13
    // letters and 7 blanks then lead up to column 60.
    EXPECT_EQ(RowOf(waits[0], 1), "Tablica N1" + std::string(29, ' ') + "press any key" +
                                      std::string(7, ' ') + "Kop emes 9999");
    EXPECT_EQ(RowOf(sc.con.screen, 1), "Tablica N1");
    EXPECT_EQ(sc.con.screen.CursorColumn(), 40);
    EXPECT_EQ(sc.con.screen.Colour(), 6);
    // A function key is two codes: the second satisfies the next wait.
    EXPECT_EQ(sc.script.Used(), 1u);
    PressAnyKey(sc.con);
    EXPECT_EQ(sc.script.Used(), 2u);
}

} // namespace
