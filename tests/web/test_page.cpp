#include <gtest/gtest.h>

#include "changed_cells.h"
#include "key_queue.h"
#include "page_facts.h"
#include "page_flow.h"
#include "page_keys.h"
#include "practice_flow.h"
#include "problem_file.h"
#include "support/practice_script.h"
#include "support/run.h"

namespace {

struct KeyCase {
    const char* name;
    unsigned modifiers;
    PageKey key;
};

constexpr PageKey One(std::uint8_t code) {
    return PageKey{1, {code, 0}};
}
constexpr PageKey Scan(std::uint8_t scan) {
    return PageKey{2, {0, scan}};
}
constexpr PageKey None{};

// The codes the terminal gives for the same keys; the keys with Ctrl, Alt or
// Meta are the browser's.
const KeyCase KeyCases[] = {
    {"7", 0, One('7')},
    {"7", modifier::Shift, One('7')},
    {"T", modifier::Shift, One('T')},
    {" ", 0, One(' ')},
    {"Enter", 0, One(13)},
    {"Backspace", 0, One(8)},
    {"Tab", 0, One(9)},
    {"Tab", modifier::Shift, Scan(15)},
    {"Escape", 0, One(27)},
    {"ArrowUp", 0, Scan(72)},
    {"ArrowDown", 0, Scan(80)},
    {"ArrowLeft", 0, Scan(75)},
    {"ArrowRight", modifier::Shift, Scan(77)},
    {"Home", 0, Scan(71)},
    {"Delete", 0, Scan(83)},
    {"F1", 0, Scan(59)},
    {"F10", 0, Scan(68)},
    {"F11", 0, Scan(133)},
    {"F12", 0, Scan(134)},
    {"\xd0\x96", 0, One(0x86)}, // Cyrillic Zhe, in code page 866
    {"\xc3\xa9", 0, One('?')},  // e acute: not in code page 866
    {"@", modifier::AltGraph | modifier::Control | modifier::Alt, One('@')},
    {"c", modifier::Control, None},
    {"v", modifier::Meta, None},
    {"F4", modifier::Alt, None},
    {"Enter", modifier::Control, None},
    {"Shift", modifier::Shift, None},
    {"Control", modifier::Control, None},
    {"Dead", 0, None},
    {"Unidentified", 0, None},
    {"F13", 0, None},
    {"", 0, None},
    {"\xff", 0, None}, // no UTF-8
};

TEST(PageKeys, AsTheTerminalReadsThem) {
    for (const KeyCase& c : KeyCases) {
        EXPECT_EQ(KeyOfPage(c.name, c.modifiers), c.key) << c.name << " " << c.modifiers;
    }
}

TEST(KeyQueue, KeepsTheOrderAndAKeysCodesTogether) {
    KeyQueue queue;
    EXPECT_TRUE(queue.Empty());
    ASSERT_TRUE(queue.Put(One('5')));
    ASSERT_TRUE(queue.Put(Scan(72)));
    EXPECT_EQ(queue.Take(), '5');
    EXPECT_EQ(queue.Take(), 0);
    EXPECT_EQ(queue.Take(), 72);
    EXPECT_TRUE(queue.Empty());

    // Around the end of the ring, and full: a key of two codes that finds
    // room for one only is not half kept.
    for (std::size_t k = 0; k + 1 < KeyQueue::Capacity; ++k) {
        ASSERT_TRUE(queue.Put(One(static_cast<std::uint8_t>('0' + k % 10))));
    }
    EXPECT_FALSE(queue.Put(Scan(80)));
    EXPECT_TRUE(queue.Put(One('x')));
    EXPECT_FALSE(queue.Put(One('y')));
    for (std::size_t k = 0; k + 1 < KeyQueue::Capacity; ++k) {
        ASSERT_EQ(queue.Take(), '0' + k % 10);
    }
    EXPECT_EQ(queue.Take(), 'x');
    EXPECT_TRUE(queue.Empty());
}

TEST(ChangedCells, AllAtFirstThenOnlyWhatChanged) {
    ScreenModel screen;
    ChangedCells cells;
    const auto first = cells.Since(screen);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(ScreenCells));
    EXPECT_EQ(first[1999].place, 1999u);
    EXPECT_EQ(first[1999].ch, U' ');
    EXPECT_EQ(first[1999].colour, DefaultColour);

    EXPECT_TRUE(cells.Since(screen).empty());

    screen.SetColour(14);
    screen.MoveTo(80, 25);
    screen.WriteChar(U'\u2502');
    screen.MoveTo(3, 1);
    screen.SetColour(7);
    screen.WriteChar(U'x');
    const auto changed = cells.Since(screen);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].place, 2u);
    EXPECT_EQ(changed[0].ch, U'x');
    EXPECT_EQ(changed[1].place, 1999u);
    EXPECT_EQ(changed[1].ch, U'\u2502');
    EXPECT_EQ(changed[1].colour, 14u);

    // The colour alone changes a cell too.
    screen.MoveTo(3, 1);
    screen.SetColour(12);
    screen.WriteChar(U'x');
    ASSERT_EQ(cells.Since(screen).size(), 1u);
}

// The page's runs: the final screen stays after the final key, and the key
// after it starts a new run from the first prompt.
TEST(PageRuns, TheFinalScreenStaysAndAnyKeyStartsANewRun) {
    const std::string problem =
        ProblemKeys({50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}});
    const RunRecord alone = RunWithKeys(problem + std::string(20, ' '));
    ASSERT_EQ(alone.status, 0);
    const std::size_t runWaits = alone.waits.size();

    RunRecord record;
    const auto keys = Keys(problem + std::string(runWaits - problem.size(), ' ') + "x2\r");
    ScriptKeys script(keys);
    script.Observe([](void* context, const ScreenModel& screen,
                      std::size_t) { static_cast<RunRecord*>(context)->waits.push_back(screen); },
                   &record);
    EXPECT_THROW(RunPageRuns(script, PageOptions{}), InputEnded);

    ASSERT_EQ(record.waits.size(), runWaits + 4);
    const ScreenModel& final = alone.waits.back();
    EXPECT_EQ(ScreenText(record.waits[runWaits - 1]), ScreenText(final));
    // After the final key: the same screen, waiting for the key of the new run.
    EXPECT_EQ(ScreenText(record.waits[runWaits]), ScreenText(final));
    EXPECT_EQ(RowOf(record.waits[runWaits + 1], 1), "Tasimaldaushi sanin engiz (2<=Na<=5)");
    EXPECT_EQ(RowOf(record.waits[runWaits + 3], 2), "Tutunshi sanin engis (2<=Nb<=5)");
}

// What the page's listener hears of its runs.
class HeardRuns final : public PageRunListener {
  public:
    void RunStarts(const Problem&) override { heard.emplace_back("starts"); }
    void Entered(const Problem& p) override {
        heard.push_back("entered " + std::to_string(p.Na) + "x" + std::to_string(p.Nb));
    }
    std::vector<std::string> heard;
};

// The page's choices: a file's keys type the first run only, ahead of any
// wait; practice runs as --practice runs; the listener hears each run start
// and its problem entered.
TEST(PageRuns, AFileTypesTheFirstRunAndPracticeRunsAsItsOwnFlow) {
    const std::string_view file = "3 3  50 20 10  20 40 20  1 1 6  5 8 8  8 2 8";
    const TextRead read =
        ReadProblemText(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
    ASSERT_TRUE(read.ok);
    const std::span<const std::uint8_t> typed = read.text.keys.Keys();
    const std::string problem(typed.begin(), typed.end());
    const std::string rest = PracticeScript(AnswersOf(read.text.problem)).Keys() + "x2\r";
    const RunRecord alone = RunWithKeys(problem + rest, RunPractice);
    ASSERT_EQ(alone.status, 0); // ended at its final key

    RunRecord record;
    const auto keys = Keys(rest);
    ScriptKeys script(keys);
    script.Observe([](void* context, const ScreenModel& screen,
                      std::size_t) { static_cast<RunRecord*>(context)->waits.push_back(screen); },
                   &record);
    HeardRuns heard;
    PageOptions options;
    options.practice = true;
    options.typed = typed;
    options.listener = &heard;
    EXPECT_THROW(RunPageRuns(script, options), InputEnded);

    // The waits of the entry are not there: the file typed it.
    const std::size_t entryWaits = problem.size();
    ASSERT_GT(alone.waits.size(), entryWaits + 2);
    ASSERT_GE(record.waits.size(), alone.waits.size() - entryWaits);
    for (std::size_t w = entryWaits; w < alone.waits.size(); ++w) {
        EXPECT_EQ(ScreenText(record.waits[w - entryWaits]), ScreenText(alone.waits[w])) << w;
    }
    // The run after it is typed by the user: it waits at the first prompt.
    ASSERT_GE(heard.heard.size(), 3u);
    EXPECT_EQ(heard.heard[0], "starts");
    EXPECT_EQ(heard.heard[1], "entered 3x3");
    EXPECT_EQ(heard.heard[2], "starts");
    EXPECT_EQ(heard.heard.size(), 3u);
    EXPECT_EQ(RowOf(record.waits.back(), 1).substr(0, 25), "Tasimaldaushi sanin engiz");
}

} // namespace

namespace {

// Every button of the key pad types a key the program takes, and the pad
// holds the practice's own keys.
TEST(KeyPad, EveryButtonTypesAKeyOfTheProgram) {
    bool optimal = false;
    bool help = false;
    for (const PadKey& key : KeyPad) {
        EXPECT_GT(KeyOfPage(key.name, 0).count, 0) << key.name;
        optimal |= key.name == std::string_view("T");
        help |= key.name == std::string_view("?");
    }
    EXPECT_TRUE(optimal) << "T, the plan is optimal";
    EXPECT_TRUE(help) << "?, help";
}

} // namespace
