// A practice on a real terminal, started as `transport --practice`: every
// key wait shows what the screen model shows, to "Sheshim tiimdi" and the
// score, and the terminal is given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice_flow.h"
#include "runs.h"
#include "support/practice_script.h"
#include "support/problem_fixture.h"
#include "support/temp_folder.h"

namespace {

const std::vector<int> Supplies{50, 20, 10};
const std::vector<int> Demands{20, 40, 20};
const std::vector<std::vector<int>> Costs{{1, 1, 6}, {5, 8, 8}, {8, 2, 8}};

ScriptedRun PracticeAfter(std::span<const std::uint8_t> keys, FirstPlanRule firstPlan) {
    return RunScripted(
        [firstPlan](Console& con) {
            Problem p;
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
