// A whole typed run of a plan of the largest profit, held to its record:
// the characters and colours of the whole screen at every key wait, from
// the first count to the final key, under each rule of such a plan. The
// record was read through by hand: the heading of the profits' entry, the
// first plan of the rule, F -> max on row 2 from the first table, F growing
// table by table, X on the largest estimate above 0, and the end once none
// is above 0.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "big_m.h"
#include "first_plan_names.h"
#include "support/first_plan_rules.h"
#include "support/run.h"

namespace {

constexpr const char* RecordFile = TRANSPORT_TESTS_DIR "/golden/run-3x3-max.txt";

// The 3 x 3 problem of the README, its numbers read as profits; and an open
// one, which shows the fictitious party of profit 0.
const std::string ClosedKeys = "3\r3\r50\r20\r10\r20\r40\r20\r1\r1\r6\r5\r8\r8\r8\r2\r8\r";
const std::string OpenKeys = "2\r3\r30\r25\r10\r20\r15\r4\r7\r2\r9\r3\r6\r";

// Every wait of the run from wait first on, as its number, its rows and the
// colours of its non-blank cells, and the cursor's place.
std::string RecordOf(const std::string& keys, FirstPlanRule rule, std::size_t first) {
    const RunRecord probe =
        RunWithKeys(keys + std::string(200, 'x'), RunProgram, rule, false, true);
    const std::size_t waits = probe.waits.size();
    const RunRecord run =
        RunWithKeys(keys + std::string(waits - keys.size(), 'x'), RunProgram, rule, false, true);
    std::string text;
    if (run.status != 0) {
        return "the run did not end after its final key\n";
    }
    for (std::size_t w = first; w < run.waits.size(); ++w) {
        const ScreenModel& s = run.waits[w];
        text += "== wait " + std::to_string(w) + ", cursor " + std::to_string(s.CursorColumn()) +
                "," + std::to_string(s.CursorRow()) + "\n";
        for (int y = 1; y <= ScreenHeight; ++y) {
            text += RowOf(s, y) + "\n";
        }
        for (int y = 1; y <= ScreenHeight; ++y) {
            text += ColoursOf(s, y) + "\n";
        }
    }
    return text;
}

// The entry's waits once, each key of it a wait; then under every rule the
// waits after the entry, one key each.
std::string WholeRecord() {
    std::string text;
    for (const FirstPlanRule rule : AllMaximumRules) {
        const std::string word(FirstPlanRuleWord(rule));
        const bool whole = rule == AllMaximumRules[0];
        text += "#### closed, " + word + "\n" +
                RecordOf(ClosedKeys, rule, whole ? 0 : ClosedKeys.size());
        text += "#### open, " + word + "\n" + RecordOf(OpenKeys, rule, OpenKeys.size());
    }
    return text;
}

// The first wait whose row 1 begins with text.
const ScreenModel* WaitWith(const RunRecord& run, const std::string& text) {
    for (const ScreenModel& s : run.waits) {
        if (TextAt(s, 1, 1, static_cast<int>(text.size())) == text) {
            return &s;
        }
    }
    return nullptr;
}

TEST(MaximumRun, EveryWaitAsRecorded) {
    const std::string now = WholeRecord();
    if (std::getenv("TRANSPORT_WRITE_MAXIMUM_RUN") != nullptr) {
        std::ofstream(RecordFile, std::ios::binary) << now;
        GTEST_SKIP() << "wrote " << RecordFile;
    }
    std::ifstream in(RecordFile, std::ios::binary);
    ASSERT_TRUE(in.good()) << "no " << RecordFile;
    const std::string recorded{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    if (recorded == now) {
        return;
    }
    // The first line that differs, with the wait it belongs to.
    std::size_t at = 0;
    std::size_t waitStart = 0;
    while (at < recorded.size() && at < now.size() && recorded[at] == now[at]) {
        if (recorded[at] == '\n' && recorded.compare(at + 1, 2, "==") == 0) {
            waitStart = at + 1;
        }
        ++at;
    }
    ADD_FAILURE() << "differs from the record after:\n"
                  << now.substr(waitStart, at - waitStart)
                  << "\nrecorded: " << recorded.substr(at, 80) << "\nnow: " << now.substr(at, 80);
}

// A blocked route typed as M is worth -M for the largest profit: its cell
// shows -M, and a plan that cannot do without it ends with "Zhabik bagit
// kerek".
TEST(MaximumRun, ABlockedRouteIsWorthMinusM) {
    const std::string keys = "2\r2\r30\r20\r10\r40\rM\r5\rM\r7\r";
    const RunRecord run =
        RunWithKeys(keys + std::string(20, 'x'), RunProgram, FirstPlanRule::RowMaximum, true, true);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.problem.C[1][1], -BlockedCost);
    EXPECT_EQ(run.problem.C[2][1], -BlockedCost);
    const ScreenModel& end = run.waits.back();
    EXPECT_EQ(TextAt(end, 11, 6, 3), "-M ");
    EXPECT_EQ(TextAt(end, 11, 9, 3), "-M ");
    EXPECT_EQ(TextAt(end, 40, 1, 18), "Zhabik bagit kerek");
    EXPECT_EQ(TextAt(end, 65, 2, 8), "F -> max");
}

// Without the largest profit the entry's heading and row 2 are as ever.
TEST(MaximumRun, TheLeastCostKeepsItsHeadingAndRowTwo) {
    const RunRecord least = RunWithKeys(ClosedKeys + std::string(20, 'x'));
    const RunRecord most = RunWithKeys(ClosedKeys + std::string(20, 'x'), RunProgram,
                                       FirstPlanRule::RowMaximum, false, true);
    EXPECT_NE(WaitWith(least, "Onim kunin engiz"), nullptr);
    EXPECT_EQ(WaitWith(least, "Onim paidasin engiz"), nullptr);
    EXPECT_NE(WaitWith(most, "Onim paidasin engiz"), nullptr);
    EXPECT_EQ(WaitWith(most, "Onim kunin engiz"), nullptr);
    EXPECT_EQ(TextAt(least.waits.back(), 63, 2, 18), std::string(18, ' '));
    EXPECT_EQ(TextAt(most.waits.back(), 63, 2, 18), "  F -> max" + std::string(8, ' '));
}

} // namespace
