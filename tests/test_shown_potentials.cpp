#include <gtest/gtest.h>

#include "support/run.h"
#include "support/wide_potentials.h"
#include "table.h"

namespace {

struct ShrinkingAlfa {
    const char* name;
    std::vector<std::vector<int>> costs;
    // alfa[2] of table 2 and what follows it up to six columns, the
    // column's right bar included.
    const char* shown;
};

// alfa[2] is -1000 in table 1, five characters, over the bar of its
// column; in table 2 it is shorter. What the earlier value left behind must
// be gone, and the bar back where the new value does not cover it.
TEST(ShownPotentials, ShorterAlfaLeavesNoDigitsOfTheLongerOneBefore) {
    const ShrinkingAlfa cases[] = {
        {"-1000 then -999", {{1001, 1000}, {2, 0}}, "-999  "},
        {"-1000 then 5", {{1001, 1000}, {1006, 0}}, "5  │  "},
    };
    for (const auto& c : cases) {
        const RunRecord run = RunWithKeys(ProblemKeys({1, 3}, {2, 2}, c.costs) + "xxxx");
        ASSERT_EQ(run.status, 0) << c.name;
        ASSERT_EQ(run.problem.TableNo, 2u) << c.name;
        // Waits: table 1, shift, table 2, end.
        const ScreenModel& table2 = run.waits[run.waits.size() - 2];
        ASSERT_EQ(TextAt(table2, 1, 1, 10), "Tablica N2") << c.name;
        EXPECT_EQ(TextAt(table2, run.problem.AlfaCol + 1, 9, 6), c.shown) << c.name;
    }
}

// A potential of six characters written one column into the alfa field of a
// six-consumer table would end on column 64 and run into the objective lines
// at 65: it starts on the field's first column instead, and the next, shorter
// alfa leaves no minus sign there. A table of five consumers keeps every
// potential one column in.
TEST(ShownPotentials, ASixCharacterAlfaKeepsABlankBeforeTheObjectiveLines) {
    struct WideAlfa {
        const char* name;
        const TypedProblem& problem;
        std::size_t wait; // after the entry: the open problem's key, table 1, ...
        int row;
        const char* shown; // from the bar left of the alfa field, eight columns
    };
    const WideAlfa cases[] = {
        {"six consumers, -10585 from the first column", SixConsumersWideAlfa, 1, 18, "│-10585 "},
        {"six consumers, then 3273 one column in", SixConsumersWideAlfa, 3, 18, "│ 3273  "},
        {"five consumers, -12312 one column in", FiveConsumersWideAlfa, 1, 21, "│ -12312"},
    };
    for (const auto& c : cases) {
        const std::string keys = c.problem.Keys();
        const RunRecord run = RunWithKeys(keys + std::string(40, 'x'));
        ASSERT_EQ(run.status, 0) << c.name;
        const ScreenModel& s = run.waits[keys.size() + c.wait];
        const int bar = run.problem.AlfaCol - 1;
        EXPECT_EQ(TextAt(s, bar, c.row, 8), c.shown) << c.name;
    }
}

} // namespace
