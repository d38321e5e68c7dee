// Sets of variants as the program writes them, read back as a user's tools
// would: every problem file through the problem reader, its run by a view
// of the method's loop of the test's own, its optimum and whether another
// plan is as cheap by GLPK, the sheet and the key through a Markdown
// parser, and no two problems the same in any order of rows and columns.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "big_m.h"
#include "method_loop.h"
#include "problem_file.h"
#include "same_problem.h"
#include "support/first_plan_rules.h"
#include "support/glpk_reference.h"
#include "support/solution_text.h"
#include "support/temp_folder.h"
#include "support/texts.h"
#include "variant_random.h"
#include "variants_command.h"

namespace {

// ---------------------------------------------------------------------------
// The generator

TEST(VariantRandom, TheSequenceIsFixedToTheBit) {
    // SplitMix64 as published: these values stand wherever the program is
    // built, so a seed gives the same set everywhere.
    VariantRandom known(1234567);
    EXPECT_EQ(known.Next(), 6457827717110365317ULL);
    EXPECT_EQ(known.Next(), 3203168211198807973ULL);
    EXPECT_EQ(known.Next(), 9817491932198370423ULL);
    VariantRandom one(1);
    EXPECT_EQ(one.Between(1, 9), 1 + static_cast<std::int64_t>(VariantRandom(1).Next() % 9));
}

TEST(VariantRandom, AValueInARangeIsInItAndEveryOneComes) {
    VariantRandom random(7);
    std::map<std::int64_t, int> seen;
    for (int k = 0; k < 9000; ++k) {
        const std::int64_t v = random.Between(-3, 5);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 5);
        ++seen[v];
    }
    ASSERT_EQ(seen.size(), 9u);
    for (const auto& [value, count] : seen) {
        EXPECT_GT(count, 850) << value; // 1000 expected
        EXPECT_LT(count, 1150) << value;
    }
    // A range of just over half of all draws: nearly every other draw falls
    // in the tail and is drawn again, and the values stay within it.
    const std::int64_t half = std::int64_t{1} << 62;
    for (int k = 0; k < 1000; ++k) {
        const std::int64_t v = random.Between(-half, half);
        ASSERT_GE(v, -half);
        ASSERT_LE(v, half);
    }
    EXPECT_EQ(random.Between(4, 4), 4);
}

// ---------------------------------------------------------------------------
// The same problem in another order

Problem Entered(const std::vector<int>& a, const std::vector<int>& b,
                const std::vector<std::vector<int>>& c) {
    Problem p;
    p.Na = static_cast<std::uint8_t>(a.size());
    p.Nb = static_cast<std::uint8_t>(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        p.A[i + 1] = a[i];
        for (std::size_t j = 0; j < b.size(); ++j) {
            p.C[i + 1][j + 1] = c[i][j];
        }
    }
    for (std::size_t j = 0; j < b.size(); ++j) {
        p.B[j + 1] = b[j];
    }
    return p;
}

TEST(SameUpToOrder, RowsAndColumnsInAnyOrderAreTheSameProblem) {
    const Problem p = Entered({10, 20, 30}, {15, 15, 30}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    // Rows 3, 1, 2 and columns 2, 3, 1.
    const Problem moved = Entered({30, 10, 20}, {15, 30, 15}, {{8, 9, 7}, {2, 3, 1}, {5, 6, 4}});
    EXPECT_TRUE(SameUpToOrder(p, p));
    EXPECT_TRUE(SameUpToOrder(p, moved));
    EXPECT_TRUE(SameUpToOrder(moved, p));
    struct Case {
        const char* name;
        Problem other;
    };
    const Case cases[] = {
        {"one cost", Entered({30, 10, 20}, {15, 30, 15}, {{8, 9, 7}, {2, 3, 1}, {5, 6, 5}})},
        // The same numbers everywhere, but a cost moved to another row.
        {"a cost in another row",
         Entered({30, 10, 20}, {15, 30, 15}, {{8, 9, 1}, {2, 3, 7}, {5, 6, 4}})},
        // The rows in their order, but each with the other's supply.
        {"supplies swapped",
         Entered({10, 30, 20}, {15, 30, 15}, {{8, 9, 7}, {2, 3, 1}, {5, 6, 4}})},
        {"another size", Entered({30, 30}, {15, 30, 15}, {{8, 9, 7}, {2, 3, 1}})},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(SameUpToOrder(p, c.other)) << c.name;
    }
}

// ---------------------------------------------------------------------------
// A set as it is written

std::string ReadAll(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
            text.append(chunk, n);
        }
        std::fclose(file);
    }
    return text;
}

std::string VariantFile(int number, int count) {
    std::string digits = std::to_string(number);
    const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
    return "nuska-" + std::string(width - digits.size(), '0') + digits + ".txt";
}

// Every file of a set in the folder, by name.
std::map<std::string, std::string> FilesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = ReadAll(entry.path().string());
    }
    return files;
}

// The part of a document under "## Nuska k".
std::string Section(const std::string& text, int k) {
    const std::string heading = "\n## Nuska " + std::to_string(k) + "\n";
    const std::size_t start = text.find(heading);
    if (start == std::string::npos) {
        return "";
    }
    const std::size_t end = text.find("\n## ", start + 1);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// What the test sees of a run: a view of the method's loop of its own.
struct RunSeen {
    static constexpr bool TellsSteps = true;

    FictitiousParty party = FictitiousParty::None;
    std::uint32_t tables = 0;
    std::int64_t firstF = 0;
    bool basicZero = false;
    bool optimal = false;
    bool blockedAtWork = false;
    std::vector<std::int32_t> estimates; // of the last table
    Problem last;

    void BalanceChecked(const Problem&, FictitiousParty p) { party = p; }
    // What is seen of the first plan is its table.
    void FictitiousPartyAdded(Problem&, FictitiousParty) {}
    void PenaltiesFound(const Problem&, const Penalties&) {}
    void Allocated(const Problem&, const Allocation&) {}
    // An amount of the first plan on a blocked route.
    void FirstPlanBuilt(const Problem& p) {
        for (int i = 1; i <= p.Na; ++i) {
            for (int j = 1; j <= p.Nb; ++j) {
                blockedAtWork = blockedAtWork || (IsBlocked(p.C[i][j]) && p.X[i][j] > 0);
            }
        }
    }
    void TableStarts(const Problem&) {
        ++tables;
        estimates.clear();
    }
    // The plan is looked at once it is complete.
    void BasicZeroAdded(const Problem&, int, int) {}
    void ObjectiveFound(const Problem& p) {
        firstF = tables == 1 ? p.F : firstF;
        for (int i = 1; i <= p.Na; ++i) {
            for (int j = 1; j <= p.Nb; ++j) {
                basicZero = basicZero || p.X[i][j] == 0;
            }
        }
    }
    void PotentialFound(const Problem&, const PotentialStep&) {}
    // A potential that holds M: a blocked route in the table's basis.
    bool TableDone(const Problem& p) {
        for (int k = 1; k <= MaxN; ++k) {
            blockedAtWork =
                blockedAtWork || DecodeM(p.alfa[k]).b != 0 || DecodeM(p.betta[k]).b != 0;
        }
        return true;
    }
    void EstimateFound(const Problem&, int, int, std::int32_t d) { estimates.push_back(d); }
    void OptimalFound(const Problem& p) {
        optimal = true;
        last = p;
    }
    // The steps show in the tables that follow them.
    void EnteringChosen(const Problem&, const Entering&) {}
    void CycleFound(const Problem&, const Cycle&) {}
    void LeavingChosen(const Problem&, const Leaving&) {}
    void Shifted(const Problem&) {}
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) { return cells.own; }
};

// The words of the key's line that starts with "- `" and start.
std::string KeyLine(const std::string& section, const std::string& start) {
    const std::size_t at = section.find("\n- `" + start);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t from = at + 4;
    return section.substr(from, section.find('`', from) - from);
}

// The key's line of each table with a step, from the worked solution of the
// same run: the table's F, the entering cell and its estimate, Theta and
// the cell that leaves, read from its lines up to "Sheshim tiimdi".
std::vector<std::string> StepLinesOfSolution(const Problem& entered, FirstPlanRule rule) {
    MethodOptions options;
    options.firstPlan = rule;
    const std::string text = WrittenSolution(entered, SolutionFormat::Text, options).text;
    std::vector<std::string> lines;
    std::string table;
    std::string objective;
    std::string entering;
    std::string theta;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
        const std::string line = text.substr(from, end - from);
        const std::string last = line.substr(line.rfind(' ') + 1);
        if (line == "Sheshim tiimdi") {
            break;
        }
        if (line.starts_with("Tablica N")) {
            table = line.substr(9, line.find(' ', 9) - 9);
        } else if (line.starts_with("F" + table + " = ")) {
            objective = last;
        } else if (line.starts_with("X = (")) {
            const std::size_t close = line.find(')');
            entering = "X[" + line.substr(5, close - 5) + "] kiredi (" + last + ")";
        } else if (line.starts_with("Theta = min(")) {
            theta = last == "0" ? "Theta = 0: azgindalgan kadam" : "Theta = " + last;
        } else if (line.find(" shigadi") != std::string::npos) {
            lines.push_back("Tablica N" + table + ": F" + table + " = " + objective + "; " +
                            entering + ", " + theta + ", " + line);
        }
    }
    return lines;
}

// The problem as a tuple that no order of its rows and columns changes:
// the least of all its orders.
std::vector<int> Canonical(const Problem& p) {
    std::vector<int> rows(p.Na);
    std::vector<int> cols(p.Nb);
    std::vector<int> least;
    for (int k = 0; k < p.Na; ++k) {
        rows[static_cast<std::size_t>(k)] = k + 1;
    }
    do {
        for (int k = 0; k < p.Nb; ++k) {
            cols[static_cast<std::size_t>(k)] = k + 1;
        }
        do {
            std::vector<int> form;
            for (int i : rows) {
                form.push_back(p.A[i]);
            }
            for (int j : cols) {
                form.push_back(p.B[j]);
            }
            for (int i : rows) {
                for (int j : cols) {
                    form.push_back(p.C[i][j]);
                }
            }
            if (least.empty() || form < least) {
                least = form;
            }
        } while (std::next_permutation(cols.begin(), cols.end()));
    } while (std::next_permutation(rows.begin(), rows.end()));
    least.insert(least.begin(), {p.Na, p.Nb});
    return least;
}

// GLPK is told a blocked route by a cost above any plan of the sets here
// that avoids them (a profit below, for the largest profit): their costs
// and amounts are small.
constexpr int StandInForM = 1000000;

int StandInOf(std::int32_t cost) {
    // -M for a blocked route of the largest profit.
    return cost == BlockedCost ? StandInForM : cost == -BlockedCost ? -StandInForM : cost;
}

Problem WithStandIns(Problem p) {
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            p.C[i][j] = StandInOf(p.C[i][j]);
        }
    }
    return p;
}

// Checks every promise of the set in the folder made with options.
void ExpectSetMeets(const VariantOptions& o, const std::string& folder) {
    const auto files = FilesOf(folder);
    ASSERT_EQ(files.size(), static_cast<std::size_t>(o.count) + 5);
    const std::string& sheet = files.at("nuskalar.md");
    const std::string& key = files.at("zhauaptar.md");
    EXPECT_TRUE(sheet.starts_with("# Tasimaldau esebi\n"));
    std::set<std::vector<int>> forms;
    for (int k = 1; k <= o.count; ++k) {
        SCOPED_TRACE("nuska " + std::to_string(k));
        const std::string path = folder + "/" + VariantFile(k, o.count);
        const std::string& text = files.at(VariantFile(k, o.count));
        EXPECT_TRUE(text.starts_with("# Nuska " + std::to_string(k) + ": transport " +
                                     OptionsText(o) + "\n"));
        const FileRead read = ReadProblemFile(path.c_str());
        ASSERT_TRUE(read.ok) << read.failure;
        const Problem& entered = read.text.problem;
        int blocked = 0;
        EXPECT_EQ(entered.Maximise, o.maximise);
        EXPECT_EQ(text.find("\nmax\n") != std::string::npos, o.maximise);
        EXPECT_EQ(entered.Na, o.na);
        EXPECT_EQ(entered.Nb, o.nb);
        forms.insert(Canonical(entered));
        for (int i = 1; i <= entered.Na; ++i) {
            EXPECT_GE(entered.A[i], o.amounts.low);
            EXPECT_LE(entered.A[i], o.amounts.high);
            EXPECT_EQ(entered.A[i] % o.amountStep, 0);
            for (int j = 1; j <= entered.Nb; ++j) {
                blocked += IsBlocked(entered.C[i][j]) ? 1 : 0;
                if (!IsBlocked(entered.C[i][j])) {
                    EXPECT_GE(entered.C[i][j], o.costs.low);
                    EXPECT_LE(entered.C[i][j], o.costs.high);
                }
            }
        }
        // One to three blocked routes, each the word M in the file.
        if (o.blockedRoutes) {
            EXPECT_GE(blocked, 1);
            EXPECT_LE(blocked, 3);
        } else {
            EXPECT_EQ(blocked, 0);
        }

        // The sheet shows the same problem.
        const std::string onSheet = Section(sheet, k);
        EXPECT_NE(onSheet.find(o.maximise ? "\nTasimaldaudin en paidali zhosparin tap\n"
                                          : "\nTasimaldaudin en arzan zhosparin tap\n"),
                  std::string::npos)
            << onSheet;
        std::string row = "| A1 |";
        for (int j = 1; j <= entered.Nb; ++j) {
            const std::string mText = o.maximise ? "-M" : "M";
            row +=
                " " + (IsBlocked(entered.C[1][j]) ? mText : std::to_string(entered.C[1][j])) + " |";
        }
        EXPECT_NE(onSheet.find(row + " " + std::to_string(entered.A[1]) + " |\n"),
                  std::string::npos)
            << onSheet;

        Problem run = entered;
        RunSeen seen;
        MethodOptions options;
        options.firstPlan = o.firstPlan;
        EXPECT_EQ(RunMethod(run, seen, options), MethodEnd::Optimal);
        EXPECT_GE(seen.tables, static_cast<std::uint32_t>(o.tables.low));
        EXPECT_LE(seen.tables, static_cast<std::uint32_t>(o.tables.high));
        const FictitiousParty party = o.kind == VariantKind::MoreSupply ? FictitiousParty::Consumer
                                      : o.kind == VariantKind::MoreDemand
                                          ? FictitiousParty::Supplier
                                          : FictitiousParty::None;
        EXPECT_EQ(seen.party, party);
        EXPECT_EQ(seen.basicZero, o.kind == VariantKind::Degenerate);
        const bool zeroEstimate =
            std::find(seen.estimates.begin(), seen.estimates.end(), 0) != seen.estimates.end();
        EXPECT_EQ(zeroEstimate, o.kind == VariantKind::Alternative);

        // GLPK's optimum, and whether a plan of that cost uses a route the
        // method's optimal plan leaves empty.
        TypedProblem typed;
        for (int i = 1; i <= entered.Na; ++i) {
            typed.supplies.push_back(entered.A[i]);
            typed.costs.emplace_back();
            for (int j = 1; j <= entered.Nb; ++j) {
                typed.costs.back().push_back(StandInOf(entered.C[i][j]));
            }
        }
        for (int j = 1; j <= entered.Nb; ++j) {
            typed.demands.push_back(entered.B[j]);
        }
        const Reference reference = GlpkOptimum(typed, o.maximise);
        ASSERT_TRUE(reference.solved) << reference.trouble;
        const std::int64_t optimum = reference.optimum;
        // A blocked route by its stand-in, beyond any plan that avoids them.
        EXPECT_LT(optimum < 0 ? -optimum : optimum, StandInForM);
        // Whether the method's run put M to work, and its optimum avoids
        // every blocked route.
        EXPECT_EQ(seen.blockedAtWork, o.blockedRoutes);
        for (int i = 1; i <= seen.last.Na; ++i) {
            for (int j = 1; j <= seen.last.Nb; ++j) {
                EXPECT_FALSE(IsBlocked(seen.last.C[i][j]) && seen.last.X[i][j] > 0);
            }
        }
        Matrix unused{};
        for (int i = 1; i <= seen.last.Na; ++i) {
            for (int j = 1; j <= seen.last.Nb; ++j) {
                unused[i][j] = seen.last.X[i][j] <= 0 ? 1 : 0;
            }
        }
        const std::int64_t other =
            GlpkLargestOn(WithStandIns(seen.last), optimum, unused, o.maximise);
        ASSERT_GE(other, 0);
        EXPECT_EQ(other > 0, o.kind == VariantKind::Alternative) << other;

        // The key's answers.
        const std::string answers = Section(key, k);
        const std::string t = std::to_string(seen.tables);
        if (seen.tables > 1) {
            EXPECT_TRUE(KeyLine(answers, "Tablica N1: ")
                            .starts_with("Tablica N1: F1 = " + WideMValueText(seen.firstF) + "; "))
                << answers;
        }
        // Every table's line, as --solution shows that table and its step.
        const std::vector<std::string> steps = StepLinesOfSolution(entered, o.firstPlan);
        EXPECT_EQ(steps.size() + 1, seen.tables);
        for (const std::string& step : steps) {
            EXPECT_NE(answers.find("\n- `" + step + "`\n"), std::string::npos) << step << " in\n"
                                                                               << answers;
        }
        EXPECT_EQ(KeyLine(answers, "Tablica N" + t + ": "), "Tablica N" + t + ": Sheshim tiimdi")
            << answers;
        EXPECT_EQ(KeyLine(answers, "F" + t + " = "), "F" + t + " = " + std::to_string(optimum))
            << answers;
        // The blocked routes open the key.
        EXPECT_EQ(answers.find("\n- `Zhabik bagittar: C[") != std::string::npos, o.blockedRoutes)
            << answers;
        // The worked solution's words: a degenerate plan or step only in a
        // degenerate variant, the verdict on the optimum, and what the
        // fictitious party's amounts are, adding up to the difference.
        const bool degenerateWords =
            answers.find(": azgindalgan zhospar`") != std::string::npos ||
            answers.find(" = 0 kaladi") != std::string::npos ||
            answers.find("`Theta = 0: azgindalgan kadam`") != std::string::npos;
        EXPECT_EQ(degenerateWords, o.kind == VariantKind::Degenerate) << answers;
        EXPECT_NE(answers.find(o.kind == VariantKind::Alternative
                                   ? "\n- `Baska tiimdi zhospar bar`\n"
                                   : "\n- `Tiimdi zhospar zhalgiz`\n"),
                  std::string::npos)
            << answers;
        std::int64_t supply = 0;
        std::int64_t demand = 0;
        for (int i = 1; i <= entered.Na; ++i) {
            supply += entered.A[i];
        }
        for (int j = 1; j <= entered.Nb; ++j) {
            demand += entered.B[j];
        }
        const std::string word = party == FictitiousParty::Consumer ? " artik`" : " zhetpeidi`";
        std::int64_t fictitious = 0;
        const std::string answer = answers.substr(0, answers.find("Tiimdi zhospar"));
        for (std::size_t at = answer.find(word); at != std::string::npos;
             at = answer.find(word, at + 1)) {
            const std::size_t colon = answer.rfind(": ", at);
            fictitious += std::stoll(answer.substr(colon + 2, at - colon - 2));
        }
        EXPECT_EQ(fictitious, supply > demand ? supply - demand : demand - supply) << answers;
        const std::string added =
            party == FictitiousParty::Consumer
                ? "Zhalgan tutunshi B[" + std::to_string(entered.Nb + 1) +
                      "] = SumA - SumB = " + std::to_string(supply) + " - " + std::to_string(demand)
                : "Zhalgan tasimaldaushi A[" + std::to_string(entered.Na + 1) +
                      "] = SumB - SumA = " + std::to_string(demand) + " - " +
                      std::to_string(supply);
        EXPECT_EQ(answers.find(added) != std::string::npos, party != FictitiousParty::None)
            << answers;
    }
    EXPECT_EQ(forms.size(), static_cast<std::size_t>(o.count));
}

struct WrittenSet {
    int status = -1;
    std::string folder;
};

WrittenSet Write(const VariantOptions& o, const TempFolder& temp, const std::string& name) {
    return {WriteVariantsFolder(o, temp.Path(name).c_str()), temp.Path(name)};
}

TEST(Variants, EverySetMeetsItsOptionsInEveryKindSizeAndRule) {
    TempFolder temp;
    int made = 0;
    for (const VariantKindWord& kind : VariantKindWords) {
        for (int na = 2; na <= 5; ++na) {
            for (int nb = 2; nb <= 5; ++nb) {
                VariantOptions o;
                o.count = 4;
                o.kind = kind.kind;
                o.na = static_cast<std::uint8_t>(na);
                o.nb = static_cast<std::uint8_t>(nb);
                o.seed = static_cast<std::uint64_t>(1000 * na + 100 * nb + made);
                o.firstPlan = AllFirstPlanRules[static_cast<std::size_t>(made) % 4];
                o.firstPlanNamed = made % 2 == 1;
                // A 2 x 2 plan that is not optimal at first leaves only the
                // cell that left, of positive estimate: no alternative after
                // a step.
                if (na == 2 && nb == 2 && kind.kind == VariantKind::Alternative) {
                    o.tables = {1, 1};
                }
                SCOPED_TRACE(OptionsText(o));
                const WrittenSet set = Write(o, temp, "set-" + std::to_string(made++));
                ASSERT_EQ(set.status, 0);
                ExpectSetMeets(o, set.folder);
            }
        }
    }
}

// With blocked routes: every kind, in sizes from 2 x 2 to 5 x 5, under
// each rule in turn.
TEST(Variants, WithBlockedRoutesEverySetMeetsItsOptions) {
    TempFolder temp;
    int made = 0;
    for (const VariantKindWord& kind : VariantKindWords) {
        for (const auto& [na, nb] :
             {std::pair{2, 3}, std::pair{3, 4}, std::pair{4, 4}, std::pair{5, 5}}) {
            VariantOptions o;
            o.count = 3;
            o.kind = kind.kind;
            o.na = static_cast<std::uint8_t>(na);
            o.nb = static_cast<std::uint8_t>(nb);
            o.seed = static_cast<std::uint64_t>(77 + made);
            o.firstPlan = AllFirstPlanRules[static_cast<std::size_t>(made) % 4];
            o.firstPlanNamed = true;
            o.blockedRoutes = true;
            SCOPED_TRACE(OptionsText(o));
            const WrittenSet set = Write(o, temp, "blocked-" + std::to_string(made++));
            ASSERT_EQ(set.status, 0);
            ExpectSetMeets(o, set.folder);
        }
    }
}

// The same for the largest profit: its blocked routes worth -M, each the
// word M in the file.
TEST(Variants, ForTheLargestProfitWithBlockedRoutesEverySetMeetsItsOptions) {
    TempFolder temp;
    int made = 0;
    for (const VariantKindWord& kind : VariantKindWords) {
        for (const auto& [na, nb] :
             {std::pair{2, 3}, std::pair{3, 4}, std::pair{4, 4}, std::pair{5, 5}}) {
            VariantOptions o;
            o.count = 3;
            o.maximise = true;
            o.kind = kind.kind;
            o.na = static_cast<std::uint8_t>(na);
            o.nb = static_cast<std::uint8_t>(nb);
            o.seed = static_cast<std::uint64_t>(91 + made);
            o.firstPlan = AllMaximumRules[static_cast<std::size_t>(made) % 4];
            o.firstPlanNamed = true;
            o.blockedRoutes = true;
            SCOPED_TRACE(OptionsText(o));
            const WrittenSet set = Write(o, temp, "blocked-" + std::to_string(made++));
            ASSERT_EQ(set.status, 0);
            ExpectSetMeets(o, set.folder);
        }
    }
}

// The same for the largest profit, under each of its rules.
TEST(Variants, ForTheLargestProfitEverySetMeetsItsOptionsInEveryKindSizeAndRule) {
    TempFolder temp;
    int made = 0;
    for (const VariantKindWord& kind : VariantKindWords) {
        for (int na = 2; na <= 5; ++na) {
            for (int nb = 2; nb <= 5; ++nb) {
                VariantOptions o;
                o.count = 3;
                o.maximise = true;
                o.kind = kind.kind;
                o.na = static_cast<std::uint8_t>(na);
                o.nb = static_cast<std::uint8_t>(nb);
                o.seed = static_cast<std::uint64_t>(7000 * na + 70 * nb + made);
                o.firstPlan = AllMaximumRules[static_cast<std::size_t>(made) % 4];
                o.firstPlanNamed = made % 2 == 1;
                if (na == 2 && nb == 2 && kind.kind == VariantKind::Alternative) {
                    o.tables = {1, 1};
                }
                SCOPED_TRACE(OptionsText(o));
                const WrittenSet set = Write(o, temp, "set-" + std::to_string(made++));
                ASSERT_EQ(set.status, 0);
                ExpectSetMeets(o, set.folder);
            }
        }
    }
}

TEST(Variants, RangesOfTheirOwnAndLargeSetsMeetTheirOptions) {
    std::vector<VariantOptions> cases(3);
    cases[0].count = 30; // the defaults, as a class takes them
    cases[1].count = 12;
    cases[1].seed = 18446744073709551615ULL;
    cases[1].na = 4;
    cases[1].nb = 5;
    cases[1].kind = VariantKind::MoreDemand;
    cases[1].tables = {3, 6};
    cases[1].firstPlan = FirstPlanRule::Vogel;
    cases[1].firstPlanNamed = true;
    cases[1].costs = {0, 99};
    cases[1].amounts = {1, 500};
    cases[1].amountStep = 1;
    cases[1].amountsNamed = true;
    cases[2].count = 120;
    cases[2].seed = 0;
    cases[2].na = 3;
    cases[2].nb = 3;
    cases[2].kind = VariantKind::Degenerate;
    cases[2].firstPlan = FirstPlanRule::NorthWest;
    TempFolder temp;
    int made = 0;
    for (const VariantOptions& o : cases) {
        SCOPED_TRACE(OptionsText(o));
        const WrittenSet set = Write(o, temp, "set-" + std::to_string(made++));
        ASSERT_EQ(set.status, 0);
        ExpectSetMeets(o, set.folder);
    }
}

TEST(Variants, TheSameOptionsGiveTheSameFilesAndAnotherSeedAnotherSet) {
    TempFolder temp;
    VariantOptions o;
    o.count = 30;
    o.seed = 2024;
    const WrittenSet first = Write(o, temp, "first");
    const WrittenSet again = Write(o, temp, "again");
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(again.status, 0);
    EXPECT_EQ(FilesOf(first.folder), FilesOf(again.folder));
    // Every problem of the other seed's set is new; the comment lines name
    // their seed.
    o.seed = 2025;
    const WrittenSet other = Write(o, temp, "other");
    ASSERT_EQ(other.status, 0);
    std::vector<Problem> earlier;
    for (int k = 1; k <= o.count; ++k) {
        earlier.push_back(
            ReadProblemFile((first.folder + "/" + VariantFile(k, 30)).c_str()).text.problem);
    }
    int same = 0;
    for (int k = 1; k <= o.count; ++k) {
        const Problem p =
            ReadProblemFile((other.folder + "/" + VariantFile(k, 30)).c_str()).text.problem;
        same += std::any_of(earlier.begin(), earlier.end(),
                            [&](const Problem& e) { return Canonical(e) == Canonical(p); })
                    ? 1
                    : 0;
    }
    EXPECT_LT(same, 3);
    // The set of the README: its files as they stand in the golden folder,
    // byte for byte, on every machine and build.
    VariantOptions readme;
    readme.count = 3;
    const WrittenSet golden = Write(readme, temp, "readme");
    ASSERT_EQ(golden.status, 0);
    EXPECT_EQ(FilesOf(golden.folder), FilesOf(TRANSPORT_TESTS_DIR "/golden/variants"));
}

// Each document through a real Markdown parser: the sheet's tables are
// tables, one per variant with a row per supplier and one of demands, and
// the key's lines are code, never emphasis.
TEST(Variants, TheSheetAndTheKeyAreMarkdownAsAParserReadsIt) {
    TempFolder temp;
    VariantOptions o;
    o.count = 10;
    o.kind = VariantKind::MoreSupply;
    o.firstPlanNamed = true;
    const WrittenSet set = Write(o, temp, "set");
    ASSERT_EQ(set.status, 0);
    auto html = [](const std::string& path) {
        std::string out;
        if (std::FILE* parser =
                popen((std::string(TRANSPORT_CMARK_GFM) + " -e table " + path).c_str(), "r")) {
            for (int ch; (ch = std::fgetc(parser)) != EOF;) {
                out += static_cast<char>(ch);
            }
            EXPECT_EQ(pclose(parser), 0);
        }
        return out;
    };
    auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos;
             at += what.size()) {
            ++n;
        }
        return n;
    };
    const std::string sheet = html(set.folder + "/nuskalar.md");
    EXPECT_EQ(count(sheet, "<table>"), o.count);
    EXPECT_EQ(count(sheet, "<tr>"), o.count * (o.na + 2));
    EXPECT_EQ(count(sheet, "<td>"), o.count * (o.na + 1) * (o.nb + 2));
    EXPECT_EQ(count(sheet, "<h2>Nuska "), o.count);
    EXPECT_EQ(count(sheet, "<p>Tasimaldaudin en arzan zhosparin tap</p>"), o.count);
    EXPECT_EQ(count(sheet, "<p>Bastapki zhospar: zhol minimumi adisi</p>"), o.count);

    const std::string text = ReadAll(set.folder + "/zhauaptar.md");
    const std::string key = html(set.folder + "/zhauaptar.md");
    EXPECT_EQ(count(key, "<h1>Zhauaptar</h1>"), 1);
    EXPECT_EQ(count(key, "<h2>Nuska "), o.count);
    EXPECT_EQ(count(key, "<li><code>"), count(text, "\n- `"));
    EXPECT_EQ(count(key, "<em>") + count(key, "<strong>") + count(key, "<table>"), 0);
}

// A write that fails halfway (here every file is cut at 200 bytes, as on a
// full disk) is one line and status 1, and leaves neither the folder nor
// the temporary one.
TEST(Variants, AWriteThatFailsLeavesNoHalfWrittenSet) {
    TempFolder temp;
    VariantOptions o;
    o.count = 5;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    testing::internal::CaptureStderr();
    const int status = WriteVariantsFolder(o, temp.Path("set").c_str());
    const std::string line = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(line, temp.Path("set") + ": cannot write the variants: File too large\n");
    EXPECT_EQ(temp.Names(), std::vector<std::string>{});
}

} // namespace
