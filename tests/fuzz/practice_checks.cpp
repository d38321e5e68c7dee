#include "practice_checks.h"

#include <algorithm>
#include <string_view>

#include "console.h"
#include "first_plan_names.h"
#include "first_plan_ties.h"
#include "practice_flow.h"
#include "script_keys.h"
#include "support/practice_mistakes.h"
#include "support/screen_places.h"
#include "support/texts.h"

namespace {

constexpr int GivenColour = 13;
constexpr std::string_view Help = "Komek  ";
// Row 1 from column 20 to the blank before a wait's "(any key)" at 72.
constexpr std::size_t ExplanationRoom = 51;
constexpr int AnyKeyColumn = 72;
constexpr int AnyKeyColour = 6;

// An explanation as it stands before "(any key)": whole where it fits, else
// in its brief form; after the help key with "Komek" before it where that
// fits too.
struct Fitted {
    std::string plain;
    std::string helped;
};
Fitted Fit(const std::string& full, const std::string& brief) {
    const std::string plain = full.size() <= ExplanationRoom ? full : brief;
    return {plain, full.size() + Help.size() <= ExplanationRoom ? std::string(Help) + full : plain};
}

std::string Potential(Line line, int index) {
    return (line == Line::Row ? "alfa[" : "betta[") + Text(index) + "]";
}

std::string Mark(bool plus) {
    return plus ? "(+)" : "(-)";
}

// Why the rule of the first plan takes the cell it takes.
std::string ReasonOf(FirstPlanRule rule) {
    switch (rule) {
    case FirstPlanRule::NorthWest:
        return "soltustik-batis burish";
    case FirstPlanRule::LeastCost:
        return "en kishi kun";
    case FirstPlanRule::Vogel:
        return "en ulken aiirma";
    case FirstPlanRule::RowMaximum:
        return "zhol maksimumi";
    case FirstPlanRule::LargestProfit:
        return "en ulken paida";
    case FirstPlanRule::RowMinimum:
        break;
    }
    return "zhol minimumi";
}

// The cells of CellsAt, blanks at both ends removed.
std::string Trimmed(const ScreenModel& s, int x, int y, int width) {
    std::string text = CellsAt(s, x, y, width);
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                   : text.find_first_not_of(' '));
    return text;
}

// The cells of CellsAt from (x, y) to the end of the row, row 1 unless
// told, trailing blanks removed.
std::string RowFrom(const ScreenModel& s, int x, int y = 1) {
    std::string text = CellsAt(s, x, y, ScreenWidth - x + 1);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// What the Theta field shows on row 1: its "?", or what is typed.
bool IsTypedTheta(std::string_view typed) {
    if (typed == "?") {
        return true;
    }
    Consume(typed, "-");
    return typed.size() <= 7 && typed.find_first_not_of("0123456789") == std::string_view::npos;
}

struct StopRun {};

struct PracticeContext {
    Problem* problem;
    PracticeChecker* checker;
    std::string* failure;
};

void ObservePracticeWait(void* context, const ScreenModel& screen, std::size_t) {
    auto& run = *static_cast<PracticeContext*>(context);
    const std::vector<std::string> faults = run.checker->Check(*run.problem, screen);
    if (faults.empty()) {
        return;
    }
    std::string& out = *run.failure;
    out = "practice wait " + Text(static_cast<std::int64_t>(run.checker->Waits())) + ":\n";
    for (const std::string& fault : faults) {
        out += "  " + fault + "\n";
    }
    out += ScreenDump(screen);
    throw StopRun{};
}

} // namespace

// The answers in the order the practice asks for them, from the method's
// own run on the problem as typed.
void PracticeChecker::Expect(const Problem& entered) {
    entered_ = entered;
    answers_.clear();
    Problem p = entered;
    std::size_t planCells = 0;
    tables_ = AnswersOf(p, firstPlan_, [&](const Problem& at, const EqualCells& cells) {
        const std::uint32_t table = cells.place == TiePlace::FirstPlanCell
                                        ? static_cast<std::uint32_t>(planCells++)
                                        : at.TableNo;
        for (const Choice& c : choices_) {
            if (c.table == table && c.place == cells.place) {
                return c.cell;
            }
        }
        return cells.own;
    });
    const OpeningAnswers& o = tables_.front().opening;
    closed_ = o.party == FictitiousParty::None;
    if (!closed_) {
        const bool supplier = o.party == FictitiousParty::Supplier;
        const std::string name = (supplier ? "A[" : "B[") + Text(o.index) + "]";
        answers_.push_back(
            {Step::Fictitious,
             0,
             name + " = ?",
             {name +
              (supplier ? " = SumB - SumA = " + Text(o.sumB) + " - " + Text(o.sumA)
                        : " = SumA - SumB = " + Text(o.sumA) + " - " + Text(o.sumB)) +
              " = " + Text(o.fictitious)}});
    }
    Vector restA = o.supplies;
    Vector restB = o.demands;
    for (std::size_t k = 0; k < o.cells.size(); ++k) {
        const Allocation& a = o.cells[k].allocation;
        const std::string cell = CellText(a.row, a.col);
        const std::string x = "X[" + Text(a.row) + "," + Text(a.col) + "]";
        answers_.push_back({Step::PlanCell,
                            0,
                            "X = ?  " + std::string(FirstPlanRuleName(firstPlan_)),
                            {"X = " + cell + ": " + ReasonOf(firstPlan_)},
                            "",
                            k});
        answers_.push_back({Step::PlanAmount,
                            0,
                            x + " = ?",
                            {x + " = min(" + Text(restA[a.row]) + ", " + Text(restB[a.col]) +
                             ") = " + Text(a.amount)},
                            "X = " + cell + "  ",
                            k});
        restA[a.row] -= a.amount;
        restB[a.col] -= a.amount;
    }
    openingAnswers_ = answers_.size();
    for (std::size_t k = 0; k < tables_.size(); ++k) {
        const TableAnswers& t = tables_[k];
        const auto cost = [&](int i, int j) {
            return entered.C[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        };
        // Table 1's cost as the sum of its plan, when row 1 holds it; every
        // later one from the step before, or alone where that does not fit.
        const std::string objective = "F" + Text(t.table) + " = ";
        const std::string alone = objective + Text(t.objective);
        std::string full;
        if (k == 0) {
            std::string sum;
            // Entries past the table are 0, and the fictitious party's costs too.
            for (int i = 1; i <= MaxN; ++i) {
                for (int j = 1; j <= MaxN; ++j) {
                    if (t.plan[i][j] > 0) {
                        sum += (sum.empty() ? "" : " + ") + Text(cost(i, j)) + "*" +
                               Text(t.plan[i][j]);
                    }
                }
            }
            full = objective + sum + (sum.empty() ? "" : " = ") + Text(t.objective);
        } else {
            const TableAnswers& before = tables_[k - 1];
            full = objective + OperandText(before.objective) + " + " +
                   OperandText(before.leaving.theta) + " * " +
                   OperandText(before.enteringEstimate) + " = " + Text(t.objective);
        }
        const Fitted told = Fit(full, alone);
        answers_.push_back(
            {Step::Objective, k, objective + "?", {told.plain}, "", 0, {told.helped}});
        for (const auto& [step, value] : t.potentials) {
            const bool row = step.line == Line::Row;
            const Line other = row ? Line::Column : Line::Row;
            const std::int32_t known = row ? t.betta[step.col] : t.alfa[step.row];
            const std::string name = Potential(step.line, row ? step.row : step.col);
            const std::string formula = name + " = C[" + Text(step.row) + "," + Text(step.col) +
                                        "] - " + Potential(other, row ? step.col : step.row);
            const Fitted shown = Fit(formula + " = " + OperandText(cost(step.row, step.col)) +
                                         " - " + OperandText(known) + " = " + Text(value),
                                     formula + " = " + Text(value));
            answers_.push_back(
                {Step::Potential, k, name + " = ?", {shown.plain}, "", 0, {shown.helped}});
        }
        for (const auto& [cell, value] : t.estimates) {
            const std::string name = CellText(cell.row, cell.col);
            answers_.push_back({Step::Estimate,
                                k,
                                name + " = ?",
                                {name + ": " + Text(cost(cell.row, cell.col)) + " - " +
                                 OperandText(t.alfa[cell.row]) + " - " +
                                 OperandText(t.betta[cell.col]) + " = " + Text(value)}});
        }
        answers_.push_back(
            {Step::Entering,
             k,
             "X = ?  T - Sheshim tiimdi",
             {t.optimal ? std::string("T - Sheshim tiimdi")
                        : "X = " + CellText(t.entering.row, t.entering.col) +
                              (t.rule == PivotRule::SteepestEstimate ? ": min d = "
                                                                     : ": birinshi d < 0 = ") +
                              Text(t.enteringEstimate)}});
        if (t.optimal) {
            break;
        }
        const std::size_t n = t.cycle.size();
        for (std::size_t c = 1; c < n; ++c) {
            const bool plus = c % 2 == 0;
            const CellPlace along = t.cycle[c];
            const CellPlace against = t.cycle[n - c];
            answers_.push_back(
                {Step::Corner,
                 k,
                 Mark(plus) + " ?",
                 {Mark(plus) + " = " + CellText(along.row, along.col),
                  Mark(plus) + " = " + CellText(against.row, against.col)},
                 c == 1 ? "X = " + CellText(t.entering.row, t.entering.col) + "  " : ""});
        }
        const std::string own = "X[" + Text(t.ownLeaving.row) + "," + Text(t.ownLeaving.col) + "]";
        answers_.push_back(
            {Step::Theta, k, "Theta = ?", {"Theta = " + own + " = " + Text(t.leaving.theta)}});
        if (!t.leavingTie.empty()) {
            // The tied cells in the order of the cycle.
            std::string tie;
            for (std::size_t c = 1; c < n; c += 2) {
                const CellPlace cell = t.cycle[c];
                if (t.plan[cell.row][cell.col] == t.leaving.theta) {
                    tie += (tie.empty() ? "" : ", ") +
                           ("X[" + Text(cell.row) + "," + Text(cell.col) + "]");
                }
            }
            const Fitted shown = Fit(tie + " = " + Text(t.leaving.theta) + ": " + own + " shigadi",
                                     own + " shigadi");
            answers_.push_back(
                {Step::Leaving, k, "Shigatin torkoz ?", {shown.plain}, "", 0, {shown.helped}});
        }
    }
    // Each question's usual mistakes, by its place among those of its kind
    // in its table.
    const std::vector<QuestionMistakes> named = MistakesOf(tables_, entered);
    std::vector<std::pair<std::size_t, Step>> seen;
    for (Answer& a : answers_) {
        const std::size_t index = static_cast<std::size_t>(
            std::count(seen.begin(), seen.end(), std::make_pair(a.table, a.kind)));
        seen.emplace_back(a.table, a.kind);
        for (const QuestionMistakes& q : named) {
            if (q.table == a.table + 1 && q.step == a.kind && q.index == index) {
                for (const NamedTry& t : q.tries) {
                    a.mistakes.push_back(t.name);
                    // Too wide with M, the cell is named without its value.
                    for (const std::string_view worse : {" > min d", " < max d"}) {
                        if (t.name.ends_with(worse)) {
                            a.mistakes.push_back(t.name.substr(0, t.name.find(')') + 1) +
                                                 std::string(worse));
                        }
                    }
                }
            }
        }
        if (a.afterHelp.empty()) {
            for (const std::string& plain : a.explanations) {
                a.afterHelp.push_back(Fit(plain, plain).helped);
            }
        }
    }
}

void PracticeChecker::Follow(const Problem& p, std::vector<std::string>& faults) {
    if (InOpening() || p.TableNo < 1 || p.TableNo > tables_.size()) {
        return;
    }
    const TableAnswers& t = tables_[p.TableNo - 1];
    if (t.optimal) {
        return;
    }
    // Once chosen, the entering cell stands in PivotRow and PivotCol, empty
    // until the shift; before that they hold a cell already basic.
    const CellPlace entering{p.PivotRow, p.PivotCol};
    const bool chosen = entering.row >= 1 && entering.row <= p.Na && entering.col >= 1 &&
                        entering.col <= p.Nb && p.X[entering.row][entering.col] == Empty;
    if (chosen && (entering.row != t.entering.row || entering.col != t.entering.col)) {
        bool equal = false;
        for (const auto& [cell, value] : t.estimates) {
            equal = equal || (cell.row == entering.row && cell.col == entering.col &&
                              value == t.enteringEstimate);
        }
        if (!equal || t.rule != PivotRule::SteepestEstimate) {
            faults.push_back("the run went on from " + CellText(entering.row, entering.col) +
                             ", no tie of the entering cell " +
                             CellText(t.entering.row, t.entering.col));
            return;
        }
        choices_.push_back({p.TableNo, TiePlace::EnteringCell, entering});
        Expect(entered_);
        return;
    }
    // After the shift the cell that left is empty: another one of the tie
    // than the method's, or none of them.
    if (p.TableNo >= tables_.size() || p.X == tables_[p.TableNo].plan ||
        p.X[t.leaving.row][t.leaving.col] == Empty || t.leavingTie.empty()) {
        return;
    }
    for (const CellPlace cell : t.leavingTie) {
        if (p.X[cell.row][cell.col] == Empty) {
            choices_.push_back({p.TableNo, TiePlace::LeavingCell, cell});
            Expect(entered_);
            return;
        }
    }
}

void PracticeChecker::Score(const Progress& done) {
    if (!done.explained) {
        ++(done.wrong ? afterRetry_ : atFirstTry_);
    }
}

std::vector<std::string> PracticeChecker::Check(const Problem& p, const ScreenModel& s) {
    ++waits_;
    std::vector<std::string> faults;
    // The entry is that of every run, and checked there.
    if (waits_ <= typed_.waits.size()) {
        return faults;
    }
    if (ended_) {
        faults.push_back("a wait after the final one");
        return faults;
    }
    if (answers_.empty()) {
        const KeyedProblem& typed = typed_;
        if (!typed.complete) {
            faults.push_back("a wait after the keys typed no whole problem");
            return faults;
        }
        Problem entered;
        entered.Na = static_cast<std::uint8_t>(typed.na);
        entered.Nb = static_cast<std::uint8_t>(typed.nb);
        entered.A = typed.a;
        entered.B = typed.b;
        entered.C = typed.c;
        Expect(entered);
    }
    Follow(p, faults);
    if (!faults.empty()) {
        return faults;
    }
    const int x = s.CursorColumn();
    const int y = s.CursorRow();
    if (x < 1 || x > PastRightEdge || y < 1 || y > ScreenHeight) {
        faults.push_back("cursor at (" + Text(x) + "," + Text(y) + ")");
    }
    if (p.TableNo < 1 || p.TableNo > tables_.size()) {
        faults.push_back("table " + Text(p.TableNo) + " of " + Text(tables_.size()));
        return faults;
    }
    // While row 1 stays as it was, only a typed answer or the cursor has
    // moved; anything they left where it does not belong stays on the screen
    // until the next wait that is checked in full, when row 1 changes.
    const std::string row = RowFrom(s, 1);
    const bool same = row == lastRow_ && p.TableNo == lastTable_;
    lastRow_ = row;
    lastTable_ = p.TableNo;
    if (same) {
        return faults;
    }
    // Before the first table the plan is the first one, which basic zeros
    // may not have completed yet.
    if (!InOpening() && !(closed_ && !balanceSeen_)) {
        const std::vector<std::string> plan = PlanFaults(p);
        faults.insert(faults.end(), plan.begin(), plan.end());
        if (!plan.empty()) {
            return faults;
        }
    }
    CheckRow(p, s, faults);
    return faults;
}

void PracticeChecker::CheckRow(const Problem& p, const ScreenModel& s,
                               std::vector<std::string>& faults) {
    const std::string title = RowFrom(s, 1).substr(0, layout::PracticeColumn - 1);
    std::string want = "Tablica N" + Text(p.TableNo);
    if (p.TableNo == 1 && title.starts_with("??????? N1")) {
        want = "??????? N1"; // the Cyrillic title of a table drawn again
    }
    if (title.find_last_not_of(' ') + 1 != want.size() || !title.starts_with(want)) {
        faults.push_back("title '" + title + "', not '" + want + "'");
    }
    std::string row = RowFrom(s, layout::PracticeColumn);
    // A wait that asks nothing says so at the right end of row 1; the text
    // before it ends a blank before it.
    const std::size_t anyKey = AnyKeyColumn - layout::PracticeColumn;
    const bool waits = row.size() == anyKey + 9 && row.substr(anyKey) == "(any key)" &&
                       s.At(AnyKeyColumn, 1).colour == AnyKeyColour;
    if (waits) {
        row.erase(row.find_last_not_of(' ', anyKey - 1) + 1);
        if (row.size() > ExplanationRoom) {
            faults.push_back("'" + row + "' reaches the blank before '(any key)'");
        }
    }
    if (closed_ && !balanceSeen_) {
        // A closed problem says so and waits before the first question.
        if (row != "Tuik esep" || !waits || s.At(layout::PracticeColumn, 1).colour != 7) {
            faults.push_back("row 1 reads '" + row + "' where 'Tuik esep' is due");
        }
        balanceSeen_ = true;
        CheckOpening(p, s, faults);
        return;
    }
    const Answer& due = answers_[due_];
    const bool pause = RowFrom(s, 40).starts_with("press any key");
    const bool final =
        RowFrom(s, 40) == "Sheshim tiimdi      (any key)" && s.At(40, 1).colour == 12;

    if (final) {
        if (due_ + 1 != answers_.size() || progress_.closed) {
            faults.push_back("the end before the last answer");
        }
        ended_ = true;
        Score(progress_);
        const std::string score = "Upai " + Text(atFirstTry_) + "+" + Text(afterRetry_) + "/" +
                                  Text(static_cast<std::int64_t>(answers_.size()));
        if (row.substr(0, layout::PracticeColumn) != score + std::string(20 - score.size(), ' ')) {
            faults.push_back("score '" + row.substr(0, layout::PracticeColumn) +
                             "', row 1 showed " + score);
        }
        if (s.CursorColumn() != 40 || s.CursorRow() != 1) {
            faults.push_back("cursor not at (40,1) for the final key");
        }
        CheckPlanShown(p, s, faults);
        CheckTable(p, s, false, faults);
        return;
    }
    if (pause) {
        // After Theta, the shifted plan and a key, as in every run.
        const std::string verdict = RowFrom(s, layout::PracticeColumn).substr(0, 20);
        const bool right = verdict.starts_with("Duris ");
        if ((due.kind != Step::Theta && due.kind != Step::Leaving) || progress_.closed ||
            verdict.find_last_not_of(' ') + 1 != (right ? 5u : 0u) ||
            right == progress_.explained) {
            faults.push_back("a pause after '" + due.question + "' reading '" + verdict + "'");
        }
        if (!progress_.closed) {
            progress_.closed = true;
            Score(progress_);
        }
        CheckTable(p, s, true, faults);
        return;
    }
    const auto among = [&](const std::vector<std::string>& texts) {
        return std::find(texts.begin(), texts.end(), row) != texts.end();
    };
    // After the help key at any try, or plain after the third wrong one;
    // where "Komek" does not fit the two read the same.
    const bool helped = among(due.afterHelp);
    if (helped || among(due.explanations)) {
        if (!progress_.asked || progress_.closed) {
            faults.push_back("'" + row + "' before its question");
        }
        if (!helped && progress_.triesLeft != 1) {
            faults.push_back("'" + row + "' before the third wrong try");
        }
        if (!waits) {
            faults.push_back("'" + row + "' waits without '(any key)'");
        }
        progress_.explained = true;
    } else if (waits) {
        faults.push_back("'" + row + "' waits for a key where a question is due");
    } else {
        CheckQuestion(p, row, faults);
    }
    CheckTable(p, s, false, faults);
}

// A question: the one being asked again, or the next one.
bool PracticeChecker::FollowPlanCell(const Problem& p, std::string_view question) {
    const Answer& due = answers_[due_];
    if (due.kind != Step::PlanCell || due_ + 1 >= answers_.size()) {
        return false;
    }
    const OpeningAnswers& o = tables_.front().opening;
    const std::size_t k = due.allocation;
    Vector restA = o.supplies;
    Vector restB = o.demands;
    for (std::size_t n = 0; n < k; ++n) {
        const Allocation& a = o.cells[n].allocation;
        restA[a.row] -= a.amount;
        restB[a.col] -= a.amount;
    }
    const OpeningAnswers::Cell& own = o.cells[k];
    const FirstPlanChoice choice{firstPlan_, restA, restB,
                                 own.byPenalties ? &own.penalties : nullptr};
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const std::string asked = "X[" + Text(i) + "," + Text(j) + "] = ?";
            const CellPlace cell{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)};
            if (question == asked &&
                RanksEqual(p, choice, {own.allocation.row, own.allocation.col}, cell) &&
                (i != own.allocation.row || j != own.allocation.col)) {
                choices_.push_back({static_cast<std::uint32_t>(k), TiePlace::FirstPlanCell, cell});
                Expect(entered_);
                return true;
            }
        }
    }
    return false;
}

void PracticeChecker::CheckQuestion(const Problem& p, std::string_view row,
                                    std::vector<std::string>& faults) {
    const std::string whole(row);
    std::string_view rest = row;
    const bool right = Consume(rest, "Duris  ");
    // "Kate", or a usual mistake of the question asked, then the tries left.
    const Answer& asked = answers_[due_];
    const std::size_t tagi = rest.find(", tagi ");
    const std::string name(rest.substr(0, tagi == std::string_view::npos ? 0 : tagi));
    const bool wrong = !right && tagi != std::string_view::npos &&
                       (name == "Kate" || std::find(asked.mistakes.begin(), asked.mistakes.end(),
                                                    name) != asked.mistakes.end());
    if (wrong) {
        rest.remove_prefix(tagi + std::string_view(", tagi ").size());
    }
    int triesLeft = 0;
    if (wrong) {
        if (!rest.empty() && rest.front() >= '1' && rest.front() <= '2') {
            triesLeft = rest.front() - '0';
            rest.remove_prefix(1);
        }
        if (triesLeft == 0 || !Consume(rest, " ret  ")) {
            faults.push_back("row 1 reads '" + whole + "'");
            return;
        }
    }
    std::string named;
    if (right && rest.starts_with("X = (")) {
        named = std::string(rest.substr(0, rest.find(')') + 3));
        rest.remove_prefix(std::min(named.size(), rest.size()));
    }
    const auto asks = [&](const Answer& a) {
        std::string_view q = rest;
        if (a.kind == Step::Theta) {
            return Consume(q, "Theta = ") && IsTypedTheta(q);
        }
        return q == a.question;
    };
    if (closed_ && !balanceSeen_) {
        faults.push_back("'" + whole + "' before 'Tuik esep'");
    }
    const Answer& due = answers_[due_];
    const bool again = progress_.asked && !progress_.explained && !progress_.closed && asks(due);
    const bool first = !progress_.asked && due_ == 0 && asks(due);
    if (again || first) {
        // The same question: "Kate" after a wrong try, and only "Kate" once
        // one has come.
        const bool nameStands = !named.empty() && progress_.named && !wrong;
        if ((!named.empty() && !nameStands) || (progress_.wrong && !wrong) ||
            (first && (right || wrong))) {
            faults.push_back("'" + whole + "' for '" + due.question + "'");
        }
        // Two tries left after the first wrong one, one after the second;
        // the same count while Theta is typed on row 1.
        if (wrong && triesLeft != progress_.triesLeft && triesLeft != progress_.triesLeft - 1) {
            faults.push_back("'" + whole + "' after " + Text(progress_.triesLeft) + " tries left");
        }
        if (wrong) {
            progress_.triesLeft = triesLeft;
        }
        progress_.asked = true;
        progress_.wrong = progress_.wrong || wrong;
        return;
    }
    if (due_ + 1 >= answers_.size() ||
        (!asks(answers_[due_ + 1]) && !(FollowPlanCell(p, rest) && asks(answers_[due_ + 1])))) {
        faults.push_back("row 1 reads '" + whole + "' where '" + due.question +
                         "' or the question after it is due");
        return;
    }
    // The next question: after "Duris", or plain after the value was shown
    // or a wait that asked nothing.
    const bool plain = progress_.explained || progress_.closed;
    if (plain ? right || wrong : !right) {
        faults.push_back("'" + whole + "' after '" + due.question + "'");
    }
    const Answer& next = answers_[due_ + 1];
    // The program's own cell is named only where the run does not follow the
    // student's: at the entering cell under the guard's own rule.
    const bool followed =
        next.kind == Step::PlanAmount ||
        (next.kind == Step::Corner && tables_[next.table].rule == PivotRule::SteepestEstimate);
    if (!named.empty() && (named != next.own || followed)) {
        faults.push_back("'" + whole + "' names a cell");
    }
    if (!progress_.closed) {
        Score(progress_);
    }
    ++due_;
    progress_ = Progress{};
    progress_.asked = true;
    progress_.named = !named.empty();
}

// The table of the answer being asked: the plan of the ordinary run's table
// (at the pause after the shift, the next one), its objective, the costs,
// supplies and demands, the frame, the objective lines of the tables before,
// and nothing outside the program's places.
void PracticeChecker::CheckTable(const Problem& p, const ScreenModel& s, bool pause,
                                 std::vector<std::string>& faults) const {
    if (InOpening()) {
        CheckOpening(p, s, faults);
        return;
    }
    const std::size_t k = p.TableNo - 1;
    // Nothing of the first plan's penalties, or any potential, is left
    // when the first table's objective is asked.
    if (answers_[due_].kind == Step::Objective && answers_[due_].table == 0) {
        for (int i = 1; i <= p.Na; ++i) {
            if (!Trimmed(s, layout::AlfaField(p.Nb), layout::UpperLine(i), 4).empty()) {
                faults.push_back("the alfa column of row " + Text(i) + " holds '" +
                                 Trimmed(s, layout::AlfaField(p.Nb), layout::UpperLine(i), 4) +
                                 "' before F1");
            }
        }
        for (int j = 1; j <= p.Nb; ++j) {
            if (!Trimmed(s, layout::CostStart(j), layout::BettaLine(p.Na), 6).empty()) {
                faults.push_back("the betta line of column " + Text(j) + " holds '" +
                                 Trimmed(s, layout::CostStart(j), layout::BettaLine(p.Na), 6) +
                                 "' before F1");
            }
        }
    }
    const TableAnswers& table = tables_[k];
    const std::size_t planIndex = pause ? k + 1 : k;
    if (answers_[due_].table != k) {
        faults.push_back("table " + Text(p.TableNo) + " while an answer of table " +
                         Text(static_cast<std::int64_t>(answers_[due_].table) + 1) + " is due");
    }
    if (planIndex >= tables_.size() || p.X != tables_[planIndex].plan) {
        faults.push_back("the plan is not that of the ordinary run's table " +
                         Text(static_cast<std::int64_t>(planIndex) + 1));
    }
    if (p.F != table.objective) {
        faults.push_back("F is " + Text(p.F) + ", the ordinary run's " + Text(table.objective));
    }
    CheckDataShown(p, s, faults, GivenColour);
    CheckSeparators(p, s, faults);
    const std::vector<std::string> outside = WrittenOutsideThePlaces(p, s);
    faults.insert(faults.end(), outside.begin(), outside.end());
    if (p.TableNo <= 23) {
        for (std::size_t j = 0; j < k; ++j) {
            const std::string line =
                "F" + Text(static_cast<std::int64_t>(j) + 1) + "=" + Text(tables_[j].objective);
            const std::string shown = RowFrom(s, 65, static_cast<int>(j) + 3);
            if (shown != line) {
                faults.push_back("objective line '" + shown + "', not '" + line + "'");
            }
        }
    }
}

void PracticeChecker::CheckOpening(const Problem& p, const ScreenModel& s,
                                   std::vector<std::string>& faults) const {
    const OpeningAnswers& o = tables_.front().opening;
    const Answer* due = due_ < answers_.size() ? &answers_[due_] : nullptr;
    // The plan is built once the problem is balanced and before its cells
    // are asked.
    const bool planBuilt = due != nullptr && (due_ > 0 || progress_.asked) &&
                           (due->kind == Step::PlanCell || due->kind == Step::PlanAmount);
    // The cells allocated so far hold their amounts: the plan is built as
    // the cells are asked.
    std::size_t made = 0;
    for (std::size_t n = 0; n <= due_ && n < answers_.size(); ++n) {
        made += answers_[n].kind == Step::PlanAmount ? 1 : 0;
    }
    for (std::size_t n = 0; planBuilt && n < made; ++n) {
        const Allocation& a = o.cells[n].allocation;
        if (p.X[a.row][a.col] != a.amount) {
            faults.push_back("the first plan is not the one the method gives for the cells "
                             "chosen: X" +
                             CellText(a.row, a.col) + " holds " + Text(p.X[a.row][a.col]));
            break;
        }
    }
    // The fictitious amount's field stays blank while it is asked.
    if (due != nullptr && due->kind == Step::Fictitious && !progress_.explained) {
        const bool supplier = o.party == FictitiousParty::Supplier;
        const int x = supplier ? 2 : layout::CellStart(p.Nb);
        const int y = supplier ? layout::LowerLine(p.Na) : 4;
        if (!Trimmed(s, x, y, 7).empty()) {
            faults.push_back("the fictitious amount's field shows '" + Trimmed(s, x, y, 7) +
                             "' while it is asked");
        }
    } else {
        CheckDataShown(p, s, faults, GivenColour);
    }
    CheckSeparators(p, s, faults);
    const std::vector<std::string> outside = WrittenOutsideThePlaces(p, s);
    faults.insert(faults.end(), outside.begin(), outside.end());
    // The amounts answered so far, each drawn once it is answered or shown.
    Matrix shown{};
    for (auto& row : shown) {
        row.fill(Empty);
    }
    for (std::size_t n = 0; n < due_ || (n == due_ && progress_.explained); ++n) {
        if (n < answers_.size() && answers_[n].kind == Step::PlanAmount) {
            const Allocation& a = o.cells[answers_[n].allocation].allocation;
            shown[a.row][a.col] = a.amount;
        }
    }
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const std::string want = shown[i][j] == Empty ? "" : Text(shown[i][j]);
            const std::string cell = Trimmed(s, layout::CellStart(j), layout::LowerLine(i), 7);
            if (cell != want ||
                (!want.empty() && s.At(layout::AmountEnd(j), layout::LowerLine(i)).ch == U' ')) {
                faults.push_back("cell " + CellText(i, j) + " shows '" + cell + "' before the " +
                                 "first table, not '" + want + "'");
            }
        }
    }
    // Vogel's penalties stand while they choose the cell asked for.
    if (!planBuilt || due->kind != Step::PlanCell || progress_.explained) {
        return;
    }
    const OpeningAnswers::Cell& cell = o.cells[due->allocation];
    for (int k = 1; k <= p.Na + p.Nb; ++k) {
        const bool row = k <= p.Na;
        const int line = row ? k : k - p.Na;
        const std::int32_t penalty = row ? cell.penalties.row[line] : cell.penalties.col[line];
        const std::string want =
            cell.byPenalties && penalty != Penalties::Closed ? Text(penalty) : "";
        const int x = row ? layout::AlfaField(p.Nb) : layout::CostStart(line);
        const int y = row ? layout::UpperLine(line) : layout::BettaLine(p.Na);
        const std::string shownPenalty = Trimmed(s, x, y, row ? 4 : 6);
        if (shownPenalty != want ||
            (!want.empty() && s.At(x + (row ? 1 : 0), y).colour != GivenColour &&
             s.At(x, y).colour != GivenColour)) {
            faults.push_back(std::string(row ? "row " : "column ") + Text(line) +
                             " shows the penalty '" + shownPenalty + "', not '" + want + "'");
        }
    }
}

CheckedRun RunPracticeChecked(std::span<const std::uint8_t> keys) {
    CheckedRun result;
    Problem problem;
    const FirstPlanRule rule = FirstPlanRuleOf(keys);
    PracticeChecker checker(keys, rule);
    ScriptKeys script(keys);
    PracticeContext context{&problem, &checker, &result.failure};
    script.Observe(ObservePracticeWait, &context);
    Console con(script);
    try {
        RunPractice(problem, con, nullptr, rule);
        result.finished = true;
    } catch (const InputEnded&) {
    } catch (const StopRun&) {
    }
    result.waits = checker.Waits();
    if (result.finished && result.failure.empty() && !checker.Ended()) {
        result.failure = "the practice ended without its final table\n" + ScreenDump(con.screen);
    }
    return result;
}
