#include <gtest/gtest.h>

#include "big_m.h"
#include "entry.h"
#include "output.h"
#include "press_any_key.h"
#include "support/run.h"
#include "table.h"

namespace {

using namespace std::string_view_literals;

struct EntryRun {
    std::int32_t value = -1;
    bool returned = false;
    std::size_t keysUsed = 0;
    std::vector<ScreenModel> waits; // the screen at every key wait
    ScreenModel last;
};

// "A1=  " at (32, 1) as the supply prompt leaves it, then the field.
EntryRun Enter(std::string_view keys, int limit) {
    EntryRun run;
    ScriptedConsole sc(keys);
    RecordWaits(sc.script, run.waits);
    WriteAt(sc.con, 1, 2, "row two stays", 9);
    WriteAt(sc.con, 32, 1, "A1=  ", 3);
    try {
        ReadNumber(sc.con, run.value, limit);
        run.returned = true;
    } catch (const InputEnded&) {
    }
    run.keysUsed = sc.script.Used();
    run.last = sc.con.screen;
    return run;
}

std::string Warning(int nines) {
    return "Kop emes " + std::string(static_cast<std::size_t>(nines), '9');
}

struct EntryCase {
    const char* name;
    std::string_view keys;
    int limit;
    bool returns;
    std::int32_t value;
    std::string row1; // at the end
};

TEST(ReadNumber, KeyScripts) {
    const std::string prompt = std::string(31, ' ') + "A1=  ";
    const std::string bare =
        std::string(31, ' ') + "A1="; // rows are compared without trailing blanks
    const EntryCase cases[] = {
        {"six digits", "123456\r"sv, 7, true, 123456, prompt + "123456"},
        {"seventh digit refused at Enter", "1234567\r\r\b\r"sv, 7, true, 123456, prompt + "123456"},
        {"leading zeros count as digits", "000123\r"sv, 7, true, 123, prompt + "000123"},
        {"seven digits with zeros too long", "0001234\r"sv, 7, false, -1,
         prompt + "0001234" + std::string(16, ' ') + Warning(6)},
        {"empty entry", "\r"sv, 7, true, 0, bare},
        {"backspace on empty", "\b\b\r"sv, 7, true, 0, bare},
        {"other keys ignored",
         "a-+. ,\x1b\0H\0;\0\x85"
         "7\r"sv,
         7, true, 7, prompt + "7"},
        {"cost limit four nines", "9999\r"sv, 5, true, 9999, prompt + "9999"},
        {"cost of five digits", "12345\r\b\r"sv, 5, true, 1234, prompt + "1234"},
        {"backspace then digits", "12\b3\r"sv, 7, true, 13, prompt + "13"},
    };
    for (const auto& c : cases) {
        const EntryRun run = Enter(c.keys, c.limit);
        EXPECT_EQ(run.returned, c.returns) << c.name;
        if (c.returns) {
            EXPECT_EQ(run.value, c.value) << c.name;
            EXPECT_EQ(run.keysUsed, c.keys.size()) << c.name;
            EXPECT_EQ(run.last.Colour(), 11) << c.name;
        }
        EXPECT_EQ(RowOf(run.last, 1), c.row1) << c.name;
        EXPECT_EQ(RowOf(run.last, 2), "row two stays") << c.name;
    }
}

// The cost field with blocked routes: M or m on an empty field types M.
TEST(ReadCost, TheKeyMOnAnEmptyFieldTypesM) {
    struct Case {
        const char* name;
        std::string_view keys;
        bool takesM;
        std::int32_t value;
        std::string field; // row 1 from column 37, the field's first
        int cursor;        // the cursor's column at the end
    };
    const Case cases[] = {
        {"M", "M\r"sv, true, BlockedCost, "M", 38},
        {"m", "m\r"sv, true, BlockedCost, "M", 38},
        {"digits after M are not taken", "M12\r"sv, true, BlockedCost, "M", 38},
        {"M again is not taken", "MmM\r"sv, true, BlockedCost, "M", 38},
        {"Backspace clears M", "M\b\r"sv, true, 0, "", 37},
        {"digits after M cleared", "M\b42\r"sv, true, 42, "42", 39},
        {"M on a field with digits is ignored", "4M2\r"sv, true, 42, "42", 39},
        {"M after the digits are gone", "4\bM\r"sv, true, BlockedCost, "M", 38},
        {"the Right arrow is 0 and the code of M", "\0M7\r"sv, true, 7, "7", 38},
        {"and of m after 0", "\0m\r"sv, true, 0, "", 37},
        {"two extended keys, then M", "\0\0M\r"sv, true, BlockedCost, "M", 38},
        {"without blocked routes M is a letter", "M7\r"sv, false, 7, "7", 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedConsole sc(c.keys);
        WriteAt(sc.con, 32, 1, "A1=  ", 3);
        std::int32_t value = -1;
        ReadCost(sc.con, value, c.takesM);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(sc.script.Used(), c.keys.size());
        EXPECT_EQ(TextAt(sc.con.screen, 37, 1, 5), (c.field + "     ").substr(0, 5));
        EXPECT_EQ(sc.con.screen.CursorColumn(), c.cursor);
        if (!c.field.empty()) {
            EXPECT_EQ(sc.con.screen.At(37, 1).colour, 11);
        }
    }
}

// M is no digit: five of them never make the field too long.
TEST(ReadCost, MTakesNoPartInTheLengthWarning) {
    ScriptedConsole sc("M99999\r"sv);
    WriteAt(sc.con, 32, 1, "A1=  ", 3);
    std::int32_t value = -1;
    ReadCost(sc.con, value, true);
    EXPECT_EQ(value, BlockedCost);
    EXPECT_EQ(TextAt(sc.con.screen, 60, 1, 9), std::string(9, ' '));
}

TEST(ReadNumber, WarningComesWithTheLimitAndGoesWithTheBackspace) {
    const EntryRun run = Enter("1234567\r\b\r"sv, 7);
    ASSERT_TRUE(run.returned);
    ASSERT_EQ(run.waits.size(), 10u);
    // waits[k] is the screen before key k; key 6 is the seventh digit.
    EXPECT_EQ(TextAt(run.waits[6], 60, 1, 15), std::string(15, ' '));
    for (int k : {7, 8}) {
        EXPECT_EQ(TextAt(run.waits[k], 60, 1, 15), Warning(6)) << k;
        for (int x = 60; x < 75; ++x) {
            EXPECT_EQ(run.waits[k].At(x, 1).colour, 4) << x;
        }
        EXPECT_EQ(TextAt(run.waits[k], 37, 1, 7), "1234567");
        EXPECT_EQ(run.waits[k].CursorColumn(), 44);
    }
    EXPECT_EQ(TextAt(run.waits[9], 60, 1, 15), std::string(15, ' '));
    EXPECT_EQ(run.waits[9].CursorColumn(), 43);
    EXPECT_EQ(run.waits[7].At(37, 1).colour, 11);
}

TEST(ReadNumber, EchoIsWipedFromColumn60AndNeverLeavesRowOne) {
    // The field starts at column 37: digit 24 lands on column 60.
    std::string keys(30, '5');
    const EntryRun longRun = Enter(keys, 7);
    const ScreenModel& s = longRun.last;
    EXPECT_EQ(TextAt(s, 37, 1, 23), std::string(23, '5'));
    EXPECT_EQ(TextAt(s, 60, 1, 21), Warning(6) + std::string(6, ' '));
    EXPECT_EQ(RowOf(s, 2), "row two stays");

    // Hundreds of digits: the echo stops at the right edge, the count goes on,
    // and backspaces bring back exactly the first digits typed.
    std::string many = "12";
    many += std::string(398, '7');
    many += std::string(398, '\b');
    many += "\r";
    const EntryRun manyRun = Enter(many, 7);
    ASSERT_TRUE(manyRun.returned);
    EXPECT_EQ(manyRun.value, 12);
    EXPECT_EQ(RowOf(manyRun.last, 1), std::string(31, ' ') + "A1=  12");
    EXPECT_EQ(RowOf(manyRun.last, 2), "row two stays");
    for (const auto& wait : manyRun.waits) {
        EXPECT_LE(wait.CursorColumn(), ScreenWidth);
        EXPECT_EQ(wait.CursorRow(), 1);
        EXPECT_EQ(RowOf(wait, 2), "row two stays");
    }
}

TEST(ReadNumber, BackspaceFromTheRightEdgeErasesWhatIsShown) {
    // 44 digits fill columns 37..80; the 45th is counted but not shown.
    std::string keys = std::string(45, '3') + std::string(40, '\b') + "\r";
    const EntryRun run = Enter(keys, 7);
    ASSERT_TRUE(run.returned);
    EXPECT_EQ(run.value, 33333);
    EXPECT_EQ(RowOf(run.last, 1), std::string(31, ' ') + "A1=  33333");
}

TEST(InputVector, EchoesEachValueRightAlignedInTheTable) {
    ScriptedConsole sc("123456\r0\r1000\r5\r999999\r"sv);
    Problem p;
    p.Na = 3;
    p.Nb = 2;
    DrawTable(p, sc.con);
    InputVector(sc.con, p.A, 3, 'A');
    InputVector(sc.con, p.B, 2, 'B');
    const auto& s = sc.con.screen;
    EXPECT_EQ((std::vector<int>{p.A[1], p.A[2], p.A[3], p.B[1], p.B[2]}),
              (std::vector<int>{123456, 0, 1000, 5, 999999}));
    EXPECT_EQ(TextAt(s, 2, 7, 6), "123456");
    EXPECT_EQ(TextAt(s, 2, 10, 6), "     0");
    EXPECT_EQ(TextAt(s, 2, 13, 6), "  1000");
    EXPECT_EQ(TextAt(s, 10, 4, 6), "     5");
    EXPECT_EQ(TextAt(s, 18, 4, 6), "999999");
    for (int x : {2, 7}) {
        EXPECT_EQ(s.At(x, 7).colour, 14);
    }
    EXPECT_EQ(RowOf(s, 1), "Таблица N1" + std::string(21, ' ') + "B2=  999999");
    EXPECT_EQ(s.At(32, 1).colour, 3);
    EXPECT_EQ(s.At(37, 1).colour, 11);
    EXPECT_EQ(s.Colour(), 14);
}

} // namespace
