#include <gtest/gtest.h>

#include "count_line.h"
#include "entry.h"
#include "support/run.h"

namespace {

using namespace std::string_view_literals;

const std::string PromptA = "Tasimaldaushi sanin engiz (2<=Na<=5)   ";
const std::string PromptB = "Tutunshi sanin engis (2<=Nb<=5)   ";

TEST(CountOfLine, FirstWordAsAWholeNumber) {
    const std::pair<std::string_view, std::optional<std::int64_t>> cases[] = {
        {"3", 3},
        {"  5  ", 5},
        {"3 4", 3},
        {"+4", 4},
        {"-254", -254},
        {"258", 258},
        {"0003", 3},
        {"", std::nullopt},
        {"     ", std::nullopt},
        {"abc", NotACount},
        {"3x", NotACount},
        {"3.0", NotACount},
        {"-", NotACount},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL},
        {"2147483648", NotACount},
        {"99999999999999999999999", NotACount},
    };
    for (const auto& [line, want] : cases) {
        EXPECT_EQ(CountOfLine(line), want) << "'" << line << "'";
    }
}

struct CountsRun {
    Problem p;
    ScreenModel screen;
    bool done = false;
    std::size_t used = 0;
};

CountsRun Counts(std::string_view keys) {
    CountsRun run;
    ScriptedConsole sc(keys);
    sc.con.screen.ClearScreen();
    sc.con.screen.SetColour(10);
    try {
        ReadCounts(run.p, sc.con);
        run.done = true;
    } catch (const InputEnded&) {
    }
    run.screen = sc.con.screen;
    run.used = sc.script.Used();
    return run;
}

struct CountCase {
    const char* name;
    std::string_view keys;
    int na, nb;
    std::vector<std::string> rows; // the screen from row 1 on
};

TEST(ReadCounts, AskedAgainUntilBothLieInTwoToFive) {
    const CountCase cases[] = {
        {"1 and 3, 3 and 6, then 5 and 5",
         "1\r3\r3\r6\r5\r5\r"sv,
         5,
         5,
         {PromptA + "1", PromptB + "3", PromptA + "3", PromptB + "6", PromptA + "5",
          PromptB + "5"}},
        {"258 and -254",
         "258\r2\r2\r-254\r2\r3\r"sv,
         2,
         3,
         {PromptA + "258", PromptB + "2", PromptA + "2", PromptB + "-254", PromptA + "2",
          PromptB + "3"}},
        {"blank lines only move down", "\r   \r4\r\r2\r"sv, 4, 2, {PromptA, "", "4", PromptB, "2"}},
        {"3 and 4 on one line", "3 4\r2\r"sv, 3, 2, {PromptA + "3 4", PromptB + "2"}},
        {"letters are out of range",
         "abc\r2\r3\r3\r"sv,
         3,
         3,
         {PromptA + "abc", PromptB + "2", PromptA + "3", PromptB + "3"}},
        {"beyond 32 bits",
         "4294967299\r2\r2\r2\r"sv,
         2,
         2,
         {PromptA + "4294967299", PromptB + "2", PromptA + "2", PromptB + "2"}},
        {"line editing", "7\b3\r22\b\r"sv, 3, 2, {PromptA + "3", PromptB + "2"}},
        {"function keys are not text", "\0;3\r\0H2\r"sv, 3, 2, {PromptA + "3", PromptB + "2"}},
    };
    for (const auto& c : cases) {
        const CountsRun run = Counts(c.keys);
        ASSERT_TRUE(run.done) << c.name;
        EXPECT_EQ(run.p.Na, c.na) << c.name;
        EXPECT_EQ(run.p.Nb, c.nb) << c.name;
        EXPECT_EQ(run.used, c.keys.size()) << c.name;
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            const int y = static_cast<int>(k) + 1;
            std::string want = c.rows[k];
            while (!want.empty() && want.back() == ' ') {
                want.pop_back();
            }
            EXPECT_EQ(RowOf(run.screen, y), want) << c.name << " row " << y;
            for (int x = 1; x <= static_cast<int>(want.size()); ++x) {
                if (run.screen.At(x, y).ch != U' ') {
                    EXPECT_EQ(run.screen.At(x, y).colour, 10) << c.name;
                }
            }
        }
        EXPECT_EQ(RowOf(run.screen, static_cast<int>(c.rows.size()) + 1), "") << c.name;
        EXPECT_EQ(run.screen.CursorColumn(), 1) << c.name;
        EXPECT_EQ(run.screen.CursorRow(), static_cast<int>(c.rows.size()) + 1) << c.name;
    }
}

TEST(ReadCounts, PromptsScrollAtTheBottomOfTheScreen) {
    std::string keys;
    for (int k = 0; k < 15; ++k) {
        keys += "9\r9\r";
    }
    keys += "2\r5\r";
    const CountsRun run = Counts(keys);
    ASSERT_TRUE(run.done);
    EXPECT_EQ(run.p.Na, 2);
    EXPECT_EQ(run.p.Nb, 5);
    EXPECT_EQ(RowOf(run.screen, 23), PromptA + "2");
    EXPECT_EQ(RowOf(run.screen, 24), PromptB + "5");
    EXPECT_EQ(RowOf(run.screen, 25), "");
    EXPECT_EQ(RowOf(run.screen, 1), PromptA + "9");
    EXPECT_EQ(run.screen.CursorRow(), 25);
}

TEST(ReadCounts, ALineStopsAtTheRightEdge) {
    // The answer starts at column 40: 41 characters fit, the rest is dropped.
    const std::string longLine = "3" + std::string(60, ' ') + "\r2\r";
    const CountsRun run = Counts(longLine);
    ASSERT_TRUE(run.done);
    EXPECT_EQ(run.p.Na, 3);
    EXPECT_EQ(RowOf(run.screen, 2), PromptB + "2");
}

TEST(ReadCounts, EndOfKeysEndsTheRun) {
    const CountsRun run = Counts("3\r"sv);
    EXPECT_FALSE(run.done);
}

} // namespace
