#include <gtest/gtest.h>

#include "big_m.h"
#include "script_keys.h"
#include "support/run.h"
#include "typed_ahead.h"

namespace {

struct RowOneCase {
    std::size_t wait;
    std::string text;
    std::string colours;
};

// Row 1 through the entry of a 3 x 3 problem: the headings and prompts in
// cyan, the typed digits in light cyan.
TEST(EntryFlow, PromptsOnRowOne) {
    const std::string keys = "3\r3\r50\r20\r10\r20\r40\r20\r1\r1\r6\r5\r8\r8\r8\r2\r8\r";
    const RunRecord run = RunWithKeys(keys);
    const std::string supplyHeading = "Onimder sanin engiz:" + std::string(11, ' ');
    const std::string supplyColours = "3333333 33333 333333" + std::string(11, ' ');
    const std::string costHeading = "Onim kunin engiz" + std::string(12, ' ');
    const std::string costColours = "3333 33333 33333" + std::string(12, ' ');
    const RowOneCase cases[] = {
        {4, supplyHeading + "A1=", supplyColours + "333"},
        {6, supplyHeading + "A1=  50", supplyColours + "333  bb"},
        {7, supplyHeading + "A2=", supplyColours + "333"},
        {13, supplyHeading + "B1=", supplyColours + "333"},
        {21, supplyHeading + "B3=  20", supplyColours + "333  bb"},
        {22, costHeading + "A1 - B1", costColours + "33 3 33"},
        {23, costHeading + "A1 - B1  1", costColours + "33 3 33  b"},
        {24, costHeading + "A1 - B2", costColours + "33 3 33"},
        {38, costHeading + "A3 - B3", costColours + "33 3 33"},
    };
    for (const auto& c : cases) {
        ASSERT_LT(c.wait, run.waits.size());
        EXPECT_EQ(RowOf(run.waits[c.wait], 1), c.text) << "wait " << c.wait;
        EXPECT_EQ(ColoursOf(run.waits[c.wait], 1), c.colours) << "wait " << c.wait;
    }
    // The field follows its prompt: the cursor waits right after it.
    EXPECT_EQ(run.waits[4].CursorColumn(), 37);
    EXPECT_EQ(run.waits[22].CursorColumn(), 38);
    EXPECT_EQ(run.waits[4].CursorRow(), 1);
}

// Keys typed ahead come first and then leave the key path: the console
// reads from the source behind directly, which alone sees the waits.
// With blocked routes the cost field shows M where the digits would stand,
// the table M where the cost's digits start; the Right arrow types nothing,
// and without the option M is no key of the entry.
TEST(EntryFlow, TheCostMTypedAndEchoedIntoTheTable) {
    const std::string keys = "2\r2\r5\r5\r5\r5\r" + ArrowRight + "m7\r1\rM\b2\rM\r";
    const RunRecord run = RunWithKeys(keys + "xxxx", RunProgram, FirstPlanRule::RowMinimum, true);
    const std::string heading = "Onim kunin engiz" + std::string(12, ' ');
    // waits[k] is the screen before key k: the costs' keys start at key 12.
    const std::string cyan = "3333 33333 33333" + std::string(12, ' ') + "33 3 33";
    const RowOneCase cases[] = {
        {14, heading + "A1 - B1", cyan},            // after the Right arrow
        {15, heading + "A1 - B1  M", cyan + "  b"}, // after m
        {16, heading + "A1 - B1  M", cyan + "  b"}, // a digit after it is not taken
        {20, heading + "A2 - B1  M", cyan + "  b"},
        {21, heading + "A2 - B1", cyan}, // Backspace cleared it
        {24, heading + "A2 - B2  M", cyan + "  b"},
    };
    for (const auto& c : cases) {
        ASSERT_LT(c.wait, run.waits.size());
        EXPECT_EQ(RowOf(run.waits[c.wait], 1), c.text) << "wait " << c.wait;
        EXPECT_EQ(ColoursOf(run.waits[c.wait], 1), c.colours) << "wait " << c.wait;
    }
    EXPECT_EQ(run.problem.C[1][1], BlockedCost);
    EXPECT_EQ(run.problem.C[1][2], 1);
    EXPECT_EQ(run.problem.C[2][1], 2);
    EXPECT_EQ(run.problem.C[2][2], BlockedCost);
    const ScreenModel& first = run.waits[keys.size()];
    EXPECT_EQ(TextAt(first, 11, 6, 5), "M    ");
    EXPECT_EQ(first.At(11, 6).colour, 11);
    EXPECT_EQ(TextAt(first, 19, 9, 5), "M    ");

    const RunRecord plain = RunWithKeys("2\r2\r5\r5\r5\r5\rM7\r1\r2\rm3\rxxxx");
    EXPECT_EQ(plain.problem.C[1][1], 7);
    EXPECT_EQ(plain.problem.C[2][2], 3);
}

TEST(EntryFlow, KeysTypedAheadLeaveTheKeyPathOnceSpent) {
    const std::vector<std::uint8_t> typed = {'1', '2'};
    const std::vector<std::uint8_t> after = {'3'};
    ScriptKeys script(after);
    Console con(script);
    TypedAhead ahead(typed, con);
    EXPECT_EQ(con.ReadKey(), '1');
    EXPECT_EQ(con.keys, &ahead);
    EXPECT_EQ(con.ReadKey(), '2');
    EXPECT_EQ(con.keys, &script);
    EXPECT_EQ(script.Waits(), 0U);
    EXPECT_EQ(con.ReadKey(), '3');
    EXPECT_EQ(script.Waits(), 1U);

    ScriptKeys alone(after);
    Console direct(alone);
    TypedAhead none({}, direct);
    EXPECT_EQ(direct.keys, &alone);
}

} // namespace
