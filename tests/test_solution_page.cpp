// The worked solution as a page to print: every part of every table in the
// role of the colour the screen shows it in, and a name that HTML or CSS
// would read as markup kept as text. (Its golden is beside the text's and
// the Markdown's; its lines and cells are held to theirs in the agreement
// test.)

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "pause_listener.h"
#include "print_shades.h"
#include "screen_view.h"
#include "support/first_plan_rules.h"
#include "support/page_text.h"
#include "support/problem_fixture.h"
#include "support/screen_places.h"
#include "support/solution_text.h"
#include "utf8.h"

namespace {

const Problem Readme = MakeProblem({50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}});

struct Span {
    std::string role; // the class
    std::string text;
};

// The spans of a cell, in order.
std::vector<Span> SpansOf(std::string_view cell) {
    std::vector<Span> spans;
    for (const std::string_view span : Between(cell, "<span class=\"", "</span>")) {
        const std::size_t quote = span.find("\">");
        spans.push_back({std::string(span.substr(0, quote)), Unescaped(span.substr(quote + 2))});
    }
    return spans;
}

const RoleShade* RoleNamed(std::string_view className) {
    for (const RoleShade& s : RoleShades()) {
        if (s.className == className) {
            return &s;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// The screens the tables are written from

// The screen at each pause that writes a table: after a shift, and the end.
std::vector<ScreenModel>* recordedScreens = nullptr;

class PauseTee : public PauseListener {
  public:
    explicit PauseTee(PauseListener* next) : next_(next) {}
    void Paused(Pause pause, const ScreenModel& screen) override {
        if (pause != Pause::Potentials) {
            recordedScreens->push_back(screen);
        }
        next_->Paused(pause, screen);
    }

  private:
    PauseListener* next_;
};

// The program's screen view, its pauses seen on their way to the solution.
class RecordedScreenView : public ScreenView {
  public:
    RecordedScreenView(Console& con, PauseListener* listener)
        : ScreenView(con, &tee_), tee_(listener) {}

    // The program's own run, call for call.
    void BalanceChecked(const Problem& p, FictitiousParty party) {
        ScreenView::BalanceChecked(p, party);
    }
    void FictitiousPartyAdded(Problem& p, FictitiousParty party) {
        ScreenView::FictitiousPartyAdded(p, party);
    }
    void PenaltiesFound(const Problem& p, const Penalties& penalties) {
        ScreenView::PenaltiesFound(p, penalties);
    }
    void Allocated(const Problem& p, const Allocation& allocation) {
        ScreenView::Allocated(p, allocation);
    }
    void FirstPlanBuilt(const Problem& p) { ScreenView::FirstPlanBuilt(p); }
    void TableStarts(const Problem& p) { ScreenView::TableStarts(p); }
    void BasicZeroAdded(const Problem& p, int row, int col) {
        ScreenView::BasicZeroAdded(p, row, col);
    }
    void ObjectiveFound(const Problem& p) { ScreenView::ObjectiveFound(p); }
    void PotentialFound(const Problem& p, const PotentialStep& step) {
        ScreenView::PotentialFound(p, step);
    }
    bool TableDone(const Problem& p) { return ScreenView::TableDone(p); }
    void EstimateFound(const Problem& p, int row, int col, std::int32_t estimate) {
        ScreenView::EstimateFound(p, row, col, estimate);
    }
    void OptimalFound(const Problem& p) { ScreenView::OptimalFound(p); }
    void EnteringChosen(const Problem& p, const Entering& entering) {
        ScreenView::EnteringChosen(p, entering);
    }
    void CycleFound(const Problem& p, const Cycle& cycle) { ScreenView::CycleFound(p, cycle); }
    void LeavingChosen(const Problem& p, const Leaving& leaving) {
        ScreenView::LeavingChosen(p, leaving);
    }
    void Shifted(const Problem& p) { ScreenView::Shifted(p); }
    CellPlace ChooseCell(const Problem& p, const EqualCells& cells) {
        return ScreenView::ChooseCell(p, cells);
    }

  private:
    PauseTee tee_;
};

// The columns of column c of the table (0 the labels, nb+1 alfa) on the
// screen, with the bars on either side, which a seven-digit amount and a
// six-character alfa reach.
std::pair<int, int> ColumnsOf(int c) {
    return {8 * c + 1, layout::BarAfter(c)};
}

// The screen row of row r of the table: the heads, then two per supplier,
// then betta.
int ScreenRowOf(int r, int na) {
    if (r < 2) {
        return 3 + r;
    }
    if (r < 2 + 2 * na) {
        return 6 + 3 * ((r - 2) / 2) + (r - 2) % 2;
    }
    return layout::BettaLine(na);
}

// Every part of every cell stands in its cell on the screen of its pause,
// in the colour of its role.
std::vector<std::string> RoleFaults(const Problem& entered, FirstPlanRule rule) {
    std::vector<ScreenModel> screens;
    recordedScreens = &screens;
    MethodOptions options;
    options.firstPlan = rule;
    const SolutionOutput page =
        WrittenSolutionWith<RecordedScreenView>(entered, SolutionFormat::Html, options);
    recordedScreens = nullptr;
    const auto tables = PageTables(page.text);
    std::vector<std::string> faults;
    if (tables.size() != screens.size() || tables.empty()) {
        faults.push_back(std::to_string(tables.size()) + " tables, " +
                         std::to_string(screens.size()) + " screens");
        return faults;
    }
    for (std::size_t k = 0; k < tables.size(); ++k) {
        const auto& rows = tables[k];
        const int na = (static_cast<int>(rows.size()) - 3) / 2;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int y = ScreenRowOf(static_cast<int>(r), na);
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const auto [first, last] = ColumnsOf(static_cast<int>(c));
                std::u32string shown;
                for (int x = first; x <= last && x <= ScreenWidth; ++x) {
                    shown += screens[k].At(x, y).ch;
                }
                std::size_t from = 0;
                for (const Span& span : SpansOf(rows[r][c])) {
                    const std::string where = "table " + std::to_string(k + 1) + " row " +
                                              std::to_string(r + 1) + " cell " +
                                              std::to_string(c + 1) + " '" + span.text + "'";
                    const RoleShade* role = RoleNamed(span.role);
                    if (role == nullptr) {
                        faults.push_back(where + ": no role " + span.role);
                        continue;
                    }
                    std::u32string text;
                    for (std::size_t pos = 0; pos < span.text.size();) {
                        text += DecodeUtf8(span.text, pos);
                    }
                    // The screen may cut a value that the page holds whole
                    // ("9999 -" for a cost of four digits and its "(-)"):
                    // the longest piece of it that the screen shows.
                    std::size_t at = std::u32string::npos;
                    std::u32string piece;
                    for (std::size_t size = text.size(); size > 0 && at == std::u32string::npos;
                         --size) {
                        for (std::size_t start = 0; start + size <= text.size(); ++start) {
                            piece = text.substr(start, size);
                            at = shown.find(piece, from);
                            if (at != std::u32string::npos) {
                                break;
                            }
                        }
                    }
                    if (at == std::u32string::npos) {
                        std::string row;
                        for (int x = 1; x <= ScreenWidth; ++x) {
                            char bytes[4];
                            row.append(bytes, EncodeUtf8(screens[k].At(x, y).ch, bytes));
                        }
                        faults.push_back(where + ": not on the screen, whose row " +
                                         std::to_string(y) + " is\n" + row);
                        continue;
                    }
                    text = piece;
                    for (std::size_t n = 0; n < text.size(); ++n) {
                        const int x = first + static_cast<int>(at + n);
                        if (screens[k].At(x, y).colour != role->screenColour) {
                            faults.push_back(where + " is " + span.role +
                                             ", on the screen colour " +
                                             std::to_string(screens[k].At(x, y).colour));
                            break;
                        }
                    }
                    from = at + text.size();
                }
            }
        }
    }
    return faults;
}

// The README's problem, one with a degenerate first plan (its basic zeros
// shown as the screen shows them when they are added), open ones each way
// and a table with a fictitious sixth consumer of seven-digit amounts.
TEST(SolutionPage, EveryPartOfATableIsInTheRoleOfItsColourOnTheScreen) {
    const Problem problems[] = {
        Readme,
        MakeProblem({10, 20, 30}, {10, 20, 30}, {{1, 9, 9}, {9, 1, 9}, {9, 9, 1}}),
        MakeProblem({30, 45}, {10, 20, 15}, {{4, 2, 7}, {3, 6, 1}}),
        MakeProblem({25, 15, 20}, {40, 35}, {{2, 5}, {4, 1}, {3, 3}}),
        MakeProblem({999999, 999999, 999999, 999999, 999999}, {999999, 5, 7, 1, 3},
                    {{9999, 0, 0, 9999, 1},
                     {0, 9999, 9999, 0, 2},
                     {9999, 9999, 0, 0, 3},
                     {0, 0, 9999, 9999, 4},
                     {1234, 0, 9999, 5, 5}}),
    };
    for (const Problem& p : problems) {
        for (const FirstPlanRule rule : AllFirstPlanRules) {
            const auto faults = RoleFaults(p, rule);
            EXPECT_TRUE(faults.empty())
                << RuleName(rule) << " " << int{p.Na} << " x " << int{p.Nb} << ": " << faults.size()
                << " faults, the first " << (faults.empty() ? "" : faults[0]);
        }
    }
}

// A file's name goes into the title, the heading and a CSS string of the
// print header: none of them may end early or take the name for markup,
// and a byte that is not UTF-8 or a control character stands as U+FFFD.
TEST(SolutionPage, TheNameIsTextInTheTitleTheHeadingAndThePrintHeader) {
    const std::string name = "a\"b'</style><script>x</script>&\\c\n\x01\xff.txt";
    const std::string page = WrittenSolution(Readme, SolutionFormat::Html, {}, name).text;
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("</style><"), std::string::npos);
    EXPECT_EQ(page.find('\x01'), std::string::npos);
    EXPECT_EQ(page.find('\xff'), std::string::npos);
    const std::string html = "a&quot;b'&lt;/style&gt;&lt;script&gt;x&lt;/script&gt;&amp;\\c\n"
                             "\xef\xbf\xbd\xef\xbf\xbd.txt";
    EXPECT_NE(page.find("<title>" + html + "</title>"), std::string::npos);
    EXPECT_NE(page.find("<h1>" + html + "</h1>"), std::string::npos);
    EXPECT_NE(page.find("content: \"a\\22 b'\\3c /style\\3e \\3c script\\3e x\\3c /script\\3e "
                        "\\26 \\5c c\\0a \\fffd \xef\xbf\xbd.txt\";"),
              std::string::npos);
    // The style has one end: its own.
    EXPECT_EQ(Between(page, "<style>", "</style>").size(), 1U);
}

} // namespace
