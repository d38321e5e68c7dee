// A practice on a real terminal, started as `transport --practice`: every
// key wait shows what the screen model shows, to "Sheshim tiimdi" and the
// score, and the terminal is given back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "practice_flow.h"
#include "runs.h"
#include "support/plain_method.h"
#include "support/practice_mistakes.h"
#include "support/practice_script.h"
#include "support/problem_fixture.h"
#include "support/screen_places.h"
#include "support/temp_folder.h"
#include "support/typed_problem.h"

namespace {

const std::vector<int> Supplies{50, 20, 10};
const std::vector<int> Demands{20, 40, 20};
const std::vector<std::vector<int>> Costs{{1, 1, 6}, {5, 8, 8}, {8, 2, 8}};

ScriptedRun PracticeAfter(std::span<const std::uint8_t> keys, FirstPlanRule firstPlan,
                          bool maximise = false) {
    return RunScripted(
        [firstPlan, maximise](Console& con) {
            Problem p;
            p.Maximise = maximise;
            RunPractice(p, con, nullptr, firstPlan);
        },
        keys);
}

// Whether row 1 of the pane asks a question or says that a key goes on:
// "(any key)" on columns 72 to 80 in brown, the open problem's message,
// "press any key" after a shift, or the end's "(any key)" beside the score.
bool AsksOrSaysItWaits(const PaneScreen& pane) {
    const std::string row = pane.Row(1);
    std::u32string end;
    for (int x = 72; x <= 80; ++x) {
        end += pane.At(x, 1).ch;
    }
    const bool anyKey = end == U"(any key)" && pane.At(72, 1).colour == 6;
    return anyKey || row.find('?') != std::string::npos ||
           row.find("Theta = ") != std::string::npos || row.find("басыныз)") != std::string::npos ||
           row.find("press any key") != std::string::npos ||
           row.ends_with("Sheshim tiimdi      (any key)");
}

// Each key from the first wait after the entry, the screen of every wait
// checked, to the final key and the terminal given back. A cursor key is
// one key of the terminal, its two codes typed together.
void Practise(TmuxSession& session, const std::vector<std::uint8_t>& whole, std::size_t entry,
              FirstPlanRule firstPlan, const std::string& score) {
    for (std::size_t typed = entry; typed < whole.size(); ++typed) {
        const ScreenModel want = PracticeAfter(std::span(whole).first(typed), firstPlan).screen;
        const PaneScreen pane = session.WaitForModel(want);
        ASSERT_EQ(DiffPaneAndModel(pane, want), "") << "after " << typed << " keys";
        EXPECT_TRUE(AsksOrSaysItWaits(pane)) << "after " << typed << " keys:\n" << pane.Text();
        if (typed + 1 == whole.size()) {
            EXPECT_EQ(pane.Row(1).substr(19), score + std::string(20 - score.size(), ' ') +
                                                  "Sheshim tiimdi      (any key)");
        }
        const std::size_t codes = whole[typed] == KeyExtended ? 2 : 1;
        session.TypeCodes(std::span(whole).subspan(typed, codes));
        typed += codes - 1;
    }
    ExpectGivenBack(session, session.WaitForEnd(), 0, PracticeAfter(whole, firstPlan).screen);
}

// An open problem, B[4] = SumA - SumB = 90 - 80 = 10, whose first plan is
// degenerate: X[1,4] = 10, X[1,2] = 40 (X[1,1] of the same cost ranks equal),
// X[2,1] = 20, X[3,3] = 20; with X[1,1] taken second, X[1,4] = 10, X[1,1] =
// 20, X[1,2] = 20, X[2,2] = 20, X[3,3] = 20.
const std::vector<int> OpenSupplies{50, 20, 20};
const std::string OpenFile = "3 3\n50 20 20\n20 40 20\n1 1 6\n5 8 8\n8 2 8\n";

TEST(PracticeOnATerminal, FromAFileWithAWrongTryAtEveryKindOfQuestion) {
    // The second cell of the first plan is X[1,1], as good as X[1,2].
    PracticeScript script(AnswersOf(MakeProblem(OpenSupplies, Demands, Costs),
                                    FirstPlanRule::RowMinimum, ChooseInPlan(1, 1, 1)));
    script.Wrong(1, Step::Fictitious, 0, {Typed("9")})
        .Wrong(1, Step::PlanCell, 0, {Picked(1, 1)})
        .Wrong(1, Step::PlanAmount, 2, {Typed("10")})
        .Wrong(1, Step::PlanCell, 3, {Helped()})
        .Wrong(1, Step::Objective, 0, {Typed("250")})
        .Wrong(1, Step::Potential, 0, {Typed("-1"), Typed("2"), Typed("3")})
        .Wrong(1, Step::Estimate, 1, {Typed("4")})
        .Wrong(1, Step::Entering, 0, {Claimed()})
        .Wrong(1, Step::Corner, 0, {Picked(3, 3)})
        .Wrong(2, Step::Theta, 0, {Typed("999999")})
        .AgainstTheCycle(2);
    const std::vector<std::uint8_t> entry = Keys(ProblemKeys(OpenSupplies, Demands, Costs));
    std::vector<std::uint8_t> whole = entry;
    // The key the open problem's message asks for, then the answers.
    const std::vector<std::uint8_t> answers = Keys("x" + script.Keys());
    whole.insert(whole.end(), answers.begin(), answers.end());
    // Eight answers right after a retry, two not found.
    const std::size_t all = script.Answers();
    const std::string score = "Upai " + std::to_string(all - 10) + "+8/" + std::to_string(all);

    TempFolder folder;
    const std::string file = folder.Write("problem.txt", OpenFile);
    TmuxSession session(TransportWith({"--practice", file}));
    Practise(session, whole, entry.size(), FirstPlanRule::RowMinimum, score);
}

TEST(PracticeOnATerminal, TypedInUnderAnotherRuleOfTheFirstPlan) {
    const FirstPlanRule rule = FirstPlanRule::NorthWest;
    PracticeScript script(AnswersOf(MakeProblem(Supplies, Demands, Costs), rule));
    const std::vector<std::uint8_t> entry = Keys(ProblemKeys(Supplies, Demands, Costs));
    std::vector<std::uint8_t> whole = entry;
    const std::vector<std::uint8_t> answers = Keys(script.Keys());
    whole.insert(whole.end(), answers.begin(), answers.end());
    const std::string all = std::to_string(script.Answers());

    TmuxSession session(TransportWith({"--first-plan=north-west", "--practice"}));
    session.WaitForModel(PracticeAfter({}, rule).screen);
    session.TypeCodes(entry);
    Practise(session, whole, entry.size(), rule, "Upai " + all + "+0/" + all);
}

} // namespace

namespace {

// A small problem of 2 to 4 rows and columns, closed or open.
TypedProblem SmallProblem(Draw& draw) {
    TypedProblem t;
    const int na = draw.Between(2, 4);
    const int nb = draw.Between(2, 4);
    for (int i = 0; i < na; ++i) {
        t.supplies.push_back(draw.Between(1, 40));
    }
    for (int j = 0; j < nb; ++j) {
        t.demands.push_back(draw.Between(1, 40));
    }
    t.costs.assign(static_cast<std::size_t>(na), std::vector<int>(static_cast<std::size_t>(nb)));
    for (auto& row : t.costs) {
        for (int& c : row) {
            c = draw.Between(1, 9);
        }
    }
    SetBalance(t, static_cast<Balance>(draw.Below(3)), 10, draw);
    return t;
}

// One kind of mistake at one kind of question: the question's step, what
// its row 1 starts with, and how the mistake's name ends (empty: a wrong
// answer that is no usual mistake).
struct MistakeCase {
    const char* name;
    Step step;
    std::string question;
    std::string mistake;
    bool laterTable = false;
    bool maximise = false; // a problem of the largest profit, run with --max
};

const MistakeCase MistakeCases[] = {
    {"the fictitious amount's sign", Step::Fictitious, "", "Tanbasi kate"},
    {"alfa's sign", Step::Potential, "alfa[", "Tanbasi kate"},
    {"betta's sign", Step::Potential, "betta[", "Tanbasi kate"},
    {"an estimate's sign", Step::Estimate, "", "Tanbasi kate"},
    {"a later F's sign", Step::Objective, "", "Tanbasi kate", true},
    {"alfa from a cell that is not basic", Step::Potential, "alfa[", "bazistik emes"},
    {"betta from a cell that is not basic", Step::Potential, "betta[", "bazistik emes"},
    {"an estimate with another line's potential", Step::Estimate, "", "kerek"},
    {"F with a product left out", Step::Objective, "", "kobeitindisi zhok"},
    {"F with a product twice", Step::Objective, "", "eki ret kosilgan"},
    {"the F before", Step::Objective, "", "Bul aldingi F", true},
    {"an entering cell of estimate 0 or more", Step::Entering, "", ">= 0"},
    {"an entering cell not the smallest", Step::Entering, "", "> min d"},
    {"T with a negative estimate left", Step::Entering, "", "< 0"},
    {"a cell in an optimal plan", Step::Entering, "", "min d >= 0: T"},
    {"a corner on an empty cell", Step::Corner, "", "bos torkoz"},
    {"a corner off the line of the one before", Step::Corner, "", "kezektesip zhuredi"},
    {"Theta from the (+) cells", Step::Theta, "", "torkozderden alinadi"},
    {"Theta the largest of the (-) cells", Step::Theta, "", "Theta en kishi man"},
    {"a first plan's amount not the smaller of what is left", Step::PlanAmount, "", ")"},
    {"F that is no usual mistake", Step::Objective, "", ""},
    {"a profit's entering cell of estimate 0 or less", Step::Entering, "", "<= 0", false, true},
    {"a profit's entering cell not the largest", Step::Entering, "", "< max d", false, true},
    {"T with a positive estimate left", Step::Entering, "", "> 0", false, true},
    {"a cell in a profit's optimal plan", Step::Entering, "", "max d <= 0: T", false, true},
};

// A seeded problem with such a mistake, the wrong try and what row 1 must
// read after it.
struct FoundCase {
    bool maximise;
    TypedProblem problem;
    QuestionMistakes question;
    NamedTry wrong;
};

bool Matches(const MistakeCase& c, const QuestionMistakes& q, const NamedTry& t) {
    return q.step == c.step && q.question.starts_with(c.question) && t.name.ends_with(c.mistake) &&
           (!c.laterTable || q.table > 1);
}

std::optional<FoundCase> FindCase(const MistakeCase& c) {
    Draw draw(39);
    for (int n = 0; n < 2000; ++n) {
        const TypedProblem t = SmallProblem(draw);
        Problem entered = EnteredProblem(t);
        entered.Maximise = c.maximise;
        const std::vector<TableAnswers> answers = AnswersOf(entered, DefaultFirstPlan(c.maximise));
        const std::vector<QuestionMistakes> all = MistakesOf(answers, entered);
        if (c.mistake.empty()) {
            // F + 1, where that is no usual mistake of table 1's F.
            const std::int64_t wrong = answers.front().objective + 1;
            bool usual = false;
            for (const QuestionMistakes& q : all) {
                for (const NamedTry& named : q.tries) {
                    usual = usual || (q.step == Step::Objective && q.table == 1 &&
                                      named.attempt.typed == std::to_string(wrong));
                }
            }
            if (!usual) {
                return FoundCase{false,
                                 t,
                                 {1, Step::Objective, 0, "F1 = ?", {}},
                                 {Typed(std::to_string(wrong)), "Kate"}};
            }
            continue;
        }
        for (const QuestionMistakes& q : all) {
            for (const NamedTry& named : q.tries) {
                if (Matches(c, q, named)) {
                    return FoundCase{c.maximise, t, q, named};
                }
            }
        }
    }
    return std::nullopt;
}

// The keys to the wait after the wrong try, and the screen there, from the
// practice on the screen model.
struct ToTheTry {
    std::vector<std::uint8_t> keys;
    ScreenModel screen;
};

std::optional<ToTheTry> KeysToTheTry(const FoundCase& found) {
    const FirstPlanRule rule = DefaultFirstPlan(found.maximise);
    Problem entered = EnteredProblem(found.problem);
    entered.Maximise = found.maximise;
    PracticeScript script(AnswersOf(entered, rule));
    script.Wrong(found.question.table, found.question.step, found.question.index,
                 {found.wrong.attempt});
    const bool open = found.problem.TotalSupply() != found.problem.TotalDemand();
    const std::vector<std::uint8_t> keys =
        Keys(found.problem.Keys() + (open ? "x" : "") + script.Keys());
    const std::string row = NamedRow(found.question, found.wrong);
    struct Seen {
        const std::string* row;
        std::optional<std::size_t> at;
    } seen{&row, std::nullopt};
    ScriptKeys typed(keys);
    typed.Observe(
        [](void* context, const ScreenModel& s, std::size_t waits) {
            auto& c = *static_cast<Seen*>(context);
            std::string text = TextAt(s, 20, 1, 61);
            text.erase(text.find_last_not_of(' ') + 1);
            if (!c.at && text == *c.row) {
                c.at = waits;
            }
        },
        &seen);
    Console con(typed);
    try {
        Problem p;
        p.Maximise = found.maximise;
        RunPractice(p, con, nullptr, rule);
    } catch (const InputEnded&) {
    }
    if (!seen.at) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> prefix = std::span(keys).first(*seen.at);
    return ToTheTry{{prefix.begin(), prefix.end()},
                    PracticeAfter(prefix, rule, found.maximise).screen};
}

// Each usual mistake typed or picked as the wrong answer on a real terminal:
// row 1 names it in red with the tries left, and the question stands again;
// a wrong answer that is none of them keeps "Kate".
TEST(PracticeOnATerminal, EachUsualMistakeIsNamedWithTheTriesLeft) {
    for (const MistakeCase& c : MistakeCases) {
        const std::optional<FoundCase> found = FindCase(c);
        ASSERT_TRUE(found.has_value()) << c.name << ": no seeded problem has it";
        const std::optional<ToTheTry> to = KeysToTheTry(*found);
        ASSERT_TRUE(to.has_value()) << c.name << ", " << found->problem.Describe();
        const std::string row = NamedRow(found->question, found->wrong);

        TmuxSession session(c.maximise ? TransportWith({"--max", "--practice"})
                                       : TransportWith({"--practice"}));
        session.WaitForModel(PracticeAfter({}, DefaultFirstPlan(c.maximise), c.maximise).screen);
        session.TypeCodes(to->keys);
        const PaneScreen pane = session.WaitForModel(to->screen);
        EXPECT_EQ(DiffPaneAndModel(pane, to->screen), "") << c.name;
        std::string from20;
        for (int x = 20; x <= 80; ++x) {
            const char32_t ch = pane.At(x, 1).ch;
            from20 += ch < 128 ? static_cast<char>(ch) : '?';
        }
        from20.erase(from20.find_last_not_of(' ') + 1);
        EXPECT_EQ(from20, row) << c.name << ", " << found->problem.Describe();
        EXPECT_EQ(pane.At(20, 1).colour, 4) << c.name;
        if (c.mistake.empty()) {
            EXPECT_TRUE(row.starts_with("Kate, tagi 2 ret  ")) << row;
        }
    }
}

// The example's first table asks for the entering cell among (1,3), (2,2),
// (3,1) and (3,2): no other empty cell stands in column 3 or in row 2's
// column 2, and Down and Up still move, to the nearest row that has one.
TEST(PracticeOnATerminal, DownAndUpGoToTheNearestRowWithAnEmptyCell) {
    const std::vector<std::uint8_t> all =
        Keys(ClosedThreeByThree() +
             PracticeScript(AnswersOf(MakeProblem(Supplies, Demands, Costs))).Keys());
    // The keys up to the question for the entering cell of table 1.
    std::size_t asked = 0;
    for (std::size_t k = 1; k <= all.size() && asked == 0; ++k) {
        const ScreenModel s =
            PracticeAfter(std::span(all).first(k), FirstPlanRule::RowMinimum).screen;
        if (TextAt(s, 20, 1, 32) == "Duris  X = ?  T - Sheshim tiimdi") {
            asked = k;
        }
    }
    ASSERT_GT(asked, 0u);
    std::vector<std::uint8_t> keys(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(asked));
    struct Move {
        std::string key;
        int row, col; // the empty cell the cursor goes to
    };
    const Move moves[] = {{ArrowDown, 2, 2}, {ArrowDown, 3, 2}, {ArrowUp, 2, 2},
                          {ArrowUp, 1, 3},   {ArrowUp, 1, 3},   {ArrowDown, 2, 2},
                          {ArrowDown, 3, 2}, {ArrowDown, 3, 2}, {ArrowLeft, 3, 1}};
    TmuxSession session(TransportWith({"--practice"}));
    session.WaitForModel(PracticeAfter({}, FirstPlanRule::RowMinimum).screen);
    session.TypeCodes(keys);
    PaneScreen pane = session.WaitForModel(PracticeAfter(keys, FirstPlanRule::RowMinimum).screen);
    EXPECT_EQ(session.Cursor(), std::make_pair(layout::CellStart(3), layout::LowerLine(1)));
    for (const Move& m : moves) {
        const std::vector<std::uint8_t> key = Keys(m.key);
        keys.insert(keys.end(), key.begin(), key.end());
        session.TypeCodes(key);
        const ScreenModel want = PracticeAfter(keys, FirstPlanRule::RowMinimum).screen;
        pane = session.WaitForModel(want);
        EXPECT_EQ(DiffPaneAndModel(pane, want), "") << m.row << "," << m.col;
        EXPECT_EQ(session.Cursor(),
                  std::make_pair(layout::CellStart(m.col), layout::LowerLine(m.row)))
            << "to (" << m.row << "," << m.col << ")";
        // The estimate under the cursor in white.
        EXPECT_EQ(pane.At(layout::CellStart(m.col), layout::LowerLine(m.row)).colour, 15);
    }
}

} // namespace
