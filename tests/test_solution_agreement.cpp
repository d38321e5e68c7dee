// The worked solution against the program's own run of the same problem:
// every table it writes must be the screen at that table's last key wait,
// and every number in its arithmetic the state's, with the arithmetic right.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "method_loop.h"
#include "support/plain_method.h"
#include "support/run.h"
#include "support/solution_text.h"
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

// "1*20 + 30 - (-3)": a sum of products of integers, a negative one in
// parentheses or not; nothing else.
class Expression {
  public:
    explicit Expression(std::string_view text) : text_(text) {}

    std::optional<std::int64_t> Value() {
        std::optional<std::int64_t> sum = Term();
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
            const std::optional<std::int64_t> term = Term();
            if (!term) {
                return std::nullopt;
            }
            sum = op == '+' ? *sum + *term : *sum - *term;
        }
    }

  private:
    void Blanks() {
        while (k_ < text_.size() && text_[k_] == ' ') {
            ++k_;
        }
    }
    std::optional<std::int64_t> Integer() {
        const bool negative = k_ < text_.size() && text_[k_] == '-';
        k_ += negative ? 1 : 0;
        if (k_ == text_.size() || text_[k_] < '0' || text_[k_] > '9') {
            return std::nullopt;
        }
        std::int64_t value = 0;
        for (; k_ < text_.size() && text_[k_] >= '0' && text_[k_] <= '9'; ++k_) {
            value = value * 10 + (text_[k_] - '0');
        }
        return negative ? -value : value;
    }
    std::optional<std::int64_t> Factor() {
        Blanks();
        if (k_ < text_.size() && text_[k_] == '(') {
            ++k_;
            const std::optional<std::int64_t> inside = Integer();
            if (!inside || k_ == text_.size() || text_[k_] != ')') {
                return std::nullopt;
            }
            ++k_;
            return inside;
        }
        return Integer();
    }
    std::optional<std::int64_t> Term() {
        std::optional<std::int64_t> product = Factor();
        for (;;) {
            Blanks();
            if (!product || k_ == text_.size() || text_[k_] != '*') {
                return product;
            }
            ++k_;
            const std::optional<std::int64_t> factor = Factor();
            if (!factor) {
                return std::nullopt;
            }
            *product *= *factor;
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
    std::optional<std::int64_t> seen;
    for (;;) {
        const std::size_t eq = line.find(" = ");
        const std::optional<std::int64_t> value = Expression(line.substr(0, eq)).Value();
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

ScreenRun RunOnScreen(const TypedProblem& t) {
    ScreenRun run;
    const std::string entry = t.Keys();
    run.entryWaits = entry.size();
    const std::vector<std::uint8_t> keys = Keys(entry + std::string(3000, 'x'));
    ScriptKeys script(keys);
    script.Observe(
        [](void* context, const ScreenModel& screen, std::size_t wait) {
            auto* r = static_cast<ScreenRun*>(context);
            if (wait >= r->entryWaits) {
                r->waits.push_back(screen);
            }
        },
        &run);
    Console con(script);
    Problem p;
    try {
        RunProgram(p, con);
    } catch (const InputEnded& ended) {
        run.status = ended.status;
    }
    return run;
}

// The state of the method at the end of every table: its plan with the
// basic zeros, its objective and potentials; and the step from it, if any.
struct StateRecord : NullView {
    static constexpr bool TellsSteps = true;
    struct Step {
        CellPlace entering{};
        std::vector<CellPlace> cycle;
    };
    std::vector<Problem> tables;
    std::vector<Step> steps;
    bool TableDone(const Problem& p) {
        tables.push_back(p);
        steps.emplace_back();
        return true;
    }
    void EnteringChosen(const Problem&, const Entering& e) {
        steps.back().entering = {e.row, e.col};
    }
    void CycleFound(const Problem&, const Cycle& cycle) {
        for (int k = 0; k < cycle.count; ++k) {
            steps.back().cycle.push_back(cycle.cells[static_cast<std::size_t>(k)]);
        }
    }
};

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

bool IsBasic(const Problem& s, std::int64_t i, std::int64_t j) {
    return i >= 1 && i <= s.Na && j >= 1 && j <= s.Nb && s.X[i][j] >= 0;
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

// The lines of one table after its rows, up to the blank line.
void CheckTableArithmetic(const std::vector<std::string>& lines, std::size_t& k, const Problem& s,
                          const Problem* next, Faults& f) {
    const std::string where = "table " + std::to_string(s.TableNo) + ": ";
    int potentials = 0;
    int estimates = 0;
    std::vector<std::int64_t> entering;
    std::vector<std::int64_t> cycle;
    bool theta = false;
    bool nextObjective = false;
    int empties = 0;
    for (int i = 1; i <= s.Na; ++i) {
        for (int j = 1; j <= s.Nb; ++j) {
            empties += s.X[i][j] == Empty ? 1 : 0;
        }
    }
    for (; k < lines.size() && !lines[k].empty(); ++k) {
        const std::string& line = lines[k];
        const std::vector<std::int64_t> n = NumbersOf(line);
        f.Check(ArithmeticHolds(line), where + "wrong arithmetic: " + line);
        if (line.find(":= 0") != std::string::npos) {
            f.Check(n.size() == 3 && IsBasic(s, n[0], n[1]) && s.X[n[0]][n[1]] == 0,
                    where + "no basic zero there: " + line);
        } else if (line == "alfa[1] = 0") {
            ++potentials;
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
            // "first d < 0" holds a 0 of its own.
            entering = n.size() >= 3 ? std::vector<std::int64_t>{n[0], n[1], n.back()}
                                     : std::vector<std::int64_t>{};
            const bool steepest = line.find(": min d = ") != std::string::npos;
            f.Check(n.size() == (steepest ? 3u : 4u) && IsEmpty(s, n[0], n[1]) &&
                        n.back() == EstimateOf(s, static_cast<int>(n[0]), static_cast<int>(n[1])) &&
                        n.back() < 0 && IsChosen(s, n[0], n[1], steepest),
                    where + "not the entering cell: " + line);
        } else if (StartsWith(line, "Theta = X[")) {
            theta = true;
            bool minus = false;
            std::int64_t least = INT64_MAX;
            for (std::size_t c = 2; c + 1 < cycle.size(); c += 4) {
                least = std::min<std::int64_t>(least, s.X[cycle[c]][cycle[c + 1]]);
                minus = minus || (n.size() == 3 && cycle[c] == n[0] && cycle[c + 1] == n[1]);
            }
            f.Check(minus && n[2] == s.X[n[0]][n[1]] && n[2] == least,
                    where + "not the leaving cell of the cycle: " + line);
        } else if (line.find(")+ (") != std::string::npos) {
            cycle = n;
            f.Check(entering.size() == 3 && IsCycleOf(s, n, entering[0], entering[1]),
                    where + "not the cycle of the entering cell: " + line);
        } else if (StartsWith(line, "(") && line.find("): ") != std::string::npos) {
            ++estimates;
            f.Check(n.size() == 6 && IsEmpty(s, n[0], n[1]) && n[2] == s.C[n[0]][n[1]] &&
                        n[3] == s.alfa[n[0]] && n[4] == s.betta[n[1]] &&
                        n[5] == EstimateOf(s, static_cast<int>(n[0]), static_cast<int>(n[1])),
                    where + "not the state's estimate: " + line);
        } else {
            f.Add(where + "a line of no kind: " + line);
        }
    }
    f.Check(potentials == s.Na + s.Nb, where + std::to_string(potentials) + " potentials");
    f.Check(estimates == empties, where + std::to_string(estimates) + " estimates");
    const bool step = next != nullptr;
    f.Check(!entering.empty() == step && !cycle.empty() == step && theta == step &&
                nextObjective == step,
            where + (step ? "the step is missing a line" : "a step after the last table"));
}

// The end: the plan, F, the smallest estimate and the potentials' total.
void CheckEnd(const std::vector<std::string>& lines, std::size_t k, const Problem& s, Faults& f) {
    f.Check(k < lines.size() && lines[k] == "Sheshim tiimdi", "no \"Sheshim tiimdi\" at the end");
    ++k;
    std::vector<std::int64_t> plan;
    for (int i = 1; i <= s.Na; ++i) {
        for (int j = 1; j <= s.Nb; ++j) {
            if (s.X[i][j] > 0) {
                plan.insert(plan.end(), {i, j, s.X[i][j]});
            }
        }
    }
    if (!plan.empty()) {
        f.Check(k < lines.size() && NumbersOf(lines[k]) == plan, "not the final plan");
        ++k;
    }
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
    for (++k; k < lines.size(); ++k) {
        f.Check(ArithmeticHolds(lines[k]), "wrong arithmetic: " + lines[k]);
    }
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
    for (int y = 2; y <= 3 * na + 7; ++y) {
        std::string row = TextAt(screen, 1, y, 8 * nb + 16);
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> Disagreements(const TypedProblem& t) {
    Faults f;
    const ScreenRun screen = RunOnScreen(t);
    f.Check(screen.status == 0, "the program's run did not end");
    StateRecord states;
    Problem p = EnteredProblem(t);
    RunMethod(p, states);
    const SolutionOutput solution = WrittenSolution(EnteredProblem(t), SolutionFormat::Text);
    f.Check(solution.status == 0, "the solution was not written");
    const std::vector<std::string> lines = LinesOf(solution.text);

    const bool open = t.TotalSupply() != t.TotalDemand();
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
        CheckFirstPlan(lines, states.tables[0], f);
    }
    for (std::size_t table = 0; table < tables && f.found.empty(); ++table) {
        const Problem& s = states.tables[table];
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
        const Problem* next = table + 1 < tables ? &states.tables[table + 1] : nullptr;
        CheckTableArithmetic(lines, k, s, next, f);
    }
    if (f.found.empty()) {
        CheckEnd(lines, k + 1, p, f);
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
                                                   const StateRecord::Step* step) {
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
            std::string cost = text(s.C[i][j]);
            if (step != nullptr) {
                for (std::size_t k = 0; k < step->cycle.size(); ++k) {
                    if (step->cycle[k].row == i && step->cycle[k].col == j) {
                        const std::size_t blanks = cost.size() >= 4 ? 1 : 3 - cost.size();
                        cost += std::string(blanks, ' ') + (k % 2 == 0 ? "(+)" : "(-)");
                    }
                }
            }
            upper.push_back(cost);
            std::string amount;
            if (s.X[i][j] >= 0) {
                amount = text(s.X[i][j]);
            } else if (step != nullptr) {
                amount = "(" + text(EstimateOf(s, i, j)) + ")";
                const bool entering = step->entering.row == i && step->entering.col == j;
                amount += entering && !step->cycle.empty() ? " X" : "";
            }
            lower.push_back(amount);
        }
        upper.push_back(text(s.alfa[i]));
        lower.push_back("");
        rows.push_back(upper);
        rows.push_back(lower);
    }
    std::vector<std::string> betta = {"betta"};
    for (int j = 1; j <= s.Nb; ++j) {
        betta.push_back(text(s.betta[j]));
    }
    betta.push_back("");
    rows.push_back(betta);
    return rows;
}

// Every cell of every Markdown table against the values of its table: those
// after the shift for a step, the final table without its estimates.
std::vector<std::string> MarkdownDisagreements(const TypedProblem& t) {
    Faults f;
    StateRecord states;
    Problem p = EnteredProblem(t);
    RunMethod(p, states);
    const SolutionOutput solution = WrittenSolution(EnteredProblem(t), SolutionFormat::Markdown);
    const auto tables = MarkdownTables(solution.text);
    f.Check(tables.size() == states.tables.size(), std::to_string(tables.size()) +
                                                       " Markdown tables for " +
                                                       std::to_string(states.tables.size()));
    for (std::size_t k = 0; k < tables.size() && k < states.tables.size(); ++k) {
        const bool last = k + 1 == states.tables.size();
        const auto expected = ExpectedRows(states.tables[k], last ? nullptr : &states.steps[k]);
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
};

TEST(SolutionAgreement, WholeRunsAgreeWithTheScreenAndTheState) {
    for (const TypedProblem& t : WholeRunProblems) {
        const auto faults = Disagreements(t);
        EXPECT_TRUE(faults.empty()) << Report(t, faults);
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

TEST(SolutionAgreement, EveryMarkdownCellHoldsItsValueWhole) {
    for (const std::span<const TypedProblem> set : {std::span<const TypedProblem>(WholeRunProblems),
                                                    std::span<const TypedProblem>(WideProblems)}) {
        for (const TypedProblem& t : set) {
            const auto faults = MarkdownDisagreements(t);
            EXPECT_TRUE(faults.empty()) << Report(t, faults);
        }
    }
}

// The Markdown has the same arithmetic as the text, line for line.
TEST(SolutionAgreement, MarkdownHasTheArithmeticOfTheText) {
    for (const TypedProblem& t : WholeRunProblems) {
        const Problem entered = EnteredProblem(t);
        std::vector<std::string> text;
        for (const std::string& line :
             LinesOf(WrittenSolution(entered, SolutionFormat::Text).text)) {
            const bool tableRow = StartsWith(line, "│") || StartsWith(line, "+");
            const bool title = StartsWith(line, "Tablica N") || line == "Sheshim tiimdi";
            if (!line.empty() && !tableRow && !title) {
                text.push_back(line);
            }
        }
        std::vector<std::string> markdown;
        for (const std::string& line :
             LinesOf(WrittenSolution(entered, SolutionFormat::Markdown).text)) {
            if (StartsWith(line, "- `") && line.ends_with("`")) {
                markdown.push_back(line.substr(3, line.size() - 4));
            }
        }
        EXPECT_EQ(markdown, text) << t.Describe();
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
                        auto faults = Disagreements(t);
                        for (const std::string& fault : MarkdownDisagreements(t)) {
                            faults.push_back("Markdown " + fault);
                        }
                        ++checked;
                        if (!faults.empty() && ++failed <= 3) {
                            ADD_FAILURE() << kind.name << " " << Report(t, faults);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(failed, 0) << "of " << checked << " problems";
}

} // namespace
