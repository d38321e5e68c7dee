// The worked solution against the program's own run of the same problem:
// every table it writes must be the screen at that table's last key wait,
// and every number in its arithmetic the state's, with the arithmetic right.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "big_m.h"
#include "first_plan_names.h"
#include "method_loop.h"
#include "support/first_plan_rules.h"
#include "support/glpk_reference.h"
#include "support/page_text.h"
#include "support/plain_method.h"
#include "support/run.h"
#include "support/screen_places.h"
#include "support/solution_text.h"
#include "support/tables_told.h"
#include "support/texts.h"
#include "support/typed_problem.h"

namespace {

// ---------------------------------------------------------------------------
// Reading the lines back

// The numbers of a line in order. A minus directly before a digit is a
// sign, so "(-5)" and "-5" are -5; the minus of "a - b" is not.
std::vector<std::int64_t> NumbersOf(std::string_view line) {
    std::vector<std::int64_t> numbers;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (line[k] < '0' || line[k] > '9') {
            continue;
        }
        const bool negative = k > 0 && line[k - 1] == '-';
        std::int64_t value = 0;
        for (; k < line.size() && line[k] >= '0' && line[k] <= '9'; ++k) {
            value = value * 10 + (line[k] - '0');
        }
        numbers.push_back(negative ? -value : value);
    }
    return numbers;
}

// A value a + bM read back from a line.
struct Exact {
    std::int64_t a = 0;
    std::int64_t b = 0;
    friend bool operator==(const Exact&, const Exact&) = default;
};

// "1*20 + 30 - (-3)", "M*10 + 2*(M-4)": a sum of products of values a + bM,
// each written as the program writes one (12, -3, M, -2M, M-4, 3M+17), one
// that is negative or has an M term and a constant in parentheses, and at
// most one factor of a product with M; nothing else.
class Expression {
  public:
    explicit Expression(std::string_view text) : text_(text) {}

    std::optional<Exact> Value() {
        std::optional<Exact> sum = Term();
        for (;;) {
            Blanks();
            if (!sum || k_ == text_.size()) {
                return sum;
            }
            const char op = text_[k_];
            if ((op != '+' && op != '-') || k_ + 1 == text_.size() || text_[k_ + 1] != ' ') {
                return std::nullopt;
            }
            ++k_;
            const std::optional<Exact> term = Term();
            if (!term) {
                return std::nullopt;
            }
            const std::int64_t sign = op == '+' ? 1 : -1;
            sum = Exact{sum->a + sign * term->a, sum->b + sign * term->b};
        }
    }

  private:
    void Blanks() {
        while (k_ < text_.size() && text_[k_] == ' ') {
            ++k_;
        }
    }
    bool Digit() const { return k_ < text_.size() && text_[k_] >= '0' && text_[k_] <= '9'; }
    bool At(char c) const { return k_ < text_.size() && text_[k_] == c; }
    std::int64_t Digits() {
        std::int64_t value = 0;
        for (; Digit(); ++k_) {
            value = value * 10 + (text_[k_] - '0');
        }
        return value;
    }
    // [-][digits][M[+ or -, digits]]: a digit or an M at least.
    std::optional<Exact> Written() {
        const bool negative = At('-');
        k_ += negative ? 1 : 0;
        const bool digits = Digit();
        const std::int64_t number = Digits();
        if (!At('M')) {
            if (!digits) {
                return std::nullopt;
            }
            return Exact{negative ? -number : number, 0};
        }
        ++k_;
        Exact value{0, (digits ? number : 1) * (negative ? -1 : 1)};
        if (At('+') || At('-')) {
            const bool minus = At('-');
            ++k_;
            if (!Digit()) {
                return std::nullopt;
            }
            value.a = minus ? -Digits() : Digits();
        }
        return value;
    }
    std::optional<Exact> Factor() {
        Blanks();
        if (At('(')) {
            ++k_;
            const std::optional<Exact> inside = Written();
            if (!inside || !At(')')) {
                return std::nullopt;
            }
            ++k_;
            return inside;
        }
        return Written();
    }
    std::optional<Exact> Term() {
        std::optional<Exact> product = Factor();
        for (;;) {
            Blanks();
            if (!product || k_ == text_.size() || text_[k_] != '*') {
                return product;
            }
            ++k_;
            const std::optional<Exact> factor = Factor();
            if (!factor || (product->b != 0 && factor->b != 0)) {
                return std::nullopt;
            }
            product = product->b != 0 ? Exact{product->a * factor->a, product->b * factor->a}
                                      : Exact{product->a * factor->a, product->a * factor->b};
        }
    }

    std::string_view text_;
    std::size_t k_ = 0;
};

// Every part of the line between " = " that is a sum of products has one
// value: the arithmetic written out is right.
bool ArithmeticHolds(std::string_view line) {
    if (const std::size_t colon = line.find("): "); colon != std::string_view::npos) {
        line.remove_prefix(colon + 3);
    }
    std::optional<Exact> seen;
    for (;;) {
        const std::size_t eq = line.find(" = ");
        const std::optional<Exact> value = Expression(line.substr(0, eq)).Value();
        if (value && seen && *value != *seen) {
            return false;
        }
        seen = value ? value : seen;
        if (eq == std::string_view::npos) {
            return true;
        }
        line.remove_prefix(eq + 3);
    }
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// ---------------------------------------------------------------------------
// The two runs to hold it to

// The screen at every key wait of the program's run after the entry.
struct ScreenRun {
    std::size_t entryWaits = 0;
    std::vector<ScreenModel> waits;
    int status = 0;
};

ScreenRun RunOnScreen(const TypedProblem& t, FirstPlanRule rule) {
    ScreenRun run;
    const std::string entry = t.Keys();
    run.entryWaits = entry.size();
    RunRecord record = RunWithKeys(entry + std::string(3000, 'x'), RunProgram, rule);
    run.status = record.status;
    if (record.waits.size() > run.entryWaits) {
        run.waits.assign(record.waits.begin() + static_cast<std::ptrdiff_t>(run.entryWaits),
                         record.waits.end());
    }
    return run;
}

// The state of the method at the end of every table: its plan with the
// basic zeros, its objective and potentials; and the step from it, if any.
using StateRecord = TablesTold<true>;

// ---------------------------------------------------------------------------
// The checks

struct Faults {
    std::vector<std::string> found;
    void Add(const std::string& fault) { found.push_back(fault); }
    void Check(bool holds, const std::string& fault) {
        if (!holds) {
            Add(fault);
        }
    }
};

bool IsEmpty(const Problem& s, std::int64_t i, std::int64_t j) {
    return i >= 1 && i <= s.Na && j >= 1 && j <= s.Nb && s.X[i][j] == Empty;
}

// The entering cell the rule picks: the smallest estimate or the first
// negative one, in row order.
bool IsChosen(const Problem& s, std::int64_t row, std::int64_t col, bool steepest) {
    for (int i = 1; i <= s.Na; ++i) {
        for (int j = 1; j <= s.Nb; ++j) {
            if (s.X[i][j] != Empty) {
                continue;
            }
            const std::int32_t d = EstimateOf(s, i, j);
            const std::int32_t chosen = EstimateOf(s, static_cast<int>(row), static_cast<int>(col));
            const bool before = i < row || (i == row && j < col);
            if (steepest ? (d < chosen || (d == chosen && before)) : (d < 0 && before)) {
                return false;
            }
        }
    }
    return true;
}

// A cycle of the entering cell over basic cells: along its column first,
// then a row and a column in turn, back along its row.
bool IsCycleOf(const Problem& s, const std::vector<std::int64_t>& cells, std::int64_t row,
               std::int64_t col) {
    const std::size_t n = cells.size() / 2;
    if (cells.size() % 2 != 0 || n < 4 || n % 2 != 0 || cells[0] != row || cells[1] != col) {
        return false;
    }
    for (std::size_t k = 0; k < n; ++k) {
        const std::int64_t i = cells[2 * k];
        const std::int64_t j = cells[2 * k + 1];
        const std::int64_t ni = cells[2 * ((k + 1) % n)];
        const std::int64_t nj = cells[2 * ((k + 1) % n) + 1];
        const bool alongColumn = k % 2 == 0;
        if ((k > 0 && !IsBasic(s, i, j)) ||
            (alongColumn ? j != nj || i == ni : i != ni || j == nj)) {
            return false;
        }
    }
    return true;
}

// The "(-)" cells of a cycle as its line gives them, (row, col) pairs.
std::vector<std::int64_t> MinusCells(const std::vector<std::int64_t>& cycle) {
    std::vector<std::int64_t> cells;
    for (std::size_t c = 2; c + 1 < cycle.size(); c += 4) {
        cells.insert(cells.end(), {cycle[c], cycle[c + 1]});
    }
    return cells;
}

std::string Amount(std::int64_t i, std::int64_t j) {
    return "X[" + std::to_string(i) + "," + std::to_string(j) + "]";
}

// "Theta = min(X[1,2], X[2,1]) = min(40, 10) = 10": the "(-)" cells of the
// cycle in its order, their amounts in plan s, and the least of them. The
// least, or -1 when the line is not that.
std::int64_t ThetaOfMinimum(const std::vector<std::int64_t>& n,
                            const std::vector<std::int64_t>& cycle, const Problem& s) {
    const std::vector<std::int64_t> minus = MinusCells(cycle);
    const std::size_t m = minus.size() / 2;
    if (m < 2 || n.size() != 3 * m + 1 || !std::equal(minus.begin(), minus.end(), n.begin())) {
        return -1;
    }
    std::int64_t least = INT64_MAX;
    for (std::size_t c = 0; c < m; ++c) {
        const std::int64_t amount = s.X[minus[2 * c]][minus[2 * c + 1]];
        if (n[2 * m + c] != amount) {
            return -1;
        }
        least = std::min(least, amount);
    }
    return n.back() == least ? least : -1;
}

// The leaving line of a step from plan s to plan next: the "(-)" cells that
// held Theta, the one of them that is empty in the next plan leaving, the
// others staying as basic zeros.
std::string LeavingLine(const std::vector<std::int64_t>& cycle, std::int64_t theta,
                        const Problem& s, const Problem& next) {
    const std::vector<std::int64_t> minus = MinusCells(cycle);
    std::vector<std::string> tied;
    std::string leaving;
    std::string staying;
    for (std::size_t c = 0; c + 1 < minus.size(); c += 2) {
        const std::int64_t i = minus[c];
        const std::int64_t j = minus[c + 1];
        if (s.X[i][j] != theta) {
            continue;
        }
        tied.push_back(Amount(i, j));
        if (next.X[i][j] == Empty && leaving.empty()) {
            leaving = Amount(i, j) + " shigadi";
        } else if (next.X[i][j] == 0) {
            staying += ", " + Amount(i, j) + " = 0 kaladi";
        } else {
            return "(a cell that held Theta neither left nor stayed at 0)";
        }
    }
    std::string line;
    if (tied.size() > 1) {
        for (const std::string& cell : tied) {
            line += (line.empty() ? "" : ", ") + cell;
        }
        line += " = " + std::to_string(theta) + ": ";
    }
    return line + leaving + staying;
}

int BasicCount(const Problem& s) {
    int count = 0;
    for (int i = 1; i <= s.Na; ++i) {
        for (int j = 1; j <= s.Nb; ++j) {
            count += s.X[i][j] >= 0 ? 1 : 0;
        }
    }
    return count;
}

// The line that opens a kind of step, read from the line it stands before:
// its kind and what it must say, or no kind.
struct OpeningLine {
    std::string kind;
    std::string text;
};

OpeningLine OpeningBefore(const std::string& line, const std::string& after) {
    const std::vector<std::int64_t> n = NumbersOf(after);
    const std::string cell =
        n.size() >= 2 ? "(" + std::to_string(n[0]) + "," + std::to_string(n[1]) + ")" : "(?)";
    const std::string enters = cell + " torkozi zhosparga kiredi";
    if (StartsWith(line, "Potencialdar: ")) {
        return {"potentials", after == "alfa[1] = 0"
                                  ? "Potencialdar: bazistik torkozderde alfa[i] + betta[j] = "
                                    "C[i,j], alfa[1] = 0"
                                  : "(before alfa[1] = 0)"};
    }
    if (StartsWith(line, "Bagalaular: ")) {
        return {"estimates", StartsWith(after, "(") && after.find("): ") != std::string::npos
                                 ? "Bagalaular: bos torkozderde (i,j): C[i,j] - alfa[i] - betta[j]"
                                 : "(before an estimate)"};
    }
    if (StartsWith(line, "min d = ")) {
        return {"smallest",
                StartsWith(after, "X = (") && after.find(": min d = ") != std::string::npos
                    ? "min d = " + std::to_string(n.back()) + " < 0: " + enters
                    : "(before the entering cell)"};
    }
    if (StartsWith(line, "Birinshi teris bagalau ")) {
        return {"guard",
                StartsWith(after, "X = (") && after.find("birinshi d < 0") != std::string::npos
                    ? "Birinshi teris bagalau " + cell + ": " + std::to_string(n.back()) + ": " +
                          enters
                    : "(before the guard's entering cell)"};
    }
    if (StartsWith(line, "Cikl ")) {
        return {"cycle",
                after.find(")+ (") != std::string::npos
                    ? "Cikl " + cell + " torkozinen bastalip, tek bazistik torkozderde buriladi"
                    : "(before a cycle)"};
    }
    if (StartsWith(line, "(+) torkozderge")) {
        return {"shift", StartsWith(after, "Theta = min(")
                             ? "(+) torkozderge Theta kosiladi, (-) torkozderden Theta alinadi"
                             : "(before Theta)"};
    }
    if (StartsWith(line, "Barlik bagalaular")) {
        return {"optimal",
                after.empty() ? "Barlik bagalaular >= 0: zhospar tiimdi" : "(at the table's end)"};
    }
    return {};
}

// The lines of one table after its rows, up to the blank line. opened: the
// kinds of step opened by their line so far, each once, where it first
// comes.
void CheckTableArithmetic(const std::vector<std::string>& lines, std::size_t& k, const Problem& s,
                          const Problem* next, std::set<std::string>& opened, Faults& f) {
    const std::string where = "table " + std::to_string(s.TableNo) + ": ";
    int potentials = 0;
    int estimates = 0;
    std::vector<std::int64_t> entering;
    std::vector<std::int64_t> cycle;
    bool theta = false;
    std::int64_t thetaValue = -1;
    bool leaving = false;
    bool degenerateStep = false;
    int zeros = 0;
    std::vector<std::int64_t> degenerate;
    bool nextObjective = false;
    int empties = 0;
    for (int i = 1; i <= s.Na; ++i) {
        for (int j = 1; j <= s.Nb; ++j) {
            empties += s.X[i][j] == Empty ? 1 : 0;
        }
    }
    bool optimalSaid = false;
    const auto requireOpened = [&](const std::string& kind, const std::string& line) {
        f.Check(opened.contains(kind), where + "no opening before the first " + kind + ": " + line);
    };
    for (; k < lines.size() && !lines[k].empty(); ++k) {
        const std::string& line = lines[k];
        const std::vector<std::int64_t> n = NumbersOf(line);
        if (const OpeningLine opening =
                OpeningBefore(line, k + 1 < lines.size() ? lines[k + 1] : std::string());
            !opening.kind.empty()) {
            f.Check(opened.insert(opening.kind).second, where + "opened again: " + line);
            f.Check(line == opening.text, where + "not the opening of what follows: " + line +
                                              "\n  want " + opening.text);
            optimalSaid = optimalSaid || opening.kind == "optimal";
            continue;
        }
        f.Check(ArithmeticHolds(line), where + "wrong arithmetic: " + line);
        if (StartsWith(line, "k = ")) {
            degenerate = n;
            f.Check(zeros == 0 && line.ends_with(": azgindalgan zhospar"),
                    where + "the count of a degenerate plan out of place: " + line);
        } else if (line.find(":= 0") != std::string::npos) {
            ++zeros;
            f.Check(n.size() == 3 && IsBasic(s, n[0], n[1]) && s.X[n[0]][n[1]] == 0,
                    where + "no basic zero there: " + line);
        } else if (line == "alfa[1] = 0") {
            ++potentials;
            requireOpened("potentials", line);
        } else if (StartsWith(line, "betta[")) {
            ++potentials;
            f.Check(n.size() == 7 && IsBasic(s, n[1], n[2]) && n[0] == n[2] && n[3] == n[1] &&
                        n[4] == s.C[n[1]][n[2]] && n[5] == s.alfa[n[1]] && n[6] == s.betta[n[0]],
                    where + "not the state's betta: " + line);
        } else if (StartsWith(line, "alfa[")) {
            ++potentials;
            f.Check(n.size() == 7 && IsBasic(s, n[1], n[2]) && n[0] == n[1] && n[3] == n[2] &&
                        n[4] == s.C[n[1]][n[2]] && n[5] == s.betta[n[2]] && n[6] == s.alfa[n[0]],
                    where + "not the state's alfa: " + line);
        } else if (StartsWith(line, "F") && line.find("Theta") != std::string::npos) {
            nextObjective = true;
            f.Check(next != nullptr && n.size() == 6 && n[0] == s.TableNo + 1 &&
                        n[1] == s.TableNo && n[2] == s.F && n[5] == next->F,
                    where + "not the next table's F: " + line);
        } else if (StartsWith(line, "F")) {
            f.Check(n.size() >= 2 && n[0] == s.TableNo && n.back() == s.F,
                    where + "not the state's F: " + line);
        } else if (StartsWith(line, "X = (")) {
            // "birinshi d < 0" holds a 0 of its own.
            entering = n.size() >= 3 ? std::vector<std::int64_t>{n[0], n[1], n.back()}
                                     : std::vector<std::int64_t>{};
            const bool steepest = line.find(": min d = ") != std::string::npos;
            requireOpened(steepest ? "smallest" : "guard", line);
            f.Check(n.size() == (steepest ? 3u : 4u) && IsEmpty(s, n[0], n[1]) &&
                        n.back() == EstimateOf(s, static_cast<int>(n[0]), static_cast<int>(n[1])) &&
                        n.back() < 0 && IsChosen(s, n[0], n[1], steepest),
                    where + "not the entering cell: " + line);
        } else if (StartsWith(line, "Theta = min(")) {
            theta = true;
            requireOpened("shift", line);
            thetaValue = ThetaOfMinimum(n, cycle, s);
            f.Check(thetaValue >= 0 && next != nullptr && entering.size() == 3 &&
                        next->X[entering[0]][entering[1]] == thetaValue,
                    where + "not the least amount of the \"(-)\" cells: " + line);
        } else if (line.find(" shigadi") != std::string::npos) {
            leaving = true;
            const std::string want =
                next != nullptr ? LeavingLine(cycle, thetaValue, s, *next) : "(no step)";
            f.Check(theta && line == want,
                    where + "not the cells of Theta: " + line + "\n  want " + want);
        } else if (line == "Theta = 0: azgindalgan kadam") {
            degenerateStep = true;
            f.Check(leaving && thetaValue == 0, where + "a degenerate step of Theta > 0");
        } else if (line.find(")+ (") != std::string::npos) {
            cycle = n;
            requireOpened("cycle", line);
            f.Check(entering.size() == 3 && IsCycleOf(s, n, entering[0], entering[1]),
                    where + "not the cycle of the entering cell: " + line);
        } else if (StartsWith(line, "(") && line.find("): ") != std::string::npos) {
            ++estimates;
            requireOpened("estimates", line);
            f.Check(n.size() == 6 && IsEmpty(s, n[0], n[1]) && n[2] == s.C[n[0]][n[1]] &&
                        n[3] == s.alfa[n[0]] && n[4] == s.betta[n[1]] &&
                        n[5] == EstimateOf(s, static_cast<int>(n[0]), static_cast<int>(n[1])),
                    where + "not the state's estimate: " + line);
        } else {
            f.Add(where + "a line of no kind: " + line);
        }
    }
    f.Check(potentials == s.Na + s.Nb, where + std::to_string(potentials) + " potentials");
    const int basicBefore = BasicCount(s) - zeros;
    const int basis = s.Na + s.Nb - 1;
    f.Check(zeros == 0 ? degenerate.empty()
                       : degenerate == std::vector<std::int64_t>{basicBefore, -1, basis} &&
                             basicBefore < basis,
            where + "not the count of the plan's basic cells before its " + std::to_string(zeros) +
                " basic zeros");
    f.Check(degenerateStep == (thetaValue == 0), where + "a step of Theta 0 not called degenerate");
    f.Check(estimates == empties, where + std::to_string(estimates) + " estimates");
    const bool step = next != nullptr;
    f.Check(optimalSaid == !step, where + (step ? "the optimal plan's line before the end"
                                                : "no line that says the plan is optimal"));
    f.Check(!entering.empty() == step && !cycle.empty() == step && theta == step &&
                leaving == step && nextObjective == step,
            where + (step ? "the step is missing a line" : "a step after the last table"));
}

// What the run knows at its end, for the lines that answer the problem.
struct Answer {
    FictitiousParty party = FictitiousParty::None;
    // The largest amount a plan of the optimal cost ships on the empty
    // cells of estimate 0, by GLPK.
    std::int64_t largestOnZeros = -1;
};

int RealRows(const Problem& s, FictitiousParty party) {
    return party == FictitiousParty::Supplier ? s.Na - 1 : s.Na;
}

int RealColumns(const Problem& s, FictitiousParty party) {
    return party == FictitiousParty::Consumer ? s.Nb - 1 : s.Nb;
}

// The fictitious party's line of a cell: "A2: 10 artik" (a supplier's amount
// left over) or "B2: 10 zhetpeidi" (a consumer's shortfall); empty for a
// real cell.
std::string PartyLine(const Problem& s, FictitiousParty party, int i, int j, std::int64_t x) {
    if (party == FictitiousParty::Consumer && j == s.Nb) {
        return "A" + std::to_string(i) + ": " + std::to_string(x) + " artik";
    }
    if (party == FictitiousParty::Supplier && i == s.Na) {
        return "B" + std::to_string(j) + ": " + std::to_string(x) + " zhetpeidi";
    }
    return "";
}

// The plan as the answer gives it, read back from line k on into plan:
// the real routes, then a line for each amount of the fictitious party.
// False when the lines are not of that form.
bool ReadAnswerPlan(const std::vector<std::string>& lines, std::size_t& k, const Problem& s,
                    FictitiousParty party, Matrix& plan) {
    plan = {};
    if (k >= lines.size()) {
        return false;
    }
    const std::vector<std::int64_t> routes = NumbersOf(lines[k++]);
    if (routes.size() % 3 != 0) {
        return false;
    }
    for (std::size_t r = 0; r < routes.size(); r += 3) {
        const std::int64_t i = routes[r];
        const std::int64_t j = routes[r + 1];
        if (i < 1 || i > RealRows(s, party) || j < 1 || j > RealColumns(s, party) ||
            routes[r + 2] < 0 || plan[i][j] != 0) {
            return false;
        }
        plan[i][j] = static_cast<std::int32_t>(routes[r + 2]);
    }
    for (; k < lines.size(); ++k) {
        const std::vector<std::int64_t> n = NumbersOf(lines[k]);
        if (n.size() != 2 || n[0] < 1 ||
            n[0] > (party == FictitiousParty::Consumer ? s.Na : s.Nb)) {
            return true;
        }
        const int i = party == FictitiousParty::Consumer ? static_cast<int>(n[0]) : s.Na;
        const int j = party == FictitiousParty::Consumer ? s.Nb : static_cast<int>(n[0]);
        if (lines[k] != PartyLine(s, party, i, j, n[1]) || n[1] <= 0) {
            return true; // not a line of the party: the next kind of line
        }
        plan[i][j] = static_cast<std::int32_t>(n[1]);
    }
    return true;
}

// "Theta = min(X[2,2], X[1,1]) = min(10, 10) = 10 > 0" of an empty cell of
// estimate 0 at the end: its cycle, and the Theta it would move.
std::int64_t CheckZeroEstimate(const std::vector<std::string>& lines, std::size_t& k,
                               const Problem& s, int i, int j, Faults& f) {
    const std::string where =
        "the estimate 0 of (" + std::to_string(i) + "," + std::to_string(j) + "): ";
    f.Check(k < lines.size() &&
                lines[k] == "(" + std::to_string(i) + "," + std::to_string(j) + "): d = 0",
            where + "not named");
    ++k;
    const std::vector<std::int64_t> cycle =
        k < lines.size() ? NumbersOf(lines[k]) : std::vector<std::int64_t>{};
    f.Check(IsCycleOf(s, cycle, i, j), where + "not its cycle");
    ++k;
    const std::string line = k < lines.size() ? lines[k] : "";
    std::string_view figures = line;
    const bool positive = figures.ends_with(" > 0");
    figures.remove_suffix(positive ? 4 : 0);
    const std::int64_t theta =
        StartsWith(line, "Theta = min(") ? ThetaOfMinimum(NumbersOf(figures), cycle, s) : -1;
    f.Check(theta >= 0 && positive == (theta > 0), where + "not its Theta: " + line);
    ++k;
    return theta;
}

// The steps from the optimal table s to another optimal plan, from line k
// on: each an empty cell of estimate 0 ("(2,1): 4 - 2 - 2 = 0"), its cycle,
// Theta, the cell that leaves and a degenerate step's words, each on the
// plan the step before left. Returns the plan they reach.
Problem CheckStepsToOtherOptimum(const std::vector<std::string>& lines, std::size_t& k,
                                 const Problem& s, Faults& f) {
    Problem reached = s;
    for (int step = 1;
         k < lines.size() && StartsWith(lines[k], "(") && lines[k].find("): ") != std::string::npos;
         ++step) {
        const std::string where = "step " + std::to_string(step) + " to another optimum: ";
        const std::vector<std::int64_t> e = NumbersOf(lines[k]);
        const bool cell = e.size() == 6 && IsEmpty(reached, e[0], e[1]);
        f.Check(cell && e[2] == s.C[e[0]][e[1]] && e[3] == s.alfa[e[0]] && e[4] == s.betta[e[1]] &&
                    e[5] == 0 && ArithmeticHolds(lines[k]),
                where + "not an empty cell of estimate 0: " + lines[k]);
        if (!cell) {
            return reached;
        }
        ++k;
        const std::vector<std::int64_t> cycle =
            k < lines.size() ? NumbersOf(lines[k]) : std::vector<std::int64_t>{};
        const bool isCycle = IsCycleOf(reached, cycle, e[0], e[1]);
        f.Check(isCycle, where + "not its cycle");
        ++k;
        const std::int64_t theta =
            isCycle && k < lines.size() && StartsWith(lines[k], "Theta = min(")
                ? ThetaOfMinimum(NumbersOf(lines[k]), cycle, reached)
                : -1;
        f.Check(theta >= 0, where + "not the least amount of the \"(-)\" cells");
        if (theta < 0) {
            return reached;
        }
        ++k;
        // The shift, and the cell that leaves as its line names it.
        Problem next = reached;
        for (std::size_t c = 0; c + 1 < cycle.size(); c += 2) {
            std::int32_t& x = next.X[cycle[c]][cycle[c + 1]];
            x = c == 0 ? static_cast<std::int32_t>(theta)
                       : x + static_cast<std::int32_t>((c / 2) % 2 == 0 ? theta : -theta);
        }
        const std::string leaving = k < lines.size() ? lines[k] : "";
        const std::size_t leaves = leaving.find("] shigadi");
        const std::size_t name = leaving.rfind("X[", leaves);
        const std::vector<std::int64_t> left =
            leaves == std::string::npos || name == std::string::npos
                ? std::vector<std::int64_t>{}
                : NumbersOf(leaving.substr(name, leaves - name));
        f.Check(left.size() == 2 && IsBasic(reached, left[0], left[1]) &&
                    next.X[left[0]][left[1]] == 0,
                where + "not a cell that leaves: " + leaving);
        if (left.size() != 2) {
            return reached;
        }
        next.X[left[0]][left[1]] = Empty;
        f.Check(leaving == LeavingLine(cycle, theta, reached, next),
                where + "not the cells of Theta: " + leaving);
        ++k;
        if (theta == 0) {
            f.Check(k < lines.size() && lines[k] == "Theta = 0: azgindalgan kadam",
                    where + "a step of Theta 0 not called degenerate");
            ++k;
        }
        reached = next;
    }
    return reached;
}

// The end: the plan, F, the smallest estimate and the potentials' total,
// each empty cell of estimate 0, and whether the optimum is unique, held to
// GLPK's decision: another plan of the optimal cost is written out exactly
// when one can ship something on those cells, and it ships as much there as
// any.
void CheckEnd(const std::vector<std::string>& lines, std::size_t k, const Problem& s,
              const Answer& answer, Faults& f) {
    f.Check(k < lines.size() && lines[k] == "Sheshim tiimdi", "no \"Sheshim tiimdi\" at the end");
    ++k;
    Matrix final{};
    bool ships = false;
    for (int i = 1; i <= RealRows(s, answer.party); ++i) {
        for (int j = 1; j <= RealColumns(s, answer.party); ++j) {
            ships = ships || s.X[i][j] > 0;
        }
    }
    for (int i = 1; i <= s.Na; ++i) {
        for (int j = 1; j <= s.Nb; ++j) {
            final[i][j] = std::max(s.X[i][j], 0);
        }
    }
    Matrix plan{};
    const std::size_t planLine = k;
    f.Check(ReadAnswerPlan(lines, k, s, answer.party, plan) && plan == final,
            "not the final plan: " + (planLine < lines.size() ? lines[planLine] : ""));
    // The real routes that ship, or the real basic cells when none does.
    std::vector<std::int64_t> routes;
    for (int i = 1; i <= RealRows(s, answer.party); ++i) {
        for (int j = 1; j <= RealColumns(s, answer.party); ++j) {
            if (s.X[i][j] > 0 || (!ships && s.X[i][j] == 0)) {
                routes.insert(routes.end(), {i, j, s.X[i][j]});
            }
        }
    }
    f.Check(planLine < lines.size() && NumbersOf(lines[planLine]) == routes,
            "not the real routes of the final plan");
    f.Check(k < lines.size() && NumbersOf(lines[k]) == std::vector<std::int64_t>{s.TableNo, s.F},
            "not the final F");
    ++k;
    std::int32_t least = INT32_MAX;
    for (int i = 1; i <= s.Na; ++i) {
        for (int j = 1; j <= s.Nb; ++j) {
            least = s.X[i][j] == Empty ? std::min(least, EstimateOf(s, i, j)) : least;
        }
    }
    f.Check(k < lines.size() && lines[k] == "min d = " + std::to_string(least) + " >= 0",
            "not the smallest estimate");
    ++k;
    const std::string total = " = " + std::to_string(s.F) + " = F" + std::to_string(s.TableNo);
    f.Check(k < lines.size() && StartsWith(lines[k], "A*alfa + B*betta = ") &&
                lines[k].ends_with(total) && ArithmeticHolds(lines[k]),
            "the potentials' total is not F");
    ++k;
    bool freed = false; // a cell of estimate 0 moves Theta > 0 on its own cycle
    for (int i = 1; i <= s.Na; ++i) {
        for (int j = 1; j <= s.Nb; ++j) {
            if (s.X[i][j] == Empty && EstimateOf(s, i, j) == 0) {
                freed = CheckZeroEstimate(lines, k, s, i, j, f) > 0 || freed;
            }
        }
    }
    // Another plan that no such cycle reaches alone is derived by the steps
    // of Theta 0 that lead to it.
    const std::size_t stepsFrom = k;
    const Problem reached = CheckStepsToOtherOptimum(lines, k, s, f);
    const bool derived = answer.largestOnZeros > 0 && !freed;
    f.Check((k > stepsFrom) == derived,
            derived ? "another plan stated without the steps to it" : "steps to no other plan");
    const std::string verdict = k < lines.size() ? lines[k] : "(none)";
    ++k;
    if (answer.largestOnZeros == 0) {
        f.Check(verdict == "Tiimdi zhospar zhalgiz", "a unique optimum, but: " + verdict);
    } else {
        f.Check(verdict == "Baska tiimdi zhospar bar",
                "GLPK ships " + std::to_string(answer.largestOnZeros) +
                    " on the cells of estimate 0, but: " + verdict);
        Matrix other{};
        f.Check(ReadAnswerPlan(lines, k, s, answer.party, other), "no other plan");
        Matrix stepped{};
        for (int i = 1; i <= s.Na; ++i) {
            for (int j = 1; j <= s.Nb; ++j) {
                stepped[i][j] = std::max(reached.X[i][j], 0);
            }
        }
        f.Check(!derived || stepped == other, "the steps do not reach the other plan");
        std::int64_t cost = 0;
        std::int64_t onZeros = 0;
        Vector rows{};
        Vector cols{};
        for (int i = 1; i <= s.Na; ++i) {
            for (int j = 1; j <= s.Nb; ++j) {
                cost += std::int64_t{s.C[i][j]} * other[i][j];
                onZeros += s.X[i][j] == Empty && EstimateOf(s, i, j) == 0 ? other[i][j] : 0;
                rows[i] += other[i][j];
                cols[j] += other[i][j];
            }
        }
        bool balanced = true;
        for (int i = 1; i <= s.Na; ++i) {
            balanced = balanced && rows[i] == s.A[i];
        }
        for (int j = 1; j <= s.Nb; ++j) {
            balanced = balanced && cols[j] == s.B[j];
        }
        f.Check(balanced, "the other plan does not ship the supplies to the demands");
        f.Check(cost == s.F, "the other plan costs " + std::to_string(cost));
        f.Check(onZeros == answer.largestOnZeros,
                "the other plan ships " + std::to_string(onZeros) +
                    " on the cells of estimate 0, GLPK " + std::to_string(answer.largestOnZeros));
        const std::string line = k < lines.size() ? lines[k] : "";
        f.Check(StartsWith(line, "F = ") && line.ends_with(total) && ArithmeticHolds(line),
                "not the other plan's F: " + line);
        ++k;
    }
    f.Check(k >= lines.size(), "a line after the answer: " + (k < lines.size() ? lines[k] : ""));
}

// The first plan cell by cell: each amount what is left of its row's supply
// or its column's demand, whichever is smaller, adding up to the plan of the
// first table.
void CheckFirstPlan(const std::vector<std::string>& lines, const Problem& first, Faults& f) {
    Vector restA = first.A;
    Vector restB = first.B;
    Matrix plan{};
    for (std::size_t k = 0; k < lines.size() && !lines[k].empty(); ++k) {
        if (!StartsWith(lines[k], "X[")) {
            continue;
        }
        const std::vector<std::int64_t> n = NumbersOf(lines[k]);
        if (n.size() != 5 || n[0] < 1 || n[0] > first.Na || n[1] < 1 || n[1] > first.Nb) {
            f.Add("not a cell of the first plan: " + lines[k]);
            return;
        }
        const auto i = static_cast<std::size_t>(n[0]);
        const auto j = static_cast<std::size_t>(n[1]);
        f.Check(n[2] == restA[i] && n[3] == restB[j] && n[4] == std::min(n[2], n[3]) && n[4] > 0,
                "not what is left: " + lines[k]);
        restA[i] -= static_cast<std::int32_t>(n[4]);
        restB[j] -= static_cast<std::int32_t>(n[4]);
        plan[i][j] += static_cast<std::int32_t>(n[4]);
    }
    for (int i = 1; i <= first.Na; ++i) {
        for (int j = 1; j <= first.Nb; ++j) {
            f.Check(plan[i][j] == std::max(first.X[i][j], 0),
                    "the first plan's construction gives another amount at (" + std::to_string(i) +
                        "," + std::to_string(j) + ")");
        }
    }
}

// The screen's rows 2 to 3Na+7, columns 1 to 8Nb+16, as text.
std::vector<std::string> TableRowsOf(const ScreenModel& screen, int na, int nb) {
    std::vector<std::string> rows;
    for (int y = 2; y <= layout::BottomBorder(na); ++y) {
        std::string row = TextAt(screen, 1, y, 8 * nb + 16);
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(row);
    }
    return rows;
}

// The lines before the first table: the sums, the party balancing added and
// why, the rule of the first plan by its name, then the plan's cells.
void CheckOpening(const std::vector<std::string>& lines, const TypedProblem& t, FirstPlanRule rule,
                  const Problem& first, FictitiousParty party, Faults& f) {
    std::size_t k = 0;
    for (const auto& [name, amounts, total] :
         {std::tuple{"SumA = ", &t.supplies, t.TotalSupply()},
          std::tuple{"SumB = ", &t.demands, t.TotalDemand()}}) {
        std::vector<std::int64_t> want(amounts->begin(), amounts->end());
        want.push_back(total);
        f.Check(k < lines.size() && StartsWith(lines[k], name) && NumbersOf(lines[k]) == want,
                std::string("not the sum ") + name);
        ++k;
    }
    const std::int64_t gap = t.TotalSupply() - t.TotalDemand();
    if (party != FictitiousParty::None) {
        const bool consumer = party == FictitiousParty::Consumer;
        const std::vector<std::int64_t> want =
            consumer ? std::vector<std::int64_t>{first.Nb, t.TotalSupply(), t.TotalDemand(), gap}
                     : std::vector<std::int64_t>{first.Na, t.TotalDemand(), t.TotalSupply(), -gap};
        const std::string_view words =
            consumer ? "Zhalgan tutunshi B[" : "Zhalgan tasimaldaushi A[";
        f.Check(k < lines.size() && StartsWith(lines[k], words) && NumbersOf(lines[k]) == want &&
                    want.back() == (consumer ? first.B[first.Nb] : first.A[first.Na]),
                "not the fictitious party: " + (k < lines.size() ? lines[k] : ""));
        ++k;
    }
    const std::string ruleLine = "Bastapki zhospar: " + std::string(FirstPlanRuleName(rule));
    f.Check(k < lines.size() && lines[k] == ruleLine, "not the rule of the first plan");
    for (++k; k < lines.size() && !lines[k].empty(); ++k) {
        f.Check(StartsWith(lines[k], "X[") || StartsWith(lines[k], "P("),
                "not a line of the first plan: " + lines[k]);
    }
}

std::vector<std::string> DisagreementsOf(const TypedProblem& t, FirstPlanRule rule,
                                         const std::string& text) {
    Faults f;
    const ScreenRun screen = RunOnScreen(t, rule);
    f.Check(screen.status == 0, "the program's run did not end");
    StateRecord states;
    Problem p = EnteredProblem(t);
    MethodOptions options;
    options.firstPlan = rule;
    RunMethod(p, states, options);
    const std::vector<std::string> lines = LinesOf(text);

    const bool open = t.TotalSupply() != t.TotalDemand();
    const FictitiousParty party = !open                               ? FictitiousParty::None
                                  : t.TotalSupply() > t.TotalDemand() ? FictitiousParty::Consumer
                                                                      : FictitiousParty::Supplier;
    const std::size_t tables = states.tables.size();
    const std::size_t firstTableWait = open ? 1 : 0;
    f.Check(screen.waits.size() == firstTableWait + 2 * tables,
            std::to_string(screen.waits.size()) + " waits for " + std::to_string(tables) +
                " tables");
    std::size_t k = 0;
    f.Check(tables > 0, "no table");
    for (; k < lines.size() && !lines[k].empty(); ++k) {
        f.Check(ArithmeticHolds(lines[k]), "wrong arithmetic: " + lines[k]);
    }
    if (tables > 0) {
        CheckOpening(lines, t, rule, states.tables[0].state, party, f);
        CheckFirstPlan(lines, states.tables[0].state, f);
    }
    std::set<std::string> opened;
    for (std::size_t table = 0; table < tables && f.found.empty(); ++table) {
        const Problem& s = states.tables[table].state;
        ++k; // the blank line
        const std::string title = "Tablica N" + std::to_string(table + 1);
        f.Check(k < lines.size() && StartsWith(lines[k], title + " ") &&
                    lines[k].ends_with(open ? "Ashik esep" : "Tuik esep"),
                "no title " + title);
        ++k;
        const std::vector<std::string> rows =
            TableRowsOf(screen.waits[firstTableWait + 2 * table + 1], s.Na, s.Nb);
        for (std::size_t r = 0; r < rows.size(); ++r, ++k) {
            f.Check(k < lines.size() && lines[k] == rows[r],
                    title + ", row " + std::to_string(r + 2) + " is not the screen's:\n  " +
                        (k < lines.size() ? lines[k] : "(none)") + "\n  " + rows[r]);
        }
        f.Check(k < lines.size() && lines[k].empty(), title + ": no blank line after the table");
        ++k;
        const Problem* next = table + 1 < tables ? &states.tables[table + 1].state : nullptr;
        CheckTableArithmetic(lines, k, s, next, opened, f);
    }
    if (f.found.empty()) {
        Answer answer;
        answer.party = party;
        const Reference ref = GlpkOptimum(t);
        f.Check(ref.solved && ref.optimum == p.F, "GLPK's optimum is not the run's F");
        Matrix onZeros{};
        for (int i = 1; i <= p.Na; ++i) {
            for (int j = 1; j <= p.Nb; ++j) {
                onZeros[i][j] = p.X[i][j] == Empty && EstimateOf(p, i, j) == 0 ? 1 : 0;
            }
        }
        answer.largestOnZeros = GlpkLargestOn(p, ref.optimum, onZeros);
        f.Check(answer.largestOnZeros >= 0, "GLPK found no plan of the optimal cost");
        CheckEnd(lines, k + 1, p, answer, f);
    }
    return f.found;
}

// The cells of a Markdown table row: "| a | b |  |" is a, b and "".
std::vector<std::string> CellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::size_t start = 1;
    for (std::size_t bar; (bar = row.find('|', start)) != std::string::npos; start = bar + 1) {
        std::string cell = row.substr(start, bar - start);
        cell = cell.size() >= 2 ? cell.substr(1, cell.size() - 2) : "?";
        cells.push_back(cell);
    }
    return cells;
}

// Each table of the Markdown, its rows but the rule under the header.
std::vector<std::vector<std::vector<std::string>>> MarkdownTables(const std::string& text) {
    std::vector<std::vector<std::vector<std::string>>> tables;
    bool inTable = false;
    for (const std::string& line : LinesOf(text)) {
        const bool row = StartsWith(line, "|");
        if (row && !inTable) {
            tables.emplace_back();
        }
        inTable = row;
        if (row && !StartsWith(line, "| --- ")) {
            tables.back().push_back(CellsOf(line));
        }
    }
    return tables;
}

// The Markdown rows of a table as the values give them, each value whole:
// the plan, the potentials, and when the table shows its step the
// estimates, the "X" after the entering cell's and the marks after the
// costs of the cycle.
std::vector<std::vector<std::string>> ExpectedRows(const Problem& s,
                                                   const StateRecord::Table* step) {
    const auto text = [](std::int64_t v) { return std::to_string(v); };
    std::vector<std::vector<std::string>> rows;
    rows.push_back({"\\\\Bj"});
    rows.push_back({"Ai\\\\"});
    for (int j = 1; j <= s.Nb; ++j) {
        rows[0].push_back("B" + text(j));
        rows[1].push_back(text(s.B[j]));
    }
    rows[0].push_back("");
    rows[1].push_back("alfa");
    for (int i = 1; i <= s.Na; ++i) {
        std::vector<std::string> upper = {"A" + text(i)};
        std::vector<std::string> lower = {text(s.A[i])};
        for (int j = 1; j <= s.Nb; ++j) {
            std::string cost = MValueText(s.C[i][j]);
            if (step != nullptr) {
                for (std::size_t k = 0; k < step->cycle.size(); ++k) {
                    if (step->cycle[k].row == i && step->cycle[k].col == j) {
                        // One blank before the mark, whatever the cost's width.
                        cost += k % 2 == 0 ? " (+)" : " (-)";
                    }
                }
            }
            upper.push_back(cost);
            std::string amount;
            if (s.X[i][j] >= 0) {
                amount = text(s.X[i][j]);
            } else if (step != nullptr) {
                amount = "(" + MValueText(EstimateOf(s, i, j)) + ")";
                const bool entering = step->entering.row == i && step->entering.col == j;
                amount += entering && !step->cycle.empty() ? " X" : "";
            }
            lower.push_back(amount);
        }
        upper.push_back(MValueText(s.alfa[i]));
        lower.push_back("");
        rows.push_back(upper);
        rows.push_back(lower);
    }
    std::vector<std::string> betta = {"betta"};
    for (int j = 1; j <= s.Nb; ++j) {
        betta.push_back(MValueText(s.betta[j]));
    }
    betta.push_back("");
    rows.push_back(betta);
    return rows;
}

// Each table of the page, its cells as a reader sees them, a backslash
// doubled as in Markdown.
std::vector<std::vector<std::vector<std::string>>> PageTablesAsMarkdown(const std::string& page) {
    std::vector<std::vector<std::vector<std::string>>> tables;
    for (const auto& rows : PageTables(page)) {
        auto& table = tables.emplace_back();
        for (const auto& cells : rows) {
            auto& row = table.emplace_back();
            for (const std::string_view cell : cells) {
                std::string text;
                for (const char ch : TextOf(cell)) {
                    text += ch == '\\' ? "\\\\" : std::string(1, ch);
                }
                row.push_back(text);
            }
        }
    }
    return tables;
}

// Every cell of every Markdown table, or every table of the page, against
// the values of its table: those after the shift for a step, the final
// table without its estimates.
std::vector<std::string> TableCellDisagreements(const TypedProblem& t, SolutionFormat format) {
    Faults f;
    StateRecord states;
    Problem p = EnteredProblem(t);
    RunMethod(p, states);
    const SolutionOutput solution = WrittenSolution(EnteredProblem(t), format);
    const auto tables = format == SolutionFormat::Html ? PageTablesAsMarkdown(solution.text)
                                                       : MarkdownTables(solution.text);
    f.Check(tables.size() == states.tables.size(),
            std::to_string(tables.size()) + " tables for " + std::to_string(states.tables.size()));
    for (std::size_t k = 0; k < tables.size() && k < states.tables.size(); ++k) {
        const bool last = k + 1 == states.tables.size();
        const auto expected =
            ExpectedRows(states.tables[k].state, last ? nullptr : &states.tables[k]);
        f.Check(tables[k].size() == expected.size(), "table " + std::to_string(k + 1) + ": " +
                                                         std::to_string(tables[k].size()) +
                                                         " rows");
        for (std::size_t r = 0; r < tables[k].size() && r < expected.size(); ++r) {
            std::string written;
            std::string wanted;
            for (const std::string& cell : tables[k][r]) {
                written += "[" + cell + "]";
            }
            for (const std::string& cell : expected[r]) {
                wanted += "[" + cell + "]";
            }
            f.Check(written == wanted, "table " + std::to_string(k + 1) + ", row " +
                                           std::to_string(r + 1) + ":\n  " + written + "\n  " +
                                           wanted);
        }
    }
    return f.found;
}

std::vector<std::string> Disagreements(const TypedProblem& t,
                                       FirstPlanRule rule = FirstPlanRule::RowMinimum) {
    MethodOptions options;
    options.firstPlan = rule;
    const SolutionOutput solution =
        WrittenSolution(EnteredProblem(t), SolutionFormat::Text, options);
    if (solution.status != 0) {
        return {"the solution was not written"};
    }
    return DisagreementsOf(t, rule, solution.text);
}

std::string Report(const TypedProblem& t, const std::vector<std::string>& faults) {
    std::string text = "problem " + t.Describe();
    for (const auto& fault : faults) {
        text += "\n  " + fault;
    }
    return text;
}

// ---------------------------------------------------------------------------
// The problems

// The problems of the whole runs whose every screen is kept.
const TypedProblem WholeRunProblems[] = {
    {{50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}}},
    {{123456, 5, 10}, {20, 40, 20}, {{9999, 0, 12}, {1, 1, 1}, {7, 8, 9}}},
    {{10, 20}, {15, 15}, {{1, 2}, {3, 4}}},
    {{10, 20, 30, 40, 50},
     {35, 35, 35, 35, 35},
     {{3, 5, 7, 2, 9}, {4, 4, 4, 4, 4}, {1, 2, 3, 4, 5}, {9, 8, 7, 6, 5}, {2, 6, 3, 1, 8}}},
    {{10, 25}, {15, 15}, {{4, 6}, {3, 9}}},
    {{10, 20, 30}, {10, 20, 30}, {{1, 9, 9}, {9, 1, 9}, {9, 9, 1}}},
    {{50, 20, 10}, {20, 40, 20}, {{1000, 1000, 6000}, {5000, 8000, 8000}, {8000, 2000, 8000}}},
    {{50, 40}, {20, 30, 40}, {{6, 7000, 8000}, {4000, 2, 8}}},
    // Marks after costs of one to four digits, and estimates of -10000 and
    // below.
    {{50, 20, 10}, {20, 40, 20}, {{1, 10, 600}, {50, 800, 800}, {800, 20, 477}}},
    {{70, 80, 30}, {50, 20, 110}, {{2, 5000, 7000}, {8000, 5, 7000}, {6000, 9, 9000}}},
    // Another optimal plan only behind a step of Theta 0.
    {{20, 20, 20}, {20, 20, 20}, {{6, 3, 5}, {4, 5, 3}, {4, 5, 3}}},
};

TEST(SolutionAgreement, WholeRunsAgreeWithTheScreenAndTheState) {
    for (const FirstPlanRule rule : AllFirstPlanRules) {
        for (const TypedProblem& t : WholeRunProblems) {
            const auto faults = Disagreements(t, rule);
            EXPECT_TRUE(faults.empty()) << RuleName(rule) << " " << Report(t, faults);
        }
    }
}

// Problems whose values are wider than the screen's columns: the
// fictitious party's seven-digit amount in the demand row and in the supply
// column, a four-digit cost on the cycle, estimates of six characters.
const TypedProblem WideProblems[] = {
    {{1, 1}, {999999, 999999, 999999, 999999, 999998}, {{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}}},
    {{999999, 999999, 999999, 999999, 999999},
     {1, 1},
     {{0, 9999}, {9999, 0}, {0, 9999}, {9999, 0}, {0, 9999}}},
    {{999999, 999999, 999999, 999999, 999999},
     {999999, 5, 7, 1},
     {{9999, 0, 0, 9999},
      {0, 9999, 9999, 0},
      {9999, 9999, 0, 0},
      {0, 0, 9999, 9999},
      {1234, 0, 9999, 5}}},
};

// Problems with blocked routes: the optimum avoiding them, closed and
// open; an optimum that needs one and one that needs two; five at the
// largest costs and amounts.
constexpr int M = BlockedCost;
const TypedProblem BlockedProblems[] = {
    {{50, 20, 10}, {20, 40, 20}, {{1, 1, M}, {M, 8, 8}, {8, 2, 8}}},
    {{10, 25}, {15, 15}, {{4, M}, {3, 9}}},
    {{50, 40}, {20, 30, 60}, {{M, 7, 8}, {4, M, 8}}},
    {{5, 20}, {15, 10}, {{2, 3}, {1, M}}},
    {{30, 20}, {25, 25}, {{M, 4}, {6, M}}},
    {{999999, 999999, 999999, 999999, 999999},
     {999999, 999999, 999999, 999999, 999999},
     {{M, 9999, 0, 9999, 0},
      {0, M, 9999, 0, 9999},
      {9999, 0, M, 9999, 0},
      {0, 9999, 0, M, 9999},
      {9999, 0, 9999, 0, M}}},
};

TEST(SolutionAgreement, EveryMarkdownAndPageCellHoldsItsValueWhole) {
    for (const std::span<const TypedProblem> set :
         {std::span<const TypedProblem>(WholeRunProblems),
          std::span<const TypedProblem>(WideProblems),
          std::span<const TypedProblem>(BlockedProblems)}) {
        for (const TypedProblem& t : set) {
            for (const SolutionFormat format : {SolutionFormat::Markdown, SolutionFormat::Html}) {
                const auto faults = TableCellDisagreements(t, format);
                EXPECT_TRUE(faults.empty()) << Report(t, faults);
            }
        }
    }
}

std::vector<TypedProblem> WholeRunAndBlockedProblems() {
    std::vector<TypedProblem> all(std::begin(WholeRunProblems), std::end(WholeRunProblems));
    all.insert(all.end(), std::begin(BlockedProblems), std::end(BlockedProblems));
    return all;
}

// The Markdown and the page have the same arithmetic and words as the
// text, line for line, and the page the same titles.
TEST(SolutionAgreement, MarkdownAndThePageHaveTheLinesOfTheText) {
    for (const FirstPlanRule rule : AllFirstPlanRules) {
        MethodOptions options;
        options.firstPlan = rule;
        for (const TypedProblem& t : WholeRunAndBlockedProblems()) {
            const Problem entered = EnteredProblem(t);
            std::vector<std::string> text;
            std::vector<std::string> titles;
            for (const std::string& line :
                 LinesOf(WrittenSolution(entered, SolutionFormat::Text, options).text)) {
                const bool tableRow = StartsWith(line, "│") || StartsWith(line, "+");
                const bool title = StartsWith(line, "Tablica N") || line == "Sheshim tiimdi" ||
                                   line == "Zhabik bagit kerek";
                if (title) {
                    // A heading has no columns: one blank between its words.
                    std::string words;
                    for (const char ch : line) {
                        if (ch != ' ' || (!words.empty() && words.back() != ' ')) {
                            words += ch;
                        }
                    }
                    titles.push_back(words);
                } else if (!line.empty() && !tableRow) {
                    text.push_back(line);
                }
            }
            std::vector<std::string> markdown;
            for (const std::string& line :
                 LinesOf(WrittenSolution(entered, SolutionFormat::Markdown, options).text)) {
                if (StartsWith(line, "- `") && line.ends_with("`")) {
                    markdown.push_back(line.substr(3, line.size() - 4));
                }
            }
            EXPECT_EQ(markdown, text) << RuleName(rule) << " " << t.Describe();
            const std::string page = WrittenSolution(entered, SolutionFormat::Html, options).text;
            EXPECT_EQ(PageLines(page), text) << RuleName(rule) << " " << t.Describe();
            std::vector<std::string> headings;
            for (const std::string_view heading : Between(page, "<h2>", "</h2>")) {
                headings.push_back(TextOf(heading));
            }
            EXPECT_EQ(headings, titles) << RuleName(rule) << " " << t.Describe();
        }
    }
}

// The last part of a line after " = ", read as a value a + bM.
std::optional<Exact> LastValue(std::string_view line) {
    const std::size_t eq = line.rfind(" = ");
    return eq == std::string_view::npos ? std::nullopt : Expression(line.substr(eq + 3)).Value();
}

Exact Narrow(std::int32_t v) {
    const BigM m = DecodeM(v);
    return {m.a, m.b};
}
Exact Wide(std::int64_t v) {
    const BigM m = DecodeWideM(v);
    return {m.a, m.b};
}

// The worked solution of a problem with blocked routes against the method's
// own tables: the routes listed first, every formula's arithmetic right in
// a + bM, each table's F, potentials and estimates those of its state, and
// the end as its plan has it: where it still ships on a blocked route,
// "Zhabik bagit kerek", each such route with its amount, the certificate's
// total F and its M part the amount on those routes, and no word of
// another optimum.
std::vector<std::string> BlockedLineDisagreements(const TypedProblem& t, FirstPlanRule rule) {
    Faults f;
    MethodOptions options;
    options.firstPlan = rule;
    StateRecord states;
    Problem run = EnteredProblem(t);
    RunMethod(run, states, options);
    const SolutionOutput solution =
        WrittenSolution(EnteredProblem(t), SolutionFormat::Text, options);
    const std::vector<std::string> lines = LinesOf(solution.text);
    const Problem entered = EnteredProblem(t);
    std::string routes = "Zhabik bagittar: ";
    for (int i = 1; i <= entered.Na; ++i) {
        for (int j = 1; j <= entered.Nb; ++j) {
            if (entered.C[i][j] == M) {
                routes += (routes.ends_with(": ") ? "" : ", ") + std::string("C[") + Text(i) + "," +
                          Text(j) + "] = M";
            }
        }
    }
    f.Check(!lines.empty() && lines[0] == routes, "the first line is not " + routes);
    std::size_t table = 0; // the number of the table whose lines these are
    for (const std::string& line : lines) {
        if (StartsWith(line, "│") || StartsWith(line, "+") || line.empty()) {
            continue;
        }
        if (StartsWith(line, "Tablica N")) {
            ++table;
            continue;
        }
        f.Check(ArithmeticHolds(line), "wrong arithmetic: " + line);
        if (table == 0 || table > states.tables.size()) {
            continue;
        }
        const Problem& s = states.tables[table - 1].state;
        const std::string at = "table " + Text(static_cast<std::int64_t>(table)) + ": ";
        const std::optional<Exact> value = LastValue(line);
        for (int k = 1; k <= MaxN; ++k) {
            if (StartsWith(line, "alfa[" + Text(k) + "] = ")) {
                f.Check(value == Narrow(s.alfa[k]), at + line);
            }
            if (StartsWith(line, "betta[" + Text(k) + "] = ")) {
                f.Check(value == Narrow(s.betta[k]), at + line);
            }
        }
        if (StartsWith(line, "F" + Text(static_cast<std::int64_t>(table)) + " = ") &&
            line.find("Theta") == std::string::npos) {
            f.Check(value == Wide(s.F), at + line);
        }
        if (StartsWith(line, "(") && line.find("): ") == 5 &&
            line.find(" - ") != std::string::npos) {
            const int i = line[1] - '0';
            const int j = line[3] - '0';
            f.Check(value == Narrow(EstimateOf(s, i, j)), at + line);
        }
    }
    f.Check(table == states.tables.size(), "tables: " + Text(static_cast<std::int64_t>(table)));
    if (states.tables.empty() || !states.tables.back().optimal) {
        f.Add("no optimum");
        return f.found;
    }
    const Problem& last = states.tables.back().state;
    std::int64_t onBlocked = 0;
    std::vector<std::string> amounts;
    for (int i = 1; i <= last.Na; ++i) {
        for (int j = 1; j <= last.Nb; ++j) {
            if (last.C[i][j] == M && last.X[i][j] > 0) {
                onBlocked += last.X[i][j];
                amounts.push_back("X[" + Text(i) + "," + Text(j) + "] = " + Text(last.X[i][j]) +
                                  ", C[" + Text(i) + "," + Text(j) + "] = M");
            }
        }
    }
    const bool needed = onBlocked > 0;
    const auto has = [&](std::string_view want) {
        return std::find(lines.begin(), lines.end(), want) != lines.end();
    };
    f.Check(has("Zhabik bagit kerek") == needed && has("Sheshim tiimdi") == !needed,
            needed ? "no Zhabik bagit kerek" : "no Sheshim tiimdi");
    for (const std::string& amount : amounts) {
        f.Check(has(amount), "no line " + amount);
    }
    // On the page the end's title and, in its last table, each amount on a
    // blocked route in the end's shade, as the screen shows them in its
    // colour.
    const std::string page = WrittenSolution(EnteredProblem(t), SolutionFormat::Html, options).text;
    std::size_t inEndShade = 0;
    for (std::size_t at = page.find("<span class=\"end\">"); at != std::string::npos;
         at = page.find("<span class=\"end\">", at + 1)) {
        ++inEndShade;
    }
    f.Check(inEndShade == 1 + amounts.size(),
            Text(static_cast<std::int64_t>(inEndShade)) + " parts in the end's shade");
    std::size_t certificate = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        certificate = StartsWith(lines[k], "A*alfa + B*betta = ") ? k : certificate;
    }
    const std::string& line = lines[certificate];
    const std::size_t eq = line.rfind(" = F");
    f.Check(certificate > 0 && eq != std::string::npos &&
                LastValue(std::string_view(line).substr(0, eq)) == Wide(last.F),
            "the certificate's total is not F: " + line);
    const bool mPart = certificate + 1 < lines.size() && StartsWith(lines[certificate + 1], "M: ");
    f.Check(mPart == needed, "the certificate's M part: " +
                                 (certificate + 1 < lines.size() ? lines[certificate + 1] : ""));
    if (mPart) {
        std::string parts = lines[certificate + 1].substr(3);
        const std::size_t to = parts.rfind(" = ");
        f.Check(ArithmeticHolds(parts.substr(0, to)) &&
                    LastValue(parts.substr(0, to)) == Exact{onBlocked, 0},
                "the M part is not the amount on the blocked routes: " + lines[certificate + 1]);
    }
    for (const char* unique : {"Tiimdi zhospar zhalgiz", "Baska tiimdi zhospar bar"}) {
        f.Check(!needed || !has(unique), "a word of another optimum where none is asked");
    }
    f.Check(needed || has("Tiimdi zhospar zhalgiz") || has("Baska tiimdi zhospar bar"),
            "no word of the optimum's uniqueness");
    return f.found;
}

TEST(SolutionAgreement, TheLinesWithMAgreeWithTheState) {
    for (const FirstPlanRule rule : AllFirstPlanRules) {
        for (const TypedProblem& t : BlockedProblems) {
            const auto faults = BlockedLineDisagreements(t, rule);
            EXPECT_TRUE(faults.empty()) << RuleName(rule) << " " << Report(t, faults);
        }
    }
}

// A wrong number or word in each kind of line the answer has, planted in
// the written solution: the checks above must find every one.
TEST(SolutionAgreement, AFaultPlantedInAnyLineIsFound) {
    const TypedProblem readme{{50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}}};
    const TypedProblem moreSupply{{10, 25}, {15, 15}, {{4, 6}, {3, 9}}};
    const TypedProblem moreDemand{{50, 40}, {20, 30, 60}, {{6, 7, 8}, {4, 2, 8}}};
    const TypedProblem behind{{20, 20, 20}, {20, 20, 20}, {{6, 3, 5}, {4, 5, 3}, {4, 5, 3}}};
    const TypedProblem nothing{{0, 0}, {0, 5}, {{1, 2}, {3, 4}}};
    const struct {
        const char* what;
        const TypedProblem& problem;
        FirstPlanRule rule;
        std::string_view from;
        std::string_view to;
    } cases[] = {
        {"another rule's name", readme, FirstPlanRule::RowMinimum, "zhol minimumi adisi",
         "Fogel adisi"},
        {"the rule of another run", readme, FirstPlanRule::NorthWest,
         "soltustik-batis burish adisi", "zhol minimumi adisi"},
        {"no rule", readme, FirstPlanRule::RowMinimum, "Bastapki zhospar: zhol minimumi adisi\n",
         ""},
        {"the fictitious consumer's number", moreSupply, FirstPlanRule::RowMinimum, "tutunshi B[3]",
         "tutunshi B[2]"},
        {"a consumer called a supplier", moreSupply, FirstPlanRule::RowMinimum,
         "Zhalgan tutunshi B[3] = SumA - SumB", "Zhalgan tasimaldaushi B[3] = SumA - SumB"},
        {"the sums of the fictitious supplier", moreDemand, FirstPlanRule::RowMinimum,
         "110 - 90 = 20", "100 - 80 = 20"},
        {"no count of a degenerate plan", moreDemand, FirstPlanRule::RowMinimum,
         "k = 4 < n+m-1 = 5: azgindalgan zhospar\n", ""},
        {"a wrong count", behind, FirstPlanRule::RowMinimum, "k = 3 <", "k = 4 <"},
        {"a count after the basic zeros", behind, FirstPlanRule::RowMinimum,
         "k = 3 < n+m-1 = 5: azgindalgan zhospar\nX[2,2] := 0\n",
         "X[2,2] := 0\nk = 3 < n+m-1 = 5: azgindalgan zhospar\n"},
        {"Theta not the least", readme, FirstPlanRule::RowMinimum, "min(40, 10, 10) = 10",
         "min(40, 10, 10) = 40"},
        {"a wrong amount in the minimum", readme, FirstPlanRule::RowMinimum, "min(40, 10, 10)",
         "min(40, 20, 10)"},
        {"the \"(-)\" cells out of the cycle's order", readme, FirstPlanRule::RowMinimum,
         "Theta = min(X[1,2], X[2,1], X[3,3])", "Theta = min(X[2,1], X[1,2], X[3,3])"},
        {"a \"(+)\" cell in the minimum", readme, FirstPlanRule::RowMinimum,
         "min(X[3,3], X[1,2]) = min(0, 30)", "min(X[3,3], X[1,3]) = min(0, 30)"},
        {"the wrong cell of a tie leaves", readme, FirstPlanRule::RowMinimum,
         "X[2,1] shigadi, X[3,3] = 0 kaladi", "X[3,3] shigadi, X[2,1] = 0 kaladi"},
        {"a tie not told", readme, FirstPlanRule::RowMinimum,
         "X[2,1], X[3,3] = 10: X[2,1] shigadi, X[3,3] = 0 kaladi", "X[2,1] shigadi"},
        {"a tie that is none", moreSupply, FirstPlanRule::RowMinimum, "X[1,1] shigadi",
         "X[2,2], X[1,1] = 5: X[1,1] shigadi, X[2,2] = 0 kaladi"},
        {"no leaving cell", moreSupply, FirstPlanRule::RowMinimum, "X[1,1] shigadi\n", ""},
        {"a degenerate step not told", readme, FirstPlanRule::RowMinimum,
         "Theta = 0: azgindalgan kadam\n", ""},
        {"a step called degenerate", moreSupply, FirstPlanRule::RowMinimum, "X[1,1] shigadi\n",
         "X[1,1] shigadi\nTheta = 0: azgindalgan kadam\n"},
        {"a fictitious route among the real ones", moreSupply, FirstPlanRule::RowMinimum,
         "X[2,2] = 5\nA2: 5 artik", "X[2,2] = 5, X[2,3] = 5\nA2: 5 artik"},
        {"a wrong amount left over", moreSupply, FirstPlanRule::RowMinimum, "A2: 5 artik",
         "A2: 4 artik"},
        {"what is left over not told", moreSupply, FirstPlanRule::RowMinimum, "A2: 5 artik\n", ""},
        {"a shortfall called left over", moreDemand, FirstPlanRule::RowMinimum, "B3: 20 zhetpeidi",
         "B3: 20 artik"},
        {"the real basic cells of a plan that ships nothing", nothing, FirstPlanRule::RowMinimum,
         "X[1,1] = 0, X[2,1] = 0\nB2", "\nB2"},
        {"a unique optimum called not unique", readme, FirstPlanRule::RowMinimum,
         "Tiimdi zhospar zhalgiz", "Baska tiimdi zhospar bar"},
        {"another optimum not told", behind, FirstPlanRule::RowMinimum,
         "Baska tiimdi zhospar bar\nX[1,2] = 20, X[2,1] = 20, X[3,3] = 20\n"
         "F = 3*20 + 4*20 + 3*20 = 200 = F1\n",
         "Tiimdi zhospar zhalgiz\n"},
        {"another plan that does not ship the amounts", behind, FirstPlanRule::RowMinimum,
         "X[1,2] = 20, X[2,1] = 20, X[3,3] = 20\nF", "X[1,2] = 20, X[2,1] = 10, X[3,3] = 20\nF"},
        {"another plan that costs more", behind, FirstPlanRule::RowMinimum,
         "X[1,2] = 20, X[2,1] = 20, X[3,3] = 20\nF", "X[1,1] = 20, X[2,2] = 20, X[3,3] = 20\nF"},
        {"the other plan is the same", behind, FirstPlanRule::RowMinimum,
         "X[1,2] = 20, X[2,1] = 20, X[3,3] = 20\nF = 3*20 + 4*20 + 3*20",
         "X[1,2] = 20, X[2,3] = 20, X[3,1] = 20\nF = 3*20 + 3*20 + 4*20"},
        {"the other plan's F", behind, FirstPlanRule::RowMinimum, "= 200 = F1\n", "= 210 = F1\n"},
        {"the Theta of an estimate 0", behind, FirstPlanRule::RowMinimum,
         "min(X[3,1], X[2,2]) = min(20, 0) = 0", "min(X[3,1], X[2,2]) = min(20, 0) = 0 > 0"},
    };
    for (const auto& c : cases) {
        MethodOptions options;
        options.firstPlan = c.rule;
        std::string text =
            WrittenSolution(EnteredProblem(c.problem), SolutionFormat::Text, options).text;
        ASSERT_TRUE(Disagreements(c.problem, c.rule).empty()) << c.what;
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what << ": no '" << c.from << "' in\n" << text;
        text.replace(at, c.from.size(), c.to);
        EXPECT_FALSE(DisagreementsOf(c.problem, c.rule, text).empty()) << c.what;
    }
}

struct RandomKind {
    const char* name;
    int amountStep; // how far one change of SetBalance moves a total
    int (*amount)(Draw&);
    int (*cost)(Draw&);
};

const RandomKind RandomKinds[] = {
    // Small values: ties, degenerate plans and basic zeros.
    {"small", 3, [](Draw& d) { return d.Between(0, 9); }, [](Draw& d) { return d.Between(0, 5); }},
    // Round amounts: many partial sums coincide.
    {"round", 10, [](Draw& d) { return 10 * d.Between(0, 5); },
     [](Draw& d) { return d.Between(0, 9); }},
    {"wide", MaxAmount, [](Draw& d) { return d.Between(0, MaxAmount); },
     [](Draw& d) { return d.Between(0, MaxCost); }},
    // Costs of 0 and 9999: wide estimates and potentials past the border.
    {"far", 50, [](Draw& d) { return d.Between(0, 99); },
     [](Draw& d) { return d.Chance(50) ? 0 : MaxCost; }},
};

// Every size, closed and open both ways, for each kind.
TEST(SolutionAgreement, SeededRandomProblemsAgreeWithTheScreenAndTheState) {
    Draw draw(1013);
    int checked = 0;
    int failed = 0;
    for (const RandomKind& kind : RandomKinds) {
        for (const Balance balance : {Balance::Closed, Balance::MoreSupply, Balance::MoreDemand}) {
            for (int na = 2; na <= 5; ++na) {
                for (int nb = 2; nb <= 5; ++nb) {
                    for (int k = 0; k < 16; ++k) {
                        TypedProblem t;
                        for (int i = 0; i < na; ++i) {
                            t.supplies.push_back(kind.amount(draw));
                        }
                        for (int j = 0; j < nb; ++j) {
                            t.demands.push_back(kind.amount(draw));
                        }
                        t.costs.assign(static_cast<std::size_t>(na),
                                       std::vector<int>(static_cast<std::size_t>(nb)));
                        for (auto& row : t.costs) {
                            for (int& c : row) {
                                c = kind.cost(draw);
                            }
                        }
                        SetBalance(t, balance, kind.amountStep, draw);
                        for (const SolutionFormat format :
                             {SolutionFormat::Markdown, SolutionFormat::Html}) {
                            for (const std::string& fault : TableCellDisagreements(t, format)) {
                                ADD_FAILURE()
                                    << kind.name
                                    << (format == SolutionFormat::Html ? " page " : " Markdown ")
                                    << fault << "\n"
                                    << t.Describe();
                            }
                        }
                        for (const FirstPlanRule rule : AllFirstPlanRules) {
                            const auto faults = Disagreements(t, rule);
                            ++checked;
                            if (!faults.empty() && ++failed <= 3) {
                                ADD_FAILURE() << kind.name << " " << RuleName(rule) << " "
                                              << Report(t, faults);
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(failed, 0) << "of " << checked << " problems";
}

} // namespace
