#include "practice_view.h"

#include "output.h"
#include "practice_keys.h"
#include "table_drawing.h"
#include "table_geometry.h"

template <class Try> bool PracticeView::Ask(const Question& q, Try tryOnce) {
    for (int attempt = 1; attempt <= Tries; ++attempt) {
        const int mark =
            WriteQuestion(con_, verdict_, nameProgramsCell_ ? &programsCell_ : nullptr, q);
        nameProgramsCell_ = false;
        if (tryOnce(mark)) {
            ++score_.answers;
            ++(attempt == 1 ? score_.atFirstTry : score_.afterRetry);
            verdict_ = Verdict::Right;
            return true;
        }
        verdict_ = Verdict::Wrong;
    }
    ++score_.answers;
    verdict_ = Verdict::None;
    return false;
}

bool PracticeView::AskNumber(const Question& q, const AnswerPlace& place, std::int64_t right) {
    return Ask(q, [&](int mark) {
        AnswerPlace at = place;
        if (at.atQuestionMark) {
            at.column = mark;
        }
        return ReadAnswer(con_, at) == right;
    });
}

void PracticeView::AwaitKey() {
    ReadPracticeKey(con_);
}

// The potentials of the table before are no help for this one.
void PracticeView::TableStarts(const Problem& p) {
    ScreenView::TableStarts(p);
    BlankPotentials(p, con_);
    anyEstimate_ = false;
}

// F is typed after "F1=" in its objective line; then alfa[1] = 0 is given.
void PracticeView::ObjectiveFound(const Problem& p) {
    const int row = MakeRoomForObjectiveLine(p);
    WriteObjectiveLabel(con_, row, p.TableNo);
    AnswerPlace place;
    place.column = con_.screen.CursorColumn();
    place.row = row;
    place.digits = ObjectiveDigits;
    const bool right = AskNumber(Question{Asked::Objective, p.TableNo}, place, p.F);
    WriteObjectiveLine(con_, row, p.TableNo, p.F, right ? colour::Count : colour::Given);
    if (!right) {
        if (p.TableNo == 1) {
            ExplainObjective(con_, p);
        } else {
            ExplainObjectiveAfterShift(con_, p.TableNo, objectiveBefore_, theta_,
                                       enteringEstimate_);
        }
        AwaitKey();
    }
    objectiveBefore_ = p.F;
    ShowAlfa(p, con_, 1, colour::Value);
}

void PracticeView::PotentialFound(const Problem& p, const PotentialStep& step) {
    const bool alfa = step.line == Line::Row;
    AnswerPlace place;
    place.digits = PotentialDigits;
    if (alfa) {
        place.column = place::AlfaAnswerColumn(p.AlfaCol);
        place.row = place::UpperRow(step.row);
        place.barColumn = place::RightBorder(p.AlfaCol);
    } else {
        place.column = place::BettaColumn(step.col);
        place.row = p.BettaRow;
    }
    const Question q{alfa ? Asked::Alfa : Asked::Betta, alfa ? step.row : step.col};
    const bool right = AskNumber(q, place, alfa ? p.alfa[step.row] : p.betta[step.col]);
    const std::uint8_t shown = right ? colour::Value : colour::Given;
    if (alfa) {
        ShowAlfa(p, con_, step.row, shown);
    } else {
        ShowBetta(p, con_, step.col, shown);
    }
    if (!right) {
        ExplainPotential(con_, p, step);
        AwaitKey();
    }
}

void PracticeView::EstimateFound(const Problem& p, int row, int col, std::int32_t estimate) {
    if (!anyEstimate_ || estimate < smallest_) {
        smallest_ = estimate;
    }
    if (!anyEstimate_) {
        cursor_ = {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)};
    }
    anyEstimate_ = true;
    AnswerPlace place;
    place.column = place::EstimateColumn(col);
    place.row = place::LowerRow(row);
    place.digits = EstimateDigits;
    const Question q{
        Asked::Estimate, 0, {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)}};
    const bool right = AskNumber(q, place, estimate);
    const std::uint8_t shown = right ? colour::Pause : colour::Given;
    shown_.value[row][col] = estimate;
    shown_.colour[row][col] = shown;
    ShowEstimate(con_, row, col, estimate, shown);
    if (!right) {
        ExplainEstimate(con_, p, row, col, estimate);
        AwaitKey();
    }
}

void PracticeView::OptimalFound(const Problem& p) {
    AskEnteringCell(p, nullptr);
}

void PracticeView::EnteringChosen(const Problem& p, const Entering& entering) {
    AskEnteringCell(p, &entering);
}

// Any cell of the smallest estimate is right; the method goes on from its
// own, which is named when it is another.
void PracticeView::AskEnteringCell(const Problem& p, const Entering* entering) {
    const bool right = Ask(Question{Asked::EnteringCell}, [&](int) {
        const bool claim = PickEnteringCell(p, con_, shown_, cursor_);
        if (entering == nullptr) {
            return claim;
        }
        return !claim && shown_.value[cursor_.row][cursor_.col] == smallest_;
    });
    if (entering == nullptr) {
        if (!right) {
            ExplainOptimal(con_);
            AwaitKey();
        }
        return;
    }
    enteringEstimate_ = entering->estimate;
    const CellPlace own{entering->row, entering->col};
    ShowEnteringMark(con_, *entering, right ? colour::Alert : colour::Given);
    if (!right) {
        ExplainEnteringCell(con_, *entering);
        AwaitKey();
    } else if (!SameCell(own, cursor_)) {
        nameProgramsCell_ = true;
        programsCell_ = own;
    }
}

// The entering cell is "(+)" from the start; the student picks the other
// corners in order, either way round the cycle.
void PracticeView::CycleFound(const Problem& p, const Cycle& cycle) {
    ShowCycleMark(p, con_, cycle.cells[0], true, colour::Alert);
    CellPlace cursor = cycle.cells[0];
    // 1 the way the method links the cycle, -1 the other way, 0 not yet known.
    int way = 0;
    for (int k = 1; k < cycle.count; ++k) {
        const auto corner = [&](int w) {
            return cycle.cells[static_cast<std::size_t>(w > 0 ? k : cycle.count - k)];
        };
        const bool plus = k % 2 == 0;
        const bool right = Ask(Question{plus ? Asked::PlusCorner : Asked::MinusCorner}, [&](int) {
            PickCorner(p, con_, cursor);
            for (const int w : {1, -1}) {
                if ((way == 0 || way == w) && SameCell(cursor, corner(w))) {
                    way = w;
                    return true;
                }
            }
            return false;
        });
        if (way == 0) {
            way = 1;
        }
        const CellPlace cell = corner(way);
        ShowCycleMark(p, con_, cell, plus, right ? colour::Alert : colour::Given);
        if (!right) {
            cursor = cell;
            ExplainCorner(con_, plus, cell);
            AwaitKey();
        }
    }
}

// Theta has no place in the table: it is typed on row 1, after the question.
void PracticeView::LeavingChosen(const Problem&, const Leaving& leaving) {
    theta_ = leaving.theta;
    AnswerPlace place;
    place.row = place::MessageRow;
    place.digits = ThetaDigits;
    place.atQuestionMark = true;
    if (!AskNumber(Question{Asked::Theta}, place, leaving.theta)) {
        ExplainTheta(con_, leaving);
        AwaitKey();
    }
}

// The shifted plan follows as in every run, after a key.
void PracticeView::Shifted(const Problem& p) {
    WriteVerdict(con_, verdict_);
    verdict_ = Verdict::None;
    ScreenView::Shifted(p);
}
