#pragma once

#include <cstdint>

#include "answer_field.h"
#include "big_m.h"
#include "cell_cursor.h"
#include "console.h"
#include "first_plan.h"
#include "mistakes.h"
#include "practice_texts.h"
#include "problem.h"
#include "score.h"
#include "screen_view.h"

// The run as an exercise: where the program would show the fictitious
// party's amount, a cell of the first plan and its amount, the objective, a
// potential, an estimate, the entering cell or the end, a corner of the
// cycle or Theta, the student is asked for it on row 1 and answers at its
// place. A right answer is drawn as the program draws the value; after three
// wrong tries, or at once for the help key, the value is drawn in the colour
// of what was given, row 1 says how it is found, and a key goes on. The
// method runs on as it always does: the answers change nothing but the
// score, but where the method could as well go on from another cell (a cell
// of the first plan its rule ranks equal, an entering cell of the same
// smallest estimate, a leaving cell of the same amount) it goes on from the
// student's.
class PracticeView : public ScreenView {
  public:
    explicit PracticeView(Console& con, FirstPlanRule firstPlan = FirstPlanRule::RowMinimum)
        : ScreenView(con), firstPlan_(firstPlan) {}

    void BalanceChecked(const Problem& p, FictitiousParty party);
    void FictitiousPartyAdded(Problem& p, FictitiousParty party);
    void PenaltiesFound(const Problem& p, const Penalties& penalties);
    void Allocated(const Problem& p, const Allocation& allocation);
    void FirstPlanBuilt(const Problem& p);
    void TableStarts(const Problem& p);
    // A basic zero is given, as in the ordinary run.
    void BasicZeroAdded(const Problem& p, int row, int col) {
        ScreenView::BasicZeroAdded(p, row, col);
    }
    void ObjectiveFound(const Problem& p);
    void PotentialFound(const Problem& p, const PotentialStep& step);
    // Every potential stands once it is answered: nothing to show, and no
    // pause, as each answer was its own.
    bool TableDone(const Problem&) { return true; }
    void EstimateFound(const Problem& p, int row, int col, std::int32_t estimate);
    void OptimalFound(const Problem& p);
    void EnteringChosen(const Problem& p, const Entering& entering);
    void CycleFound(const Problem& p, const Cycle& cycle);
    void LeavingChosen(const Problem& p, const Leaving& leaving);
    void Shifted(const Problem& p);
    // A cell of the first plan, the entering cell, and Theta with the
    // leaving cell, are asked here, so that the run goes on from the
    // student's cell where it is as good as the program's.
    CellPlace ChooseCell(const Problem& p, const EqualCells& cells);

    const Score& Result() const { return score_; }

  private:
    static constexpr int Tries = 3;

    // How one try went, and how the question ended.
    enum class Try : std::uint8_t { Right, Wrong, Help };
    enum class Outcome : std::uint8_t { Right, NotFound, Helped };

    // Asks the question until tryOnce, given the column of its "?", says the
    // answer was right, at most three times, or until the student asks for
    // help; scores the answer and tells how it ended. A wrong try may set
    // mistake_, which the next try's line names.
    template <class TryOnce> Outcome Ask(const Question& q, TryOnce tryOnce);
    // A number, a wrong one named by what recognise (a TypedAnswer to a
    // Mistake) makes of it.
    template <class Recognise>
    Outcome AskNumber(const Question& q, const AnswerPlace& place, std::int64_t right,
                      Recognise recognise);
    // A value that may hold M: right only as exact as IsTypedValue says.
    template <class Recognise>
    Outcome AskValue(const Question& q, const AnswerPlace& place, BigM right, Recognise recognise);
    // Row 1 says how the value is found, write given whether help was
    // asked for; then a key goes on.
    template <class Write> void Explain(Outcome outcome, Write write);
    // The entering cell, or for no entering cell the claim that the plan is
    // optimal.
    Outcome AskEnteringCell(const Problem& p, bool optimal);
    // Theta, then among several "(-)" cells that hold it the one that leaves,
    // unless the guard's rule takes its own.
    CellPlace AskLeaving(const Problem& p, const EqualCells& cells);
    // The key after a value shown.
    void AwaitKey();
    // The cell of the first plan: the program's own or one its rule ranks
    // equal, which the plan then takes.
    CellPlace AskPlanCell(const Problem& p, const EqualCells& cells);
    void WipePenalties(const Problem& p);

    FirstPlanRule firstPlan_;
    Score score_;
    Verdict verdict_ = Verdict::None;
    Mistake mistake_;       // of the wrong try before
    KnownPotentials known_; // of the table, so far
    // The program's own cell, to be named with the next question.
    bool nameProgramsCell_ = false;
    CellPlace programsCell_{};
    Outcome enteringOutcome_ = Outcome::Right;
    ShownEstimates shown_;
    bool anyEstimate_ = false;  // the table has shown an estimate
    std::int32_t smallest_ = 0; // the best estimate: the largest for the largest profit
    CellPlace cursor_{};        // where the entering cell's cursor stands
    // The first plan as the student builds it: what each row and column
    // has left, and Vogel's penalties for the next cell when they choose it.
    bool planStarted_ = false;
    OpenCells open_;
    bool penaltiesGiven_ = false;
    // The step that led to the table, for how its F is found.
    std::int64_t objectiveBefore_ = 0;
    std::int32_t enteringEstimate_ = 0;
    std::int32_t theta_ = 0;
};

static_assert(MethodView<PracticeView>);
