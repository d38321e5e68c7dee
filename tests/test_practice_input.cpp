// How the student answers: the number field at a value's place, and the
// cursor that picks the entering cell or a corner of the cycle.

#include <gtest/gtest.h>

#include "answer_field.h"
#include "answer_widths.h"
#include "big_m.h"
#include "cell_cursor.h"
#include "output.h"
#include "support/problem_fixture.h"
#include "support/run.h"
#include "support/screen_places.h"
#include "table.h"

namespace {

using namespace std::string_view_literals;

struct FieldRun {
    std::int64_t value = 0;
    TypedAnswer answer;
    bool help = false;
    bool returned = false;
    std::size_t keysLeft = 0;
    std::vector<ScreenModel> waits;
    ScreenModel last;
};

// The field at (30, 5), five digits long, over a bar at column 33 and with
// "stays" written right after where six characters end.
FieldRun Answer(std::string_view keys, AnswerPlace place) {
    FieldRun run;
    ScriptedConsole sc(keys);
    RecordWaits(sc.script, run.waits);
    WriteAt(sc.con, 33, 5, "│", colour::Frame);
    WriteAt(sc.con, 40, 5, "stays", colour::Label);
    WriteAt(sc.con, 20, 1, "Theta = ?", colour::Prompt);
    try {
        const TypedAnswer answer = ReadAnswer(sc.con, place);
        run.answer = answer;
        run.value = answer.value;
        run.help = answer.help;
        run.returned = true;
    } catch (const InputEnded&) {
    }
    run.keysLeft = sc.keys.size() - sc.script.Used();
    run.last = sc.con.screen;
    return run;
}

AnswerPlace InTable(int digits) {
    AnswerPlace place;
    place.column = 30;
    place.row = 5;
    place.digits = digits;
    place.barColumn = 33;
    return place;
}

struct FieldCase {
    const char* name;
    std::string_view keys;
    int digits;
    std::int64_t value;
    std::string shown; // columns 30..39 of row 5 at the wait for the Enter
};

TEST(ReadAnswer, KeyScripts) {
    const FieldCase cases[] = {
        {"digits", "42\r"sv, 5, 42, "42 │      "},
        {"a negative value", "-7\r"sv, 5, -7, "-7 │      "},
        {"Enter on an empty field and on a lone minus does nothing", "\r-\r5\r"sv, 5, -5,
         "-5 │      "},
        {"a digit beyond the length is ignored", "1234567\r"sv, 5, 12345, "12345     "},
        {"the minus only in front", "5-\r"sv, 5, 5, "5  │      "},
        {"one minus only", "--3\r"sv, 5, -3, "-3 │      "},
        {"the minus and five digits cover the bar", "-12345\r"sv, 5, -12345, "-12345    "},
        {"Backspace takes back digits and the minus, not more", "-12\b\b\b\b9\r"sv, 5, 9,
         "9  │      "},
        {"leading zeros", "007\r"sv, 5, 7, "007│      "},
        {"minus zero is zero", "-0\r"sv, 5, 0, "-0 │      "},
        {"letters and other codes are ignored", "a7T\x1b.\r"sv, 5, 7, "7  │      "},
        // A key without a character code comes with its scan code, which is
        // no digit even when its code is one.
        {"a scan code is not taken for a digit",
         "\0"
         "7"
         "3\r"sv,
         5, 3, "3  │      "},
        {"the objective's eleven digits in 64 bits", "49994950005\r"sv, 11, 49994950005,
         "4999495000"},
    };
    for (const FieldCase& c : cases) {
        const FieldRun run = Answer(c.keys, InTable(c.digits));
        ASSERT_TRUE(run.returned) << c.name;
        EXPECT_EQ(run.value, c.value) << c.name;
        EXPECT_FALSE(run.help) << c.name;
        EXPECT_EQ(run.keysLeft, 0u) << c.name;
        const ScreenModel& atEnter = run.waits.back();
        EXPECT_EQ(TextAt(atEnter, 30, 5, 10), c.shown) << c.name;
        const std::size_t typed = c.shown.find_first_of(" │");
        for (std::size_t k = 0; k < std::min<std::size_t>(typed, 3); ++k) {
            EXPECT_EQ(atEnter.At(30 + static_cast<int>(k), 5).colour, colour::Typed) << c.name;
        }
        // The place as it was once the answer is taken: the bar drawn again
        // in its colour, nothing beyond the field touched.
        const std::string after = c.digits == 5 ? "   │      stays" : "   │       tays";
        EXPECT_EQ(TextAt(run.last, 30, 5, 15), after) << c.name;
        EXPECT_EQ(run.last.At(33, 5).colour, colour::Frame) << c.name;
    }
}

// The help key ends the field at once, with or without digits typed, and
// leaves the place as it was.
TEST(ReadAnswer, TheHelpKeyGivesUpTheAnswer) {
    for (const std::string_view keys : {"?"sv, "-12?"sv}) {
        const FieldRun run = Answer(keys, InTable(5));
        ASSERT_TRUE(run.returned) << keys;
        EXPECT_TRUE(run.help) << keys;
        EXPECT_EQ(run.keysLeft, 0u) << keys;
        EXPECT_EQ(TextAt(run.last, 30, 5, 15), "   │      stays") << keys;
    }
}

TEST(ReadAnswer, TheCursorFollowsTheDigitsAndStopsAtTheRightEdge) {
    AnswerPlace place = InTable(11);
    place.column = 75;
    const FieldRun run = Answer("123456789\b\r"sv, place);
    ASSERT_TRUE(run.returned);
    EXPECT_EQ(run.value, 12345678);
    EXPECT_EQ(run.waits[0].CursorColumn(), 75);
    EXPECT_EQ(run.waits[3].CursorColumn(), 78);
    EXPECT_EQ(run.waits[6].CursorColumn(), 80);
    // Nine digits counted, six shown: the Backspace erases none of them.
    EXPECT_EQ(TextAt(run.waits[9], 75, 5, 6), "123456");
    EXPECT_EQ(TextAt(run.waits[10], 75, 5, 6), "123456");
    EXPECT_EQ(RowOf(run.waits[10], 6), "");
}

TEST(ReadAnswer, OnRowOneTheQuestionMarkStandsWhileTheFieldIsEmpty) {
    AnswerPlace place;
    place.column = 28; // the "?" of "Theta = ?" from column 20
    place.row = 1;
    place.digits = 7;
    place.atQuestionMark = true;
    const FieldRun run = Answer("10\b\b\r4999995\r"sv, place);
    ASSERT_TRUE(run.returned);
    EXPECT_EQ(run.value, 4999995);
    EXPECT_EQ(RowOf(run.waits[2], 1), std::string(19, ' ') + "Theta = 10");
    EXPECT_EQ(RowOf(run.waits[4], 1), std::string(19, ' ') + "Theta = ?");
    EXPECT_EQ(run.waits[4].At(28, 1).colour, colour::Prompt);
    EXPECT_EQ(RowOf(run.last, 1), std::string(19, ' ') + "Theta = ?");
}

// A field for values with M: what each typing leaves in it, and whether it
// is then the value asked for. Only the value's one written form is right
// with M; a typing without M is a number as always.
TEST(ReadAnswer, ExpressionsWithM) {
    const struct {
        std::string_view keys;
        int characters;
        BigM value;
        std::string_view typed; // what the field holds at Enter
        bool right;
    } cases[] = {
        {"M-3\r"sv, 9, {-3, 1}, "M-3", true},
        {"-2M+17\r"sv, 9, {17, -2}, "-2M+17", true},
        {"M\r"sv, 9, {0, 1}, "M", true},
        {"-M\r"sv, 9, {0, -1}, "-M", true},
        {"-5M+49995\r"sv, 9, {49995, -5}, "-5M+49995", true},
        {"m-3\r"sv, 9, {-3, 1}, "M-3", true},
        {"2M\r"sv, 9, {0, 2}, "2M", true},
        {"17\r"sv, 9, {17, 0}, "17", true},
        {"-4\r"sv, 9, {-4, 0}, "-4", true},
        // Equal values, other forms: not the one form, so wrong.
        {"1M\r"sv, 9, {0, 1}, "1M", false},
        {"M+0\r"sv, 9, {0, 1}, "M+0", false},
        {"M+05\r"sv, 9, {5, 1}, "M+05", false},
        {"-1M+2\r"sv, 9, {2, -1}, "-1M+2", false},
        {"0M+5\r"sv, 9, {5, 0}, "0M+5", false},
        {"-0M\r"sv, 9, {0, 0}, "-0M", false},
        // The plus waits for an M: "3+M" cannot be typed, and 3M is no M+3.
        {"3+M\r"sv, 9, {3, 1}, "3M", false},
        // Not exact: a number is no value with M, however large.
        {"5\r"sv, 9, {5, 1}, "5", false},
        {"131072\r"sv, 9, {0, 1}, "131072", false},
        {"M-3\r"sv, 9, {-2, 1}, "M-3", false},
        // A number as always: leading zeros, minus zero.
        {"007\r"sv, 9, {7, 0}, "007", true},
        {"-0\r"sv, 9, {0, 0}, "-0", true},
        // What cannot go on is ignored: a second M, a digit right after M,
        // a sign before a digit or after a sign, Enter after a sign.
        {"MM-3\r"sv, 9, {-3, 1}, "M-3", true},
        {"M5-3\r"sv, 9, {-3, 1}, "M-3", true},
        {"M-+-\r3\r"sv, 9, {-3, 1}, "M-3", true},
        {"4-2\r"sv, 9, {42, 0}, "42", true},
        {"--M\r"sv, 9, {0, -1}, "-M", true},
        {"+M\r"sv, 9, {0, 1}, "M", true},
        // Backspace takes back an M too, after which digits go on.
        {"M\b12\r"sv, 9, {12, 0}, "12", true},
        // At most the field's characters.
        {"-2M+1759\r"sv, 5, {1, -2}, "-2M+1", true},
        // The Right arrow's scan code is 77, an M's code: it types nothing.
        {"\0"
         "M"
         "3\r"sv,
         9,
         {3, 0},
         "3",
         true},
    };
    for (const auto& c : cases) {
        AnswerPlace place = InTable(5);
        place.characters = c.characters;
        const FieldRun run = Answer(c.keys, place);
        ASSERT_TRUE(run.returned) << c.keys;
        EXPECT_EQ(run.keysLeft, 0u) << c.keys;
        EXPECT_EQ(run.answer.Text(), c.typed) << c.keys;
        EXPECT_EQ(TextAt(run.waits.back(), 30, 5, static_cast<int>(c.typed.size())), c.typed)
            << c.keys;
        EXPECT_EQ(IsTypedValue(run.answer, c.value), c.right) << c.keys;
        // Erased once taken, the bar it covered drawn again.
        EXPECT_EQ(TextAt(run.last, 30, 5, 15), "   │      stays") << c.keys;
    }
}

// Without M the field takes no M and no plus, as it never has.
TEST(ReadAnswer, WithoutMNeitherMNorPlus) {
    const FieldRun run = Answer("M+3m\r"sv, InTable(5));
    ASSERT_TRUE(run.returned);
    EXPECT_EQ(run.answer.Text(), "3");
    EXPECT_FALSE(run.answer.holdsM);
    EXPECT_EQ(run.value, 3);
}

// A field of the objective's widest, 4999995M+49994950005, holds it whole,
// and a number of its 21 digits stays a number no value is.
TEST(ReadAnswer, TheObjectivesWidestExpression) {
    AnswerPlace place;
    place.column = 40;
    place.row = 1;
    place.characters = MostExpressionCharacters;
    const FieldRun whole = Answer("4999995M+49994950005\r"sv, place);
    ASSERT_TRUE(whole.returned);
    EXPECT_TRUE(IsTypedValue(whole.answer, {49994950005, 4999995}));
    const FieldRun digits = Answer("999999999999999999999\r"sv, place);
    ASSERT_TRUE(digits.returned);
    EXPECT_EQ(digits.answer.Text().size(), 21u);
    EXPECT_FALSE(IsTypedValue(digits.answer, {0, 0}));
}

// Each field with M as wide as the widest value of its kind the problem
// can produce; without M none is, and the fields take digits as always.
TEST(AnswerWidths, TheWidestValueOfEachKind) {
    constexpr int M = BlockedCost;
    const auto ofProfits = [](Problem p) {
        p.Maximise = true;
        return p;
    };
    const struct {
        const char* name;
        Problem p;
        int potential; // and estimate
        int objective;
    } cases[] = {
        {"no blocked route",
         MakeProblem({50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}}), 0, 0},
        // -M-40 and 80M+640.
        {"one blocked route",
         MakeProblem({50, 20, 10}, {20, 40, 20}, {{1, 1, M}, {5, 8, 8}, {8, 2, 8}}), 5, 7},
        // -2M-40.
        {"two", MakeProblem({50, 20, 10}, {20, 40, 20}, {{1, 1, M}, {M, 8, 8}, {8, 2, 8}}), 6, 7},
        // -5M-49995 and 1999998M+19997980002: 1999998 units at 9999.
        {"six at the largest costs",
         MakeProblem({999999, 999999}, {999999, 999999, 1, 1}, {{M, M, M, 9999}, {M, M, M, 9999}}),
         9, 20},
        // Every route blocked: -4M, and 20M.
        {"every route", MakeProblem({10, 10}, {10, 10}, {{M, M}, {M, M}}), 3, 3},
        // For the largest profit a blocked route is worth -M, and F's M part
        // is below 0: -80M+640.
        {"one blocked route of the largest profit",
         ofProfits(MakeProblem({50, 20, 10}, {20, 40, 20}, {{1, 1, -M}, {5, 8, 8}, {8, 2, 8}})), 5,
         8},
        {"every route of the largest profit",
         ofProfits(MakeProblem({10, 10}, {10, 10}, {{-M, -M}, {-M, -M}})), 3, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PotentialCharacters(c.p), c.potential) << c.name;
        EXPECT_EQ(ObjectiveCharacters(c.p), c.objective) << c.name;
    }
}

// A 3 x 3 plan whose empty cells are (1,2), (1,3), (2,1), (3,1) and (3,3),
// each showing its estimate 10 * row + column in brown.
struct CursorTable {
    Problem p = MakeProblem({1, 1, 1}, {1, 1, 1}, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1000}});
    ShownEstimates shown;
    CursorTable() {
        SetPlan(p, {{1, E, E}, {E, 1, 0}, {E, 0, E}});
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 3; ++j) {
                shown.value[i][j] = 10 * i + j;
                shown.colour[i][j] = colour::Pause;
            }
        }
    }
};

struct CursorRun {
    CellPlace cursor{};
    Pick pick = Pick::Cell;
    std::vector<CellPlace> at; // the cells under the cursor one after the other
    std::vector<ScreenModel> waits;
    ScreenModel last;
};

// The cell whose estimate is in the cursor's colour, and where the screen's
// cursor stands: both must be the same empty cell.
CellPlace Highlighted(const ScreenModel& s) {
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            if (s.At(layout::CellStart(j), layout::LowerLine(i)).colour == colour::Cursor &&
                s.CursorColumn() == layout::CellStart(j) && s.CursorRow() == layout::LowerLine(i)) {
                return {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)};
            }
        }
    }
    return {0, 0};
}

CursorRun PickEntering(const std::string& keys, CellPlace from) {
    CursorTable table;
    CursorRun run;
    ScriptedConsole sc(keys);
    sc.script.Observe(
        [](void* context, const ScreenModel& s, std::size_t) {
            auto& r = *static_cast<CursorRun*>(context);
            r.waits.push_back(s);
            const CellPlace cell = Highlighted(s);
            if (r.at.empty() || r.at.back().row != cell.row || r.at.back().col != cell.col) {
                r.at.push_back(cell);
            }
        },
        &run);
    run.cursor = from;
    run.pick = PickEnteringCell(table.p, sc.con, table.shown, run.cursor);
    run.last = sc.con.screen;
    return run;
}

std::vector<std::pair<int, int>> Cells(const std::vector<CellPlace>& cells) {
    std::vector<std::pair<int, int>> out;
    for (const CellPlace c : cells) {
        out.emplace_back(c.row, c.col);
    }
    return out;
}

struct PickCase {
    const char* name;
    std::string keys;
    CellPlace from;
    std::vector<std::pair<int, int>> at; // under the cursor one after the other
    Pick pick;
};

TEST(PickEnteringCell, MovesOverTheEmptyCellsOnly) {
    const PickCase cases[] = {
        {"Right in row order, on to the next row, and no further than the last",
         ArrowRight + ArrowRight + ArrowRight + ArrowRight + ArrowRight + "\r",
         {1, 2},
         {{1, 2}, {1, 3}, {2, 1}, {3, 1}, {3, 3}},
         Pick::Cell},
        {"Left back, and no further than the first",
         ArrowLeft + ArrowLeft + "\r",
         {2, 1},
         {{2, 1}, {1, 3}, {1, 2}},
         Pick::Cell},
        // Column 3 has no other empty cell than (3,3), two rows down.
        {"Down and Up to the nearest row with an empty cell, its one nearest the column",
         ArrowDown + ArrowDown + ArrowUp + ArrowUp + "\r",
         {1, 3},
         {{1, 3}, {2, 1}, {3, 1}, {2, 1}, {1, 2}},
         Pick::Cell},
        {"Down from the last row stays", ArrowDown + "\r", {3, 3}, {{3, 3}}, Pick::Cell},
        {"Up with no empty cell above stays", ArrowUp + "t", {1, 2}, {{1, 2}}, Pick::Claim},
        {"T claims the plan optimal", ArrowRight + "T", {1, 2}, {{1, 2}, {1, 3}}, Pick::Claim},
        {"the help key", ArrowDown + "?", {1, 3}, {{1, 3}, {2, 1}}, Pick::Help},
        {"other keys change nothing",
         "x5" + std::string(1, '\0') + ";\r",
         {3, 1},
         {{3, 1}},
         Pick::Cell},
    };
    for (const PickCase& c : cases) {
        const CursorRun run = PickEntering(c.keys, c.from);
        EXPECT_EQ(Cells(run.at), c.at) << c.name;
        EXPECT_EQ(run.pick, c.pick) << c.name;
        EXPECT_EQ(std::make_pair(int{run.cursor.row}, int{run.cursor.col}), c.at.back()) << c.name;
        // Every estimate back in its own colour once the pick is made.
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 3; ++j) {
                if (run.last.At(layout::CellStart(j), layout::LowerLine(i)).ch == U'(') {
                    EXPECT_EQ(run.last.At(layout::CellStart(j), layout::LowerLine(i)).colour,
                              colour::Pause)
                        << c.name;
                }
            }
        }
    }
}

// Between two empty cells as near to the cursor's column, Down and Up take
// the left one; a row without an empty cell is passed over.
TEST(PickEnteringCell, DownAndUpTakeTheLeftOfTwoAsNear) {
    Problem p = MakeProblem({1, 1, 1}, {1, 1, 1, 1, 1},
                            {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}});
    SetPlan(p, {{0, 0, E, 0, 0}, {0, 0, 0, 0, 0}, {0, E, 0, E, 0}});
    ShownEstimates shown;
    ScriptedConsole sc(ArrowDown + ArrowRight + ArrowUp + ArrowLeft + ArrowUp + "\r");
    std::vector<std::pair<int, int>> at;
    sc.script.Observe(
        [](void* context, const ScreenModel& s, std::size_t) {
            auto& cursor = *static_cast<std::vector<std::pair<int, int>>*>(context);
            const std::pair<int, int> here{s.CursorColumn(), s.CursorRow()};
            if (cursor.empty() || cursor.back() != here) {
                cursor.push_back(here);
            }
        },
        &at);
    CellPlace cursor{1, 3};
    EXPECT_EQ(PickEnteringCell(p, sc.con, shown, cursor), Pick::Cell);
    // (1,3), (3,2), (3,4), (1,3), where Left and Up stay, on each estimate's place.
    const std::vector<std::pair<int, int>> expected{{layout::CellStart(3), layout::LowerLine(1)},
                                                    {layout::CellStart(2), layout::LowerLine(3)},
                                                    {layout::CellStart(4), layout::LowerLine(3)},
                                                    {layout::CellStart(3), layout::LowerLine(1)}};
    EXPECT_EQ(at, expected);
    EXPECT_EQ(sc.script.Used(), sc.keys.size());
}

TEST(PickEnteringCell, TheEstimateIsWhiteOnlyWhileTheCursorIsOnIt) {
    const CursorRun run = PickEntering(ArrowRight + "\r", {1, 2});
    EXPECT_EQ(TextAt(run.waits[0], 18, 7, 4), "(12)");
    EXPECT_EQ(run.waits[0].At(18, 7).colour, colour::Cursor);
    EXPECT_EQ(run.waits[0].At(21, 7).colour, colour::Cursor);
    // The wait after the 0 of the key still has the cursor on (1, 2).
    EXPECT_EQ(run.waits[1].At(18, 7).colour, colour::Cursor);
    EXPECT_EQ(run.waits[2].At(18, 7).colour, colour::Pause);
    EXPECT_EQ(run.waits[2].At(26, 7).colour, colour::Cursor);
}

TEST(PickCorner, MovesOneCellAtATimeInsideTheTable) {
    CursorTable table;
    struct Run {
        // The screen's cursor, each place once.
        std::vector<std::pair<int, int>> cursor;
    } run;
    ScriptedConsole sc(ArrowUp + ArrowLeft + ArrowRight + ArrowRight + ArrowRight + ArrowDown +
                       ArrowDown + ArrowDown + "\r");
    sc.script.Observe(
        [](void* context, const ScreenModel& s, std::size_t) {
            auto& cursor = static_cast<Run*>(context)->cursor;
            const std::pair<int, int> at{s.CursorColumn(), s.CursorRow()};
            if (cursor.empty() || cursor.back() != at) {
                cursor.push_back(at);
            }
        },
        &run);
    CellPlace cursor{1, 1};
    EXPECT_TRUE(PickCorner(table.p, sc.con, cursor));
    EXPECT_EQ(cursor.row, 3);
    EXPECT_EQ(cursor.col, 3);
    // On the mark's place of the upper line; the four-digit cost of (3, 3)
    // leaves its mark the last column alone.
    const std::vector<std::pair<int, int>> expected = {
        {14, 6}, {22, 6}, {30, 6}, {30, 9}, {32, 12}};
    EXPECT_EQ(run.cursor, expected);
}

TEST(PickCorner, TheHelpKeyPicksNothing) {
    CursorTable table;
    ScriptedConsole sc(ArrowRight + "?");
    CellPlace cursor{1, 1};
    EXPECT_FALSE(PickCorner(table.p, sc.con, cursor));
    EXPECT_EQ(cursor.col, 2);
}

// A cell of the first plan: the cursor on the first column of the lower
// line, over the cells whose row and column both have something left.
TEST(PickOpenCell, MovesOverTheOpenCellsOnly) {
    CursorTable table;
    OpenCells open;
    open.restA = {0, 5, 0, 7}; // row 2 is done
    open.restB = {0, 3, 4, 0}; // column 3 is done
    struct Case {
        const char* name;
        std::string keys;
        CellPlace from;
        std::vector<std::pair<int, int>> at; // the screen's cursor, each place once
        bool picked;
    };
    const Case cases[] = {
        {"Right in row order past the closed row and column",
         ArrowRight + ArrowRight + ArrowRight + "\r",
         {1, 1},
         {{10, 7}, {18, 7}, {10, 13}, {18, 13}},
         true},
        {"Down past the closed row, Up back",
         ArrowDown + ArrowUp + "\r",
         {1, 2},
         {{18, 7}, {18, 13}, {18, 7}},
         true},
        {"Left from the first open cell stays", ArrowLeft + "?", {1, 1}, {{10, 7}}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> at;
        ScriptedConsole sc(c.keys);
        sc.script.Observe(
            [](void* context, const ScreenModel& s, std::size_t) {
                auto& cursor = *static_cast<std::vector<std::pair<int, int>>*>(context);
                const std::pair<int, int> here{s.CursorColumn(), s.CursorRow()};
                if (cursor.empty() || cursor.back() != here) {
                    cursor.push_back(here);
                }
            },
            &at);
        CellPlace cursor = c.from;
        EXPECT_EQ(PickOpenCell(table.p, sc.con, open, cursor), c.picked) << c.name;
        EXPECT_EQ(at, c.at) << c.name;
        EXPECT_EQ(sc.script.Used(), sc.keys.size()) << c.name;
    }
}

} // namespace
