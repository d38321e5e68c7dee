#include <gtest/gtest.h>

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
