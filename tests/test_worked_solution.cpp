#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "balance.h"
#include "output_buffer.h"
#include "press_any_key.h"
#include "support/first_plan_rules.h"
#include "support/problem_fixture.h"
#include "support/solution_text.h"
#include "worked_solution_view.h"

namespace {

const Problem Readme = MakeProblem({50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}});

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The README's problem, read by eye once (the page in a browser): written
// again only when what the worked solution shows is meant to change. The
// page is named as the problem's file names it.
TEST(WorkedSolution, TheReadmeProblemIsItsGolden) {
    const struct {
        SolutionFormat format;
        const char* golden;
    } cases[] = {
        {SolutionFormat::Text, "worked-3x3.txt"},
        {SolutionFormat::Markdown, "worked-3x3.md"},
        {SolutionFormat::Html, "worked-3x3.html"},
    };
    for (const auto& c : cases) {
        const SolutionOutput out = WrittenSolution(Readme, c.format, {}, "three-by-three.txt");
        EXPECT_EQ(out.status, 0) << c.golden;
        EXPECT_EQ(out.text, FileText(std::string(TRANSPORT_TESTS_DIR "/golden/") + c.golden))
            << c.golden;
    }
}

// The first plan built step by step under every rule, on the README's
// problem: each cell as it gets its amount, and Vogel's penalties before
// each cell they choose.
TEST(WorkedSolution, TheFirstPlanIsBuiltStepByStepUnderEveryRule) {
    const struct {
        FirstPlanRule rule;
        const char* construction;
    } cases[] = {
        {FirstPlanRule::RowMinimum, "Bastapki zhospar: zhol minimumi adisi\n"
                                    "X[1,2] = min(50, 40) = 40\n"
                                    "X[1,1] = min(10, 20) = 10\n"
                                    "X[2,1] = min(20, 10) = 10\n"
                                    "X[2,3] = min(10, 20) = 10\n"
                                    "X[3,3] = min(10, 10) = 10\n"},
        {FirstPlanRule::NorthWest, "Bastapki zhospar: soltustik-batis burish adisi\n"
                                   "X[1,1] = min(50, 20) = 20\n"
                                   "X[1,2] = min(30, 40) = 30\n"
                                   "X[2,2] = min(20, 10) = 10\n"
                                   "X[2,3] = min(10, 20) = 10\n"
                                   "X[3,3] = min(10, 10) = 10\n"},
        {FirstPlanRule::LeastCost, "Bastapki zhospar: en kishi kun adisi\n"
                                   "X[1,1] = min(50, 20) = 20\n"
                                   "X[1,2] = min(30, 40) = 30\n"
                                   "X[3,2] = min(10, 10) = 10\n"
                                   "X[2,3] = min(20, 20) = 20\n"},
        {FirstPlanRule::Vogel, "Bastapki zhospar: Fogel adisi\n"
                               "P(A1) = 0, P(A2) = 3, P(A3) = 6, P(B1) = 4, P(B2) = 1, P(B3) = 2\n"
                               "X[3,2] = min(10, 40) = 10\n"
                               "P(A1) = 0, P(A2) = 3, P(B1) = 4, P(B2) = 7, P(B3) = 2\n"
                               "X[1,2] = min(50, 30) = 30\n"
                               "P(A1) = 5, P(A2) = 3, P(B1) = 4, P(B3) = 2\n"
                               "X[1,1] = min(20, 20) = 20\n"
                               "X[2,3] = min(20, 20) = 20\n"},
    };
    const std::string sums = "SumA = 50 + 20 + 10 = 80\nSumB = 20 + 40 + 20 = 80\n";
    for (const auto& c : cases) {
        MethodOptions options;
        options.firstPlan = c.rule;
        const std::string text = WrittenSolution(Readme, SolutionFormat::Text, options).text;
        EXPECT_EQ(text.substr(0, text.find("\n\n") + 1), sums + c.construction) << RuleName(c.rule);
    }
}

// An empty cell of estimate 0 at the end: another optimal plan when its
// cycle moves something, only another basis when it moves 0.
TEST(WorkedSolution, EstimatesOfZeroAtTheEndNameTheThetaOfTheirCycle) {
    const Problem ones = MakeProblem({10, 10, 10}, {10, 10, 10}, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    const std::string text = WrittenSolution(ones, SolutionFormat::Text).text;
    const std::string end = text.substr(text.find("Sheshim tiimdi"));
    EXPECT_EQ(end, "Sheshim tiimdi\n"
                   "X[1,1] = 10, X[2,2] = 10, X[3,3] = 10\n"
                   "F1 = 30\n"
                   "min d = 0 >= 0\n"
                   "A*alfa + B*betta = 10*0 + 10*0 + 10*0 + 10*1 + 10*1 + 10*1 = 30 = F1\n"
                   "(1,2): d = 0\n"
                   "(1,2)+ (2,2)- (2,1)+ (1,1)-\n"
                   "Theta = min(X[2,2], X[1,1]) = min(10, 10) = 10 > 0\n"
                   "(1,3): d = 0\n"
                   "(1,3)+ (3,3)- (3,1)+ (1,1)-\n"
                   "Theta = min(X[3,3], X[1,1]) = min(10, 10) = 10 > 0\n"
                   "(2,3): d = 0\n"
                   "(2,3)+ (3,3)- (3,1)+ (2,1)-\n"
                   "Theta = min(X[3,3], X[2,1]) = min(10, 0) = 0\n"
                   "(3,2): d = 0\n"
                   "(3,2)+ (2,2)- (2,1)+ (3,1)-\n"
                   "Theta = min(X[2,2], X[3,1]) = min(10, 0) = 0\n"
                   "Baska tiimdi zhospar bar\n"
                   "X[1,2] = 10, X[2,3] = 10, X[3,1] = 10\n"
                   "F = 1*10 + 1*10 + 1*10 = 30 = F1\n");
}

// The words a student reads, on the problems that call for each: a tie of
// leaving cells, a degenerate plan and step, another optimal plan in sight
// or only behind a degenerate step, and the fictitious party of an open
// problem either way. Each line whole, in this order, in text and Markdown.
TEST(WorkedSolution, TheWordsOfTheNamedCases) {
    const struct {
        const char* name;
        Problem problem;
        std::vector<std::string> lines;
    } cases[] = {
        {"the README's problem",
         Readme,
         {"Bastapki zhospar: zhol minimumi adisi",
          "Theta = min(X[1,2], X[2,1], X[3,3]) = min(40, 10, 10) = 10",
          "X[2,1], X[3,3] = 10: X[2,1] shigadi, X[3,3] = 0 kaladi",
          "Theta = min(X[3,3], X[1,2]) = min(0, 30) = 0", "X[3,3] shigadi",
          "Theta = 0: azgindalgan kadam", "Tiimdi zhospar zhalgiz"}},
        {"another optimal plan",
         MakeProblem({10, 10}, {10, 10}, {{1, 1}, {1, 1}}),
         {"k = 2 < n+m-1 = 3: azgindalgan zhospar", "X[2,1] := 0", "(1,2): d = 0",
          "Theta = min(X[2,2], X[1,1]) = min(10, 10) = 10 > 0", "Baska tiimdi zhospar bar",
          "X[1,2] = 10, X[2,1] = 10", "F = 1*10 + 1*10 = 20 = F1"}},
        {"another optimal plan behind a degenerate step",
         MakeProblem({20, 20, 20}, {20, 20, 20}, {{6, 3, 5}, {4, 5, 3}, {4, 5, 3}}),
         {"Theta = min(X[3,1], X[2,2]) = min(20, 0) = 0",
          "Theta = min(X[2,3], X[3,2]) = min(20, 0) = 0",
          // No cell's own cycle moves anything: the steps that lead to the
          // other plan, the first of Theta 0, then the plan they reach.
          "(2,1): 4 - 2 - 2 = 0", "(2,1)+ (3,1)- (3,2)+ (2,2)-",
          "Theta = min(X[3,1], X[2,2]) = min(20, 0) = 0", "X[2,2] shigadi",
          "Theta = 0: azgindalgan kadam", "(3,3): 3 - 2 - 1 = 0", "(3,3)+ (2,3)- (2,1)+ (3,1)-",
          "Theta = min(X[2,3], X[3,1]) = min(20, 20) = 20",
          "X[2,3], X[3,1] = 20: X[2,3] shigadi, X[3,1] = 0 kaladi", "Baska tiimdi zhospar bar",
          "X[1,2] = 20, X[2,1] = 20, X[3,3] = 20", "F = 3*20 + 4*20 + 3*20 = 200 = F1"}},
        {"a degenerate first plan",
         MakeProblem({10, 20, 30}, {10, 20, 30}, {{1, 9, 9}, {9, 1, 9}, {9, 9, 1}}),
         {"k = 3 < n+m-1 = 5: azgindalgan zhospar", "X[2,1] := 0", "X[3,1] := 0",
          "X[1,1] = 10, X[2,2] = 20, X[3,3] = 30", "Tiimdi zhospar zhalgiz"}},
        {"more supply: a fictitious consumer",
         MakeProblem({10, 25}, {15, 15}, {{4, 6}, {3, 9}}),
         {"Zhalgan tutunshi B[3] = SumA - SumB = 35 - 30 = 5",
          "Bastapki zhospar: zhol minimumi adisi", "X[1,3] = min(10, 5) = 5",
          "X[1,2] = 10, X[2,1] = 15, X[2,2] = 5", "A2: 5 artik", "F3 = 150",
          "Tiimdi zhospar zhalgiz"}},
        {"more demand: a fictitious supplier",
         MakeProblem({50, 40}, {20, 30, 60}, {{6, 7, 8}, {4, 2, 8}}),
         {"Zhalgan tasimaldaushi A[3] = SumB - SumA = 110 - 90 = 20",
          "Bastapki zhospar: zhol minimumi adisi", "k = 4 < n+m-1 = 5: azgindalgan zhospar",
          "X[1,1] = 10, X[1,3] = 40, X[2,1] = 10, X[2,2] = 30", "B3: 20 zhetpeidi",
          "Tiimdi zhospar zhalgiz"}},
        {"a blocked route the optimum still needs",
         MakeProblem({10, 10}, {15, 5}, {{BlockedCost, 1}, {2, BlockedCost}}),
         {"Potencialdar: bazistik torkozderde alfa[i] + betta[j] = C[i,j], alfa[1] = 0",
          "Bagalaular: bos torkozderde (i,j): C[i,j] - alfa[i] - betta[j]",
          "(2,2): M - (-M+2) - 1 = 2M-3", "Barlik bagalaular >= 0: zhabik bagitsiz zhospar zhok",
          "X[1,1] = 5, C[1,1] = M"}},
        {"nothing shipped on a real route",
         MakeProblem({0, 0}, {0, 5}, {{1, 2}, {3, 4}}),
         {"X[1,1] = 0, X[2,1] = 0", "B2: 5 zhetpeidi", "F1 = 0", "Tiimdi zhospar zhalgiz"}},
    };
    for (const auto& c : cases) {
        for (const SolutionFormat format : {SolutionFormat::Text, SolutionFormat::Markdown}) {
            const bool md = format == SolutionFormat::Markdown;
            const std::string text = "\n" + WrittenSolution(c.problem, format).text;
            std::size_t at = 0;
            for (const std::string& line : c.lines) {
                const std::string written = md ? "\n- `" + line + "`\n" : "\n" + line + "\n";
                const std::size_t found = text.find(written, at);
                EXPECT_NE(found, std::string::npos)
                    << c.name << (md ? " (Markdown)" : "") << ": no '" << line
                    << "' after what came before it in\n"
                    << text;
                at = found == std::string::npos ? at : found + 1;
            }
        }
    }
}

// An estimate of -10000 or below: as text the table is the screen's, the
// estimate without parentheses within its cell and the X right after it;
// Markdown and HTML have room for the parentheses and keep them.
TEST(WorkedSolution, AFiveDigitEstimateIsWrittenAsEachFormatHasRoomForIt) {
    const Problem wide = MakeProblem({70, 80, 30}, {50, 20, 110},
                                     {{2, 5000, 7000}, {8000, 5, 7000}, {6000, 9, 9000}});
    const struct {
        SolutionFormat format;
        std::vector<std::string> written;
    } cases[] = {
        {SolutionFormat::Text,
         {"│    80 │     0 │-12993 │    80 │    │", "│    30 │(-4000)│-14989X│    30 │    │"}},
        {SolutionFormat::Markdown, {"| 80 | 0 | (-12993) | 80 |  |", "| (-4000) | (-14989) X |"}},
        {SolutionFormat::Html,
         {"<span class=\"estimate\">(-12993)</span>", "<span class=\"estimate\">(-14989)</span>"}},
    };
    for (const auto& c : cases) {
        const std::string text = WrittenSolution(wide, c.format).text;
        for (const std::string& written : c.written) {
            EXPECT_NE(text.find(written), std::string::npos) << written << " not in\n" << text;
        }
        EXPECT_EQ(text.find("(-12993)│"), std::string::npos);
    }
}

// Under the largest profit the lines that open the steps take their own
// forms: the largest estimate above 0 enters, and the plan is optimal when
// none is above 0. Each once, in order, in every format.
TEST(WorkedSolution, TheOpeningLinesOfTheLargestProfit) {
    Problem profits = Readme;
    profits.Maximise = true;
    MethodOptions options;
    options.firstPlan = FirstPlanRule::RowMaximum;
    const std::vector<std::string> lines = {
        "Potencialdar: bazistik torkozderde alfa[i] + betta[j] = C[i,j], alfa[1] = 0",
        "Bagalaular: bos torkozderde (i,j): C[i,j] - alfa[i] - betta[j]",
        "max d = 3 > 0: (1,1) torkozi zhosparga kiredi",
        "X = (1,1): max d = 3",
        "Cikl (1,1) torkozinen bastalip, tek bazistik torkozderde buriladi",
        "(+) torkozderge Theta kosiladi, (-) torkozderden Theta alinadi",
        "Theta = min(X[2,1], X[1,2]) = min(10, 30) = 10",
        "F2 = F1 + Theta * bagalau = 360 + 10 * 3 = 390",
        "Barlik bagalaular <= 0: zhospar tiimdi"};
    // The page's text with its markup's characters escaped.
    const auto escaped = [](const std::string& line) {
        std::string html;
        for (const char c : line) {
            html += c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
        }
        return html;
    };
    for (const SolutionFormat format :
         {SolutionFormat::Text, SolutionFormat::Markdown, SolutionFormat::Html}) {
        const std::string text = WrittenSolution(profits, format, options).text;
        std::size_t at = 0;
        for (const std::string& line : lines) {
            const std::string written = format == SolutionFormat::Markdown ? "- `" + line + "`\n"
                                        : format == SolutionFormat::Html
                                            ? "<p>" + escaped(line) + "</p>\n"
                                            : line + "\n";
            const std::size_t found = text.find(written, at);
            EXPECT_NE(found, std::string::npos) << line << " after what came before it";
            EXPECT_EQ(text.find(written, found + 1), std::string::npos) << line << " twice";
            at = found == std::string::npos ? at : found + 1;
        }
    }
}

// The guard's entering line under the largest profit: the first estimate
// above 0, told to the view directly.
TEST(WorkedSolution, TheGuardsOpeningLineOfTheLargestProfit) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    Problem p = Readme;
    p.Maximise = true;
    SumSupplyAndDemand(p);
    {
        OutputBuffer out(fileno(file));
        WorkedSolution view(p, SolutionFormat::Text, out);
        view.BalanceChecked(p, FictitiousParty::None);
        p.X = {};
        p.X[1][1] = 40;
        p.X[2][2] = 60;
        p.F = 40;
        view.TableStarts(p);
        view.ObjectiveFound(p);
        view.TableDone(p);
        view.EnteringChosen(p, {2, 1, 2, PivotRule::LowestCell});
        Cycle cycle;
        cycle.count = 4;
        cycle.cells[0] = {2, 1};
        cycle.cells[1] = {1, 1};
        cycle.cells[2] = {1, 2};
        cycle.cells[3] = {2, 2};
        view.CycleFound(p, cycle);
        view.LeavingChosen(p, {1, 1, 40});
        view.Paused(Pause::Shift, ScreenModel{});
        ASSERT_TRUE(out.Flush());
    }
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) {
        text += static_cast<char>(c);
    }
    std::fclose(file);
    EXPECT_NE(text.find("\nBirinshi on bagalau (2,1): 2: (2,1) torkozi zhosparga kiredi\n"
                        "X = (2,1): birinshi d > 0 = 2\n"),
              std::string::npos)
        << text;
}

// The steps no run of today's rules shows: Vogel's penalties, and the
// entering cell under the guard against plans that come back. Told to the
// view directly, in both formats.
TEST(WorkedSolution, PenaltiesAndTheGuardsRuleAreWrittenInTheNotation) {
    for (const SolutionFormat format : {SolutionFormat::Text, SolutionFormat::Markdown}) {
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        Problem p = Readme;
        SumSupplyAndDemand(p);
        {
            OutputBuffer out(fileno(file));
            WorkedSolution view(p, format, out);
            view.BalanceChecked(p, FictitiousParty::None);
            Penalties penalties;
            penalties.row = {0, 0, 3, Penalties::Closed};
            penalties.col = {0, 4, Penalties::Closed, 1};
            view.PenaltiesFound(p, penalties);
            view.Allocated(p, {2, 1, 20});
            p.X = {};
            p.X[1][1] = 40;
            p.X[2][2] = 60;
            p.F = 40;
            view.TableStarts(p);
            view.ObjectiveFound(p);
            view.TableDone(p);
            view.EnteringChosen(p, {2, 1, -2, PivotRule::LowestCell});
            Cycle cycle;
            cycle.count = 4;
            cycle.cells[0] = {2, 1};
            cycle.cells[1] = {1, 1};
            cycle.cells[2] = {1, 2};
            cycle.cells[3] = {2, 2};
            view.CycleFound(p, cycle);
            view.LeavingChosen(p, {1, 1, 40});
            view.Paused(Pause::Shift, ScreenModel{});
            ASSERT_TRUE(out.Flush());
        }
        std::rewind(file);
        std::string text;
        for (int c; (c = std::fgetc(file)) != EOF;) {
            text += static_cast<char>(c);
        }
        std::fclose(file);
        const bool md = format == SolutionFormat::Markdown;
        for (const std::string line :
             {"P(A1) = 0, P(A2) = 3, P(B1) = 4, P(B3) = 1", "X[2,1] = min(20, 20) = 20",
              "Birinshi teris bagalau (2,1): -2: (2,1) torkozi zhosparga kiredi",
              "X = (2,1): birinshi d < 0 = -2", "Theta = min(X[1,1], X[2,2]) = min(40, 60) = 40",
              "X[1,1] shigadi", "F2 = F1 + Theta * bagalau = 40 + 40 * (-2) = -40"}) {
            const std::string written = md ? "\n- `" + line + "`\n" : "\n" + line + "\n";
            EXPECT_NE(text.find(written), std::string::npos) << line << " in\n" << text;
        }
    }
}

// The Markdown read by a real parser: every table a table with a header
// row, one row per line of the screen's table that holds text, and Nb + 2
// columns.
TEST(WorkedSolution, EveryMarkdownTableIsATableOfTheRightShape) {
    const struct {
        const char* name;
        Problem problem;
        int rows; // balanced
        int cols;
    } cases[] = {
        {"three by three", Readme, 3, 3},
        {"open, a fictitious supplier",
         MakeProblem(
             {10, 20, 30, 40, 50}, {35, 35, 35, 35, 35},
             {{3, 5, 7, 2, 9}, {4, 4, 4, 4, 4}, {1, 2, 3, 4, 5}, {9, 8, 7, 6, 5}, {2, 6, 3, 1, 8}}),
         6, 5},
        {"open, a fictitious consumer", MakeProblem({10, 25}, {15, 15}, {{4, 6}, {3, 9}}), 2, 3},
        {"an estimate over the bar, an alfa over the border",
         MakeProblem({50, 40}, {20, 30, 40}, {{6, 7000, 8000}, {4000, 2, 8}}), 2, 3},
    };
    for (const auto& c : cases) {
        const SolutionOutput out = WrittenSolution(c.problem, SolutionFormat::Markdown);
        char path[] = "/tmp/transport-solution-XXXXXX";
        const int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, out.text.data(), out.text.size()),
                  static_cast<ssize_t>(out.text.size()));
        close(fd);
        std::string html;
        if (std::FILE* parser =
                popen((std::string(TRANSPORT_CMARK_GFM) + " -e table " + path).c_str(), "r")) {
            for (int ch; (ch = std::fgetc(parser)) != EOF;) {
                html += static_cast<char>(ch);
            }
            EXPECT_EQ(pclose(parser), 0) << c.name;
        }
        unlink(path);

        int titles = 0;
        for (std::size_t at = 0; (at = out.text.find("\n## Tablica N", at)) != std::string::npos;
             ++at) {
            ++titles;
        }
        int tables = 0;
        for (std::size_t at = 0; (at = html.find("<table>", at)) != std::string::npos; ++at) {
            const std::string table = html.substr(at, html.find("</table>", at) - at);
            ++tables;
            int rows = 0;
            for (std::size_t row = 0; (row = table.find("<tr>", row)) != std::string::npos; ++row) {
                const std::string cells = table.substr(row, table.find("</tr>", row) - row);
                int count = 0;
                for (const char* tag : {"<th", "<td"}) {
                    for (std::size_t cell = 0; (cell = cells.find(tag, cell)) != std::string::npos;
                         ++cell) {
                        ++count;
                    }
                }
                EXPECT_EQ(count, c.cols + 2) << c.name << ", table " << tables << ", row " << rows;
                ++rows;
            }
            EXPECT_EQ(rows, 2 * c.rows + 3) << c.name << ", table " << tables;
            EXPECT_NE(table.find("<th>\\Bj</th>"), std::string::npos) << c.name;
        }
        EXPECT_GT(tables, 0) << c.name;
        EXPECT_EQ(tables, titles) << c.name;
    }
}

// The screen's run with a key wait after every estimate, after Theta and
// before each further table, as a slower lesson might have: the worked
// solution takes its tables at the named pauses, so it stays the same.
class ScreenViewWithMoreWaits : public ScreenView {
  public:
    using ScreenView::ScreenView;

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
    void BasicZeroAdded(const Problem& p, int row, int col) {
        ScreenView::BasicZeroAdded(p, row, col);
    }
    void ObjectiveFound(const Problem& p) { ScreenView::ObjectiveFound(p); }
    void PotentialFound(const Problem& p, const PotentialStep& step) {
        ScreenView::PotentialFound(p, step);
    }
    bool TableDone(const Problem& p) { return ScreenView::TableDone(p); }
    void OptimalFound(const Problem& p) { ScreenView::OptimalFound(p); }
    void EnteringChosen(const Problem& p, const Entering& entering) {
        ScreenView::EnteringChosen(p, entering);
    }
    void CycleFound(const Problem& p, const Cycle& cycle) { ScreenView::CycleFound(p, cycle); }
    void Shifted(const Problem& p) { ScreenView::Shifted(p); }
    CellPlace ChooseCell(const Problem& p, const EqualCells& cells) {
        return ScreenView::ChooseCell(p, cells);
    }

    void TableStarts(const Problem& p) {
        PressAnyKey(con_);
        ScreenView::TableStarts(p);
    }
    void EstimateFound(const Problem& p, int row, int col, std::int32_t estimate) {
        ScreenView::EstimateFound(p, row, col, estimate);
        PressAnyKey(con_);
    }
    void LeavingChosen(const Problem& p, const Leaving& leaving) {
        ScreenView::LeavingChosen(p, leaving);
        PressAnyKey(con_);
    }
};

TEST(WorkedSolution, TheTablesComeFromTheNamedPausesNotFromTheKeyWaits) {
    const Problem problems[] = {
        Readme,
        MakeProblem(
            {10, 20, 30, 40, 50}, {35, 35, 35, 35, 35},
            {{3, 5, 7, 2, 9}, {4, 4, 4, 4, 4}, {1, 2, 3, 4, 5}, {9, 8, 7, 6, 5}, {2, 6, 3, 1, 8}}),
        MakeProblem({50, 40}, {20, 30, 40}, {{6, 7000, 8000}, {4000, 2, 8}}),
    };
    for (const Problem& p : problems) {
        for (const SolutionFormat format : {SolutionFormat::Text, SolutionFormat::Markdown}) {
            const SolutionOutput usual = WrittenSolution(p, format);
            const SolutionOutput slower = WrittenSolutionWith<ScreenViewWithMoreWaits>(p, format);
            EXPECT_EQ(slower.status, 0);
            EXPECT_EQ(slower.text, usual.text);
        }
    }
}

// Nothing to ship: the optimal plan is its basic zeros, in text and in
// Markdown alike.
TEST(WorkedSolution, AnAllZeroProblemWritesItsPlanOfBasicZeros) {
    const Problem zero = MakeProblem({0, 0}, {0, 0}, {{1, 2}, {3, 4}});
    const SolutionOutput text = WrittenSolution(zero, SolutionFormat::Text);
    EXPECT_NE(text.text.find("\nSheshim tiimdi\nX[1,1] = 0, X[1,2] = 0, X[2,1] = 0\nF1 = 0\n"),
              std::string::npos)
        << text.text;
    const SolutionOutput markdown = WrittenSolution(zero, SolutionFormat::Markdown);
    EXPECT_NE(markdown.text.find("\n- `X[1,1] = 0, X[1,2] = 0, X[2,1] = 0`\n- `F1 = 0`\n"),
              std::string::npos)
        << markdown.text;
    EXPECT_EQ(markdown.text.find("``"), std::string::npos) << markdown.text;
}

// A full device or a pipe nobody reads: the errno of the write, never 0.
TEST(WorkedSolution, AFailedWriteIsAFailure) {
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EXPECT_EQ(WriteWorkedSolution(Readme, SolutionFormat::Text, full), ENOSPC);
    close(full);

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(WriteWorkedSolution(Readme, SolutionFormat::Markdown, ends[1]), EPIPE);
    std::signal(SIGPIPE, previous);
    close(ends[1]);
}

} // namespace
