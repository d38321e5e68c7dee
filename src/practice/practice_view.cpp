#include "practice_view.h"

#include <algorithm>

#include "answer_widths.h"
#include "m_text.h"
#include "output.h"
#include "practice_keys.h"
#include "sense.h"
#include "table_drawing.h"
#include "table_geometry.h"

namespace {

// The first open cell in row order, where the cursor starts for a cell of
// the first plan.
CellPlace FirstOpenCell(const Problem& p, const OpenCells& open) {
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (open.Has(i, j)) {
                return {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)};
            }
        }
    }
    return {1, 1};
}

// The fictitious party's amount: where it is typed, from the first column of
// its field, and where its last digit stands once drawn.
AnswerPlace FictitiousPlace(const Problem& p, FictitiousParty party) {
    AnswerPlace place;
    place.digits = AmountDigits;
    const int field = party == FictitiousParty::Supplier ? 0 : p.Nb;
    place.column = place::CellLeft(field);
    place.row = party == FictitiousParty::Supplier ? place::LowerRow(p.Na) : place::DemandRow;
    // A "-" and seven digits reach the bar after the field.
    place.barColumn = place::SeparatorAfter(field);
    return place;
}

// A value with M wider than the columns of its place is asked on row 1,
// where the question's "?" stands.
void MoveToRowOneUnlessItFits(AnswerPlace& place, int columns) {
    if (!FitsItsPlace(place, columns)) {
        place.row = place::MessageRow;
        place.barColumn = 0;
        place.atQuestionMark = true;
    }
}

} // namespace

template <class TryOnce>
PracticeView::Outcome PracticeView::Ask(const Question& q, TryOnce tryOnce) {
    for (int attempt = 1; attempt <= Tries; ++attempt) {
        const int mark = WriteQuestion(con_, verdict_, Tries - attempt + 1,
                                       nameProgramsCell_ ? &programsCell_ : nullptr, q, mistake_);
        nameProgramsCell_ = false;
        mistake_ = Mistake{};
        const Try result = tryOnce(mark);
        if (result == Try::Right) {
            ++score_.answers;
            ++(attempt == 1 ? score_.atFirstTry : score_.afterRetry);
            verdict_ = Verdict::Right;
            return Outcome::Right;
        }
        if (result == Try::Help) {
            ++score_.answers;
            verdict_ = Verdict::None;
            return Outcome::Helped;
        }
        verdict_ = Verdict::Wrong;
    }
    ++score_.answers;
    verdict_ = Verdict::None;
    return Outcome::NotFound;
}

template <class Recognise>
PracticeView::Outcome PracticeView::AskNumber(const Question& q, const AnswerPlace& place,
                                              std::int64_t right, Recognise recognise) {
    return AskValue(q, place, BigM{right, 0}, recognise);
}

template <class Recognise>
PracticeView::Outcome PracticeView::AskValue(const Question& q, const AnswerPlace& place,
                                             BigM right, Recognise recognise) {
    Question asked = q;
    if (place.atQuestionMark) {
        asked.answerWidth =
            static_cast<std::size_t>(place.characters > 0 ? place.characters : place.digits + 1);
    }
    return Ask(asked, [&](int mark) {
        AnswerPlace at = place;
        if (at.atQuestionMark) {
            at.column = mark;
        }
        const TypedAnswer answer = ReadAnswer(con_, at);
        if (answer.help) {
            return Try::Help;
        }
        if (IsTypedValue(answer, right)) {
            return Try::Right;
        }
        mistake_ = recognise(answer);
        return Try::Wrong;
    });
}

template <class Write> void PracticeView::Explain(Outcome outcome, Write write) {
    write(outcome == Outcome::Helped);
    AwaitKey();
}

// A wait that asks nothing says so, as every other wait of a run does.
void PracticeView::AwaitKey() {
    WriteAnyKey(con_);
    ReadPracticeKey(con_);
}

// A closed problem's "Tuik esep" stands until a key, as the first question
// would take its place at once.
void PracticeView::BalanceChecked(const Problem& p, FictitiousParty party) {
    ScreenView::BalanceChecked(p, party);
    if (party == FictitiousParty::None) {
        AwaitKey();
    }
}

// The table is drawn again as in every run, but the fictitious amount is
// asked for before it stands.
void PracticeView::FictitiousPartyAdded(Problem& p, FictitiousParty party) {
    ScreenView::FictitiousPartyAdded(p, party);
    const bool supplier = party == FictitiousParty::Supplier;
    const std::int32_t amount = supplier ? p.A[p.Na] : p.B[p.Nb];
    const AnswerPlace place = FictitiousPlace(p, party);
    const int first = supplier ? place::SupplyStart(amount) : place::DemandStart(p.Nb, amount);
    WriteAt(con_, place.column, place.row, "       ", colour::Value);
    Question q{Asked::Fictitious, supplier ? p.Na : p.Nb};
    q.party = party;
    const Outcome outcome = AskNumber(q, place, amount, [&](const TypedAnswer& answer) {
        return FictitiousMistake(answer, amount);
    });
    WriteNumberAt(con_, first, place.row, 1, amount,
                  outcome == Outcome::Right ? colour::Value : colour::Given);
    if (outcome != Outcome::Right) {
        Explain(outcome, [&](bool help) { ExplainFictitious(con_, help, p, party); });
    }
}

// Shown, not asked: the row penalties in the alfa column, the column
// penalties on the betta line.
void PracticeView::PenaltiesFound(const Problem& p, const Penalties& penalties) {
    for (int i = 1; i <= p.Na; ++i) {
        WriteAt(con_, p.AlfaCol, place::UpperRow(i), "    ", colour::Given);
        const std::int32_t penalty = penalties.row[i];
        if (penalty != Penalties::Closed) {
            // Where alfa stands, but a four-character penalty one column to
            // the left, inside the frame.
            const MText written = MTextOf(penalty);
            const int width = written.Width();
            const int x =
                std::min(place::AlfaNeedsFirstColumn(p.AlfaCol, width) ? p.AlfaCol : p.AlfaCol + 1,
                         place::RightBorder(p.AlfaCol) - width);
            WriteAt(con_, x, place::UpperRow(i), written.Text(), colour::Given);
        }
    }
    for (int j = 1; j <= p.Nb; ++j) {
        WriteAt(con_, place::BettaColumn(j), p.BettaRow, "      ", colour::Given);
        if (penalties.col[j] != Penalties::Closed) {
            WriteAt(con_, place::BettaColumn(j), p.BettaRow, MTextOf(penalties.col[j]).Text(),
                    colour::Given);
        }
    }
    penaltiesGiven_ = true;
}

// The penalties stand where the potentials do.
void PracticeView::WipePenalties(const Problem& p) {
    BlankPotentials(p, con_);
}

CellPlace PracticeView::AskPlanCell(const Problem& p, const EqualCells& cells) {
    if (!planStarted_) {
        open_.restA = p.A;
        open_.restB = p.B;
        planStarted_ = true;
    }
    if (firstPlan_ == FirstPlanRule::Vogel && !penaltiesGiven_) {
        WipePenalties(p); // the last line's cells need no penalty
    }
    CellPlace cursor = FirstOpenCell(p, open_);
    Question q{Asked::PlanCell};
    q.rule = firstPlan_;
    const Outcome outcome = Ask(q, [&](int) {
        if (!PickOpenCell(p, con_, open_, cursor)) {
            return Try::Help;
        }
        return IsEqualCell(p, cells, cursor) ? Try::Right : Try::Wrong;
    });
    if (outcome != Outcome::Right) {
        Explain(outcome, [&](bool help) { ExplainPlanCell(con_, help, firstPlan_, cells.own); });
        return cells.own;
    }
    return cursor;
}

// The amount of the cell taken, typed in its lower line.
void PracticeView::Allocated(const Problem& p, const Allocation& allocation) {
    const CellPlace own{allocation.row, allocation.col};
    AnswerPlace place;
    place.column = place::CellLeft(own.col);
    place.row = place::LowerRow(own.row);
    place.digits = AmountDigits;
    place.barColumn = place::SeparatorAfter(own.col);
    Question q{Asked::PlanAmount};
    q.cell = own;
    const std::int32_t rowLeft = open_.restA[own.row];
    const std::int32_t colLeft = open_.restB[own.col];
    const Outcome outcome = AskNumber(q, place, allocation.amount, [&](const TypedAnswer& answer) {
        return PlanAmountMistake(answer, own, p.A[own.row], p.B[own.col], rowLeft, colLeft);
    });
    WriteNumberAt(con_, place::AmountStart(place::AmountAnchor(own.col), allocation.amount),
                  place.row, 1, allocation.amount,
                  outcome == Outcome::Right ? colour::Value : colour::Given);
    if (outcome != Outcome::Right) {
        Explain(outcome, [&](bool help) {
            ExplainPlanAmount(con_, help, own, rowLeft, colLeft, allocation.amount);
        });
    }
    open_.restA[own.row] -= allocation.amount;
    open_.restB[own.col] -= allocation.amount;
    penaltiesGiven_ = false;
}

// Vogel's penalties are no potentials: they go before the first table.
void PracticeView::FirstPlanBuilt(const Problem& p) {
    if (firstPlan_ == FirstPlanRule::Vogel) {
        WipePenalties(p);
    }
    ScreenView::FirstPlanBuilt(p);
}

// The potentials of the table before are no help for this one.
void PracticeView::TableStarts(const Problem& p) {
    ScreenView::TableStarts(p);
    BlankPotentials(p, con_);
    anyEstimate_ = false;
}

// F is typed after "F1=" in its objective line, after the warning of too
// many basic cells as in the ordinary run; then alfa[1] = 0 is given.
void PracticeView::ObjectiveFound(const Problem& p) {
    WarnOfTooManyBasicCells(p);
    ShowObjectiveGoal(p, con_);
    const int row = MakeRoomForObjectiveLine(p);
    WriteObjectiveLabel(con_, row, p.TableNo);
    AnswerPlace place;
    place.column = con_.screen.CursorColumn();
    place.row = row;
    place.digits = ObjectiveDigits;
    place.characters = ObjectiveCharacters(p);
    MoveToRowOneUnlessItFits(place, ScreenWidth - place.column + 1);
    const Outcome outcome = AskValue(Question{Asked::Objective, p.TableNo}, place, DecodeWideM(p.F),
                                     [&](const TypedAnswer& answer) {
                                         return ObjectiveMistake(answer, p, objectiveBefore_,
                                                                 theta_, enteringEstimate_);
                                     });
    WriteObjectiveLine(con_, row, p.TableNo, p.F,
                       outcome == Outcome::Right ? colour::Count : colour::Given);
    if (outcome != Outcome::Right) {
        Explain(outcome, [&](bool help) {
            if (p.TableNo == 1) {
                ExplainObjective(con_, help, p);
            } else {
                ExplainObjectiveAfterShift(con_, help, p.TableNo, objectiveBefore_, theta_,
                                           enteringEstimate_);
            }
        });
    }
    objectiveBefore_ = p.F;
    ShowAlfa(p, con_, 1, colour::Value);
    known_ = KnownPotentials{};
    known_.alfa[1] = true;
}

void PracticeView::PotentialFound(const Problem& p, const PotentialStep& step) {
    const bool alfa = step.line == Line::Row;
    AnswerPlace place;
    place.digits = PotentialDigits;
    place.characters = PotentialCharacters(p);
    if (alfa) {
        place.column = place::AlfaAnswerColumn(p.AlfaCol);
        place.row = place::UpperRow(step.row);
        place.barColumn = place::RightBorder(p.AlfaCol);
    } else {
        place.column = place::BettaColumn(step.col);
        place.row = p.BettaRow;
    }
    MoveToRowOneUnlessItFits(place, place::WidestPotential);
    const Question q{alfa ? Asked::Alfa : Asked::Betta, alfa ? step.row : step.col};
    const Outcome outcome = AskValue(
        q, place, DecodeM(alfa ? p.alfa[step.row] : p.betta[step.col]),
        [&](const TypedAnswer& answer) { return PotentialMistake(answer, p, step, known_); });
    (alfa ? known_.alfa[step.row] : known_.betta[step.col]) = true;
    const std::uint8_t shown = outcome == Outcome::Right ? colour::Value : colour::Given;
    if (alfa) {
        ShowAlfa(p, con_, step.row, shown);
    } else {
        ShowBetta(p, con_, step.col, shown);
    }
    if (outcome != Outcome::Right) {
        Explain(outcome, [&](bool help) { ExplainPotential(con_, help, p, step); });
    }
}

void PracticeView::EstimateFound(const Problem& p, int row, int col, std::int32_t estimate) {
    if (!anyEstimate_ || EstimateRank(p, estimate) < EstimateRank(p, smallest_)) {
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
    place.characters = PotentialCharacters(p);
    MoveToRowOneUnlessItFits(place, place::CellWidth);
    const Question q{
        Asked::Estimate, 0, {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)}};
    const Outcome outcome = AskValue(q, place, DecodeM(estimate), [&](const TypedAnswer& answer) {
        return EstimateMistake(answer, p, row, col);
    });
    const std::uint8_t shown = outcome == Outcome::Right ? colour::Pause : colour::Given;
    shown_.value[row][col] = estimate;
    shown_.colour[row][col] = shown;
    ShowEstimate(con_, row, col, estimate, shown);
    if (outcome != Outcome::Right) {
        Explain(outcome, [&](bool help) { ExplainEstimate(con_, help, p, row, col, estimate); });
    }
}

void PracticeView::OptimalFound(const Problem& p) {
    if (AskEnteringCell(p, true) != Outcome::Right) {
        Explain(enteringOutcome_, [&](bool help) { ExplainOptimal(con_, help); });
    }
}

// Any cell of the smallest estimate (the largest, for the largest profit) is
// right.
PracticeView::Outcome PracticeView::AskEnteringCell(const Problem& p, bool optimal) {
    enteringOutcome_ = Ask(Question{Asked::EnteringCell}, [&](int) {
        const Pick pick = PickEnteringCell(p, con_, shown_, cursor_);
        if (pick == Pick::Help) {
            return Try::Help;
        }
        const bool claim = pick == Pick::Claim;
        const std::int32_t picked = shown_.value[cursor_.row][cursor_.col];
        if (optimal ? claim : !claim && picked == smallest_) {
            return Try::Right;
        }
        mistake_ = EnteringMistake(optimal, claim, cursor_, picked, smallest_, p.Maximise);
        return Try::Wrong;
    });
    return enteringOutcome_;
}

CellPlace PracticeView::ChooseCell(const Problem& p, const EqualCells& cells) {
    switch (cells.place) {
    case TiePlace::EnteringCell:
        if (AskEnteringCell(p, false) != Outcome::Right) {
            return cells.own;
        }
        // The guard's rule takes its own cell, which is named.
        if (!cells.followed && !SameCell(cells.own, cursor_)) {
            nameProgramsCell_ = true;
            programsCell_ = cells.own;
        }
        return cursor_;
    case TiePlace::LeavingCell:
        return AskLeaving(p, cells);
    case TiePlace::FirstPlanCell:
        return AskPlanCell(p, cells);
    }
    return cells.own;
}

// The mark of the cell the run goes on from.
void PracticeView::EnteringChosen(const Problem& p, const Entering& entering) {
    enteringEstimate_ = entering.estimate;
    ShowEnteringMark(con_, entering,
                     enteringOutcome_ == Outcome::Right ? colour::Alert : colour::Given);
    if (enteringOutcome_ != Outcome::Right) {
        Explain(enteringOutcome_,
                [&](bool help) { ExplainEnteringCell(con_, help, entering, p.Maximise); });
    }
}

// The entering cell is "(+)" from the start; the student picks the other
// corners in order, either way round the cycle.
void PracticeView::CycleFound(const Problem& p, const Cycle& cycle) {
    ShowCycleMark(p, con_, cycle.cells[0], true, colour::Alert);
    CellPlace cursor = cycle.cells[0];
    CellPlace before = cycle.cells[0]; // the corner the next one follows
    // 1 the way the method links the cycle, -1 the other way, 0 not yet known.
    int way = 0;
    for (int k = 1; k < cycle.count; ++k) {
        const auto corner = [&](int w) {
            return cycle.cells[static_cast<std::size_t>(w > 0 ? k : cycle.count - k)];
        };
        const bool plus = k % 2 == 0;
        const Outcome outcome =
            Ask(Question{plus ? Asked::PlusCorner : Asked::MinusCorner}, [&](int) {
                if (!PickCorner(p, con_, cursor)) {
                    return Try::Help;
                }
                for (const int w : {1, -1}) {
                    if ((way == 0 || way == w) && SameCell(cursor, corner(w))) {
                        way = w;
                        return Try::Right;
                    }
                }
                mistake_ = CornerMistake(p.X, cycle.cells[0], before, cursor);
                return Try::Wrong;
            });
        if (way == 0) {
            way = 1;
        }
        const CellPlace cell = corner(way);
        before = cell;
        ShowCycleMark(p, con_, cell, plus,
                      outcome == Outcome::Right ? colour::Alert : colour::Given);
        if (outcome != Outcome::Right) {
            cursor = cell;
            Explain(outcome, [&](bool help) { ExplainCorner(con_, help, plus, cell); });
        }
    }
}

// Theta has no place in the table: it is typed on row 1, after the question.
// Then, when more than one "(-)" cell holds it, the one that leaves is picked
// among them; the others stay as basic zeros.
CellPlace PracticeView::AskLeaving(const Problem& p, const EqualCells& cells) {
    const Leaving own{cells.own.row, cells.own.col, cells.amount};
    theta_ = cells.amount;
    AnswerPlace place;
    place.row = place::MessageRow;
    place.digits = ThetaDigits;
    place.atQuestionMark = true;
    const Outcome outcome =
        AskNumber(Question{Asked::Theta}, place, cells.amount, [&](const TypedAnswer& answer) {
            return ThetaMistake(answer, p.X, *cells.cycle);
        });
    if (outcome != Outcome::Right) {
        Explain(outcome, [&](bool help) { ExplainTheta(con_, help, own); });
    }
    LeavingTie tie;
    TiedLeavingCells(p.X, *cells.cycle, cells.amount, tie);
    if (tie.count < 2 || !cells.followed) {
        return cells.own;
    }
    CellPlace cursor = FirstInRowOrder(tie);
    const Outcome picked = Ask(Question{Asked::LeavingCell}, [&](int) {
        if (!PickTiedCell(p, con_, tie, cursor)) {
            return Try::Help;
        }
        return Try::Right; // the cursor stands only on the tied cells
    });
    if (picked != Outcome::Right) {
        Explain(picked, [&](bool help) { ExplainLeaving(con_, help, p.X, *cells.cycle, own); });
        return cells.own;
    }
    return cursor;
}

// Theta and the leaving cell were asked for as they were offered.
void PracticeView::LeavingChosen(const Problem&, const Leaving&) {}

// The shifted plan follows as in every run, after a key.
void PracticeView::Shifted(const Problem& p) {
    WriteVerdict(con_, verdict_);
    verdict_ = Verdict::None;
    ScreenView::Shifted(p);
}
