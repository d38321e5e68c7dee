// Problem files read into the problem and the keys that type it in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "big_m.h"
#include "problem_file.h"
#include "problem_file_text.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

struct Values {
    std::vector<int> supplies;
    std::vector<int> demands;
    std::vector<std::vector<int>> costs;
};

void ExpectProblem(const Problem& p, const Values& want) {
    ASSERT_EQ(p.Na, want.supplies.size());
    ASSERT_EQ(p.Nb, want.demands.size());
    for (int i = 1; i <= p.Na; ++i) {
        EXPECT_EQ(p.A[i], want.supplies[i - 1]) << "A" << i;
        for (int j = 1; j <= p.Nb; ++j) {
            EXPECT_EQ(p.C[i][j], want.costs[i - 1][j - 1]) << "C" << i << j;
        }
    }
    for (int j = 1; j <= p.Nb; ++j) {
        EXPECT_EQ(p.B[j], want.demands[j - 1]) << "B" << j;
    }
}

TEST(ProblemText, TheWordsInTheOrderOfTheEntryAreTypedAsTheyStand) {
    struct Case {
        const char* what;
        std::string text;
        Values values;
        std::string keys;
    };
    const Values small{{5, 7}, {6, 6}, {{1, 2}, {3, 4}}};
    const std::string small_keys = "2\r2\r5\r7\r6\r6\r1\r2\r3\r4\r";
    const Case cases[] = {
        {"one word a line", "2\n2\n5\n7\n6\n6\n1\n2\n3\n4\n", small, small_keys},
        {"all on one line, no line end", "2 2 5 7 6 6 1 2 3 4", small, small_keys},
        {"tabs, CR LF and blank lines", "\t2\t2\r\n\r\n5 7\r\n6  6\r\n1 2\r\n3 4\r\n", small,
         small_keys},
        {"a CR alone separates", "2 2\r5 7\r6 6\r1 2\r3 4", small, small_keys},
        {"a byte-order mark first",
         "\xEF\xBB\xBF"
         "2 2 5 7 6 6 1 2 3 4\n",
         small, small_keys},
        {"comments, one ending a word",
         "# homework 3\n2 2#counts\n5 7 # A \xC3\xA9\r\n6 6\n1 2\n3 4#", small, small_keys},
        {"a CR alone ends a comment", "2 2 # a\r5 7 6 6 1 2 3 4", small, small_keys},
        {"comments in a file saved with CR line ends",
         "# homework 3\r2 2 # counts\r5 7 # supplies\r6 6\r1 2\r3 4 # costs\r", small, small_keys},
        {"leading zeros kept for typing", "002 02 000005 07 6 0006 0001 2 3 04", small,
         "002\r02\r000005\r07\r6\r0006\r0001\r2\r3\r04\r"},
        {"M for a blocked route, typed as its key",
         "2 2 5 7 6 6 M 2 3 M",
         {{5, 7}, {6, 6}, {{BlockedCost, 2}, {3, BlockedCost}}},
         "2\r2\r5\r7\r6\r6\rM\r2\r3\rM\r"},
        {"the largest values and zeros",
         "3 2\n999999 0 999999\n0 999999\n9999 0\n0 9999\n9999 9999\n",
         {{999999, 0, 999999}, {0, 999999}, {{9999, 0}, {0, 9999}, {9999, 9999}}},
         "3\r2\r999999\r0\r999999\r0\r999999\r9999\r0\r0\r9999\r9999\r9999\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextRead read = ReadProblemText(Bytes(c.text));
        ASSERT_TRUE(read.ok) << FaultLine("text", read.fault);
        ExpectProblem(read.text.problem, c.values);
        const auto keys = read.text.keys.Keys();
        EXPECT_EQ(std::string(keys.begin(), keys.end()), c.keys);
    }
}

// The word max before the counts asks for the largest profit and is no key
// of the entry; anywhere else, or written otherwise, it is a fault. The
// file written of such a problem begins with it, and reads back the same.
TEST(ProblemText, MaxBeforeTheCountsAsksForTheLargestProfit) {
    const Values small{{5, 7}, {6, 6}, {{1, 2}, {3, 4}}};
    const std::string small_keys = "2\r2\r5\r7\r6\r6\r1\r2\r3\r4\r";
    for (const std::string text :
         {"max 2 2 5 7 6 6 1 2 3 4", "# profits\nmax # the largest\n2 2\n5 7\n6 6\n1 2\n3 4\n",
          "\xEF\xBB\xBFmax\r\n2 2 5 7 6 6 1 2 3 4"}) {
        SCOPED_TRACE(text);
        const TextRead read = ReadProblemText(Bytes(text));
        ASSERT_TRUE(read.ok) << FaultLine("text", read.fault);
        EXPECT_TRUE(read.text.problem.Maximise);
        ExpectProblem(read.text.problem, small);
        const auto keys = read.text.keys.Keys();
        EXPECT_EQ(std::string(keys.begin(), keys.end()), small_keys);

        std::array<char, MaxProblemFileText> saved{};
        const std::size_t size = ProblemFileText(read.text.problem, saved);
        const std::string written(saved.data(), size);
        EXPECT_EQ(written.substr(written.find('\n') + 1, 4), "max\n") << written;
        const TextRead again = ReadProblemText(Bytes(written));
        ASSERT_TRUE(again.ok);
        EXPECT_TRUE(again.text.problem.Maximise);
        ExpectProblem(again.text.problem, small);
    }
    // A blocked route of such a problem is worth -M, and saved as M.
    const TextRead blocked = ReadProblemText(Bytes("max 2 2 5 7 6 6 M 2 3 M"));
    ASSERT_TRUE(blocked.ok);
    EXPECT_EQ(blocked.text.problem.C[1][1], -BlockedCost);
    EXPECT_EQ(blocked.text.problem.C[2][2], -BlockedCost);
    std::array<char, MaxProblemFileText> savedBlocked{};
    const std::string written(savedBlocked.data(),
                              ProblemFileText(blocked.text.problem, savedBlocked));
    EXPECT_NE(written.find("max\n2 2\n5 7\n6 6\nM 2\n3 M\n"), std::string::npos) << written;

    const TextRead least = ReadProblemText(Bytes("2 2 5 7 6 6 1 2 3 4"));
    ASSERT_TRUE(least.ok);
    EXPECT_FALSE(least.text.problem.Maximise);
    for (const std::string text : {"MAX 2 2 5 7 6 6 1 2 3 4", "2 max 2 5 7 6 6 1 2 3 4",
                                   "max max 2 2 5 7 6 6 1 2 3 4", "max"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadProblemText(Bytes(text)).ok);
    }
}

// Lines are counted as an editor shows them, whichever line end they have.
TEST(ProblemText, AFaultIsPlacedOnTheLineAnEditorShows) {
    struct Case {
        const char* what;
        std::string text;
        int line, column;
    };
    const Case cases[] = {
        {"LF", "3 3\n\n50 20 x\n", 3, 7},
        {"CR LF", "3 3\r\n\r\n50 20 x\r\n", 3, 7},
        {"CR alone", "3 3\r\r50 20 x\r", 3, 7},
        {"all three", "3\r\n3\r50\n20 x", 4, 4},
        {"a CR alone ends a comment", "# homework\r3 3 # counts\r50 x", 3, 4},
        {"the end of the file after a CR", "3 3\r50 20 10\r", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextRead read = ReadProblemText(Bytes(c.text));
        ASSERT_FALSE(read.ok);
        EXPECT_EQ(read.fault.line, c.line);
        EXPECT_EQ(read.fault.column, c.column);
    }
}

// What --save writes is read back as the same problem, M and all.
TEST(ProblemText, ABlockedRouteIsSavedAsTheWordM) {
    const TextRead read = ReadProblemText(Bytes("3 2  1 2 3  3 3  M 1  2 M  0 9999"));
    ASSERT_TRUE(read.ok) << FaultLine("text", read.fault);
    std::array<char, MaxProblemFileText> text{};
    const std::size_t size = ProblemFileText(read.text.problem, text);
    const std::string saved(text.data(), size);
    EXPECT_TRUE(saved.ends_with("3 2\n1 2 3\n3 3\nM 1\n2 M\n0 9999\n")) << saved;
    const TextRead again = ReadProblemText(Bytes(saved));
    ASSERT_TRUE(again.ok) << FaultLine("saved", again.fault);
    EXPECT_EQ(again.text.problem.C, read.text.problem.C);
}

TEST(ProblemText, TheLargestProblemTakesEveryKeyThereIsRoomFor) {
    std::string text = "000005 000005";
    for (int k = 0; k < 10; ++k) {
        text += " 999999";
    }
    for (int k = 0; k < 25; ++k) {
        text += " 0009";
    }
    const TextRead read = ReadProblemText(Bytes(text));
    ASSERT_TRUE(read.ok) << FaultLine("text", read.fault);
    EXPECT_EQ(read.text.keys.size, MaxEntryKeys);
}

} // namespace
