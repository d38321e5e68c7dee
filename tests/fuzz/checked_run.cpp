#include "checked_run.h"

#include <numeric>
#include <string_view>

#include "app/main_flow.h"
#include "console/console.h"
#include "console/script_keys.h"

namespace {

// Colours of the wait texts, as the user sees them.
constexpr std::uint8_t WaitColour = 6;
constexpr std::uint8_t AlertColour = 12;
constexpr int ObjectiveColumn = 65;
constexpr int ObjectiveRows = 23; // rows 3..25

std::string Text(std::int64_t v) {
    return std::to_string(v);
}

std::string CellName(int i, int j) {
    return "(" + Text(i) + "," + Text(j) + ")";
}

bool Shows(const ScreenModel& s, int x, int y, std::string_view text, int colour) {
    if (x < 1 || y < 1 || y > ScreenHeight || x + static_cast<int>(text.size()) - 1 > ScreenWidth) {
        return false;
    }
    for (std::size_t k = 0; k < text.size(); ++k) {
        const Cell& cell = s.At(x + static_cast<int>(k), y);
        if (cell.ch != static_cast<char32_t>(text[k]) || cell.colour != colour) {
            return false;
        }
    }
    return true;
}

// The characters of width cells from (x, y), cut at the right edge; anything
// that is not ASCII shows as '?'.
std::string CellsAt(const ScreenModel& s, int x, int y, int width) {
    std::string text;
    for (int k = 0; k < width && x + k <= ScreenWidth; ++k) {
        const char32_t ch = s.At(x + k, y).ch;
        text.push_back(ch < 128 ? static_cast<char>(ch) : '?');
    }
    return text;
}

const char* NameOf(WaitKind kind) {
    switch (kind) {
    case WaitKind::Other:
        return "input";
    case WaitKind::Table:
        return "table";
    case WaitKind::Shift:
        return "shift";
    case WaitKind::Final:
        return "final";
    }
    return "?";
}

bool IsBasic(const Problem& p, int i, int j) {
    return p.X[i][j] >= 0;
}

std::int64_t Estimate(const Problem& p, int i, int j) {
    return std::int64_t{p.C[i][j]} - p.alfa[i] - p.betta[j];
}

std::int64_t Objective(const Problem& p) {
    std::int64_t sum = 0;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] > 0) {
                sum += std::int64_t{p.C[i][j]} * p.X[i][j];
            }
        }
    }
    return sum;
}

// Rows 0..Na-1 and columns Na..Na+Nb-1 as the nodes of the basic cells' graph.
int Root(std::array<int, 2 * MaxN>& parent, int n) {
    while (parent[static_cast<std::size_t>(n)] != n) {
        n = parent[static_cast<std::size_t>(n)];
    }
    return n;
}

// The lower line of every cell shows its amount right-aligned on column
// 8j + 7, or nothing when the cell is empty.
void CheckPlanShown(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults) {
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            std::string expected(7, ' ');
            if (IsBasic(p, i, j)) {
                const std::string value = Text(p.X[i][j]);
                if (value.size() > 6) {
                    faults.push_back("amount of " + CellName(i, j) + " too wide for its cell");
                    continue;
                }
                expected.replace(6 - value.size(), value.size(), value);
            }
            const std::string shown = CellsAt(s, 8 * j + 2, 3 * i + 4, 7);
            if (shown != expected) {
                faults.push_back("cell " + CellName(i, j) + " shows '" + shown + "', plan holds " +
                                 Text(p.X[i][j]));
            }
        }
    }
}

void CheckObjectiveShown(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults) {
    const int row = p.TableNo <= ObjectiveRows ? static_cast<int>(p.TableNo) + 2 : ScreenHeight;
    const int width = ScreenWidth - ObjectiveColumn + 1;
    std::string expected = "F" + Text(p.TableNo) + "=" + Text(p.F);
    expected.resize(static_cast<std::size_t>(width), ' ');
    const std::string shown = CellsAt(s, ObjectiveColumn, row, width);
    if (shown != expected) {
        faults.push_back("objective line on row " + Text(row) + " shows '" + shown + "'");
    }
}

void CheckBettaShown(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults) {
    const int row = 3 * p.Na + 6;
    for (int j = 1; j <= p.Nb; ++j) {
        std::string expected = Text(p.betta[j]);
        expected.resize(6, ' ');
        const std::string shown = CellsAt(s, 8 * j + 3, row, 6);
        if (shown != expected) {
            faults.push_back("betta" + Text(j) + " shows '" + shown + "', holds " +
                             Text(p.betta[j]));
        }
    }
}

struct StopRun {};

struct RunContext {
    Problem* problem;
    RunChecker* checker;
    std::string* failure;
};

std::string ScreenDump(const ScreenModel& s) {
    std::string all;
    for (int y = 1; y <= ScreenHeight; ++y) {
        char row[ScreenWidth * 4 + 1];
        s.RowText(y, row, sizeof row);
        all += row;
        all += '\n';
    }
    return all;
}

void ObserveWait(void* context, const ScreenModel& screen, std::size_t) {
    auto& run = *static_cast<RunContext*>(context);
    const std::vector<std::string> faults = run.checker->Check(*run.problem, screen);
    if (faults.empty()) {
        return;
    }
    std::string& out = *run.failure;
    out = "wait " + Text(static_cast<std::int64_t>(run.checker->Waits())) + " (" +
          NameOf(KindOfWait(*run.problem, screen)) + "):\n";
    for (const std::string& fault : faults) {
        out += "  " + fault + "\n";
    }
    out += ScreenDump(screen);
    throw StopRun{};
}

} // namespace

WaitKind KindOfWait(const Problem& p, const ScreenModel& s) {
    if (Shows(s, 40, 1, "Sheshim tiimdi", AlertColour) &&
        Shows(s, 60, 1, "(any key)", WaitColour)) {
        return WaitKind::Final;
    }
    if (!Shows(s, 40, 1, "press any key", WaitColour)) {
        return WaitKind::Other;
    }
    const int r = p.PivotRow;
    const int c = p.PivotCol;
    if (r >= 1 && r <= p.Na && c >= 1 && c <= p.Nb &&
        Shows(s, 8 * c + 6, 3 * r + 3, "(+)", AlertColour)) {
        return WaitKind::Shift;
    }
    return WaitKind::Table;
}

std::vector<std::string> PlanFaults(const Problem& p) {
    std::vector<std::string> faults;
    if (p.Na < 2 || p.Na > MaxN || p.Nb < 2 || p.Nb > MaxN) {
        faults.push_back("table of " + Text(p.Na) + " x " + Text(p.Nb));
        return faults;
    }
    std::array<int, 2 * MaxN> parent{};
    std::iota(parent.begin(), parent.end(), 0);
    int basic = 0;
    int joined = 0;
    std::array<std::int64_t, MaxN + 1> rowSum{};
    std::array<std::int64_t, MaxN + 1> colSum{};
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const std::int32_t x = p.X[i][j];
            if (x < Empty) {
                faults.push_back("negative amount " + Text(x) + " in " + CellName(i, j));
                continue;
            }
            if (x == Empty) {
                continue;
            }
            ++basic;
            rowSum[static_cast<std::size_t>(i)] += x;
            colSum[static_cast<std::size_t>(j)] += x;
            const int a = Root(parent, i - 1);
            const int b = Root(parent, p.Na + j - 1);
            if (a != b) {
                parent[static_cast<std::size_t>(a)] = b;
                ++joined;
            }
        }
    }
    const int wanted = p.Na + p.Nb - 1;
    if (basic != wanted) {
        faults.push_back(Text(basic) + " basic cells, not " + Text(wanted));
    }
    if (joined != wanted) {
        faults.push_back("basic cells do not link every row and column");
    }
    for (int i = 1; i <= p.Na; ++i) {
        if (rowSum[static_cast<std::size_t>(i)] != p.A[i]) {
            faults.push_back("row " + Text(i) + " ships " +
                             Text(rowSum[static_cast<std::size_t>(i)]) + ", supply " +
                             Text(p.A[i]));
        }
    }
    for (int j = 1; j <= p.Nb; ++j) {
        if (colSum[static_cast<std::size_t>(j)] != p.B[j]) {
            faults.push_back("column " + Text(j) + " gets " +
                             Text(colSum[static_cast<std::size_t>(j)]) + ", demand " +
                             Text(p.B[j]));
        }
    }
    return faults;
}

void RunChecker::CheckTyped(const Problem& p, std::vector<std::string>& faults) const {
    if (!typed_.complete) {
        faults.push_back("a plan is shown though the keys typed no whole problem");
        return;
    }
    const auto& t = typed_;
    std::int64_t sumA = 0;
    std::int64_t sumB = 0;
    for (int i = 1; i <= t.na; ++i) {
        sumA += t.a[static_cast<std::size_t>(i)];
    }
    for (int j = 1; j <= t.nb; ++j) {
        sumB += t.b[static_cast<std::size_t>(j)];
    }
    const int na = t.na + (sumA < sumB ? 1 : 0);
    const int nb = t.nb + (sumA > sumB ? 1 : 0);
    if (p.Na != na || p.Nb != nb) {
        faults.push_back("table " + Text(p.Na) + " x " + Text(p.Nb) + ", typed and balanced " +
                         Text(na) + " x " + Text(nb));
        return;
    }
    for (int i = 1; i <= na; ++i) {
        const bool fictitious = i > t.na;
        const std::int64_t a = fictitious ? sumB - sumA : t.a[static_cast<std::size_t>(i)];
        if (p.A[i] != a) {
            faults.push_back("supply " + Text(i) + " is " + Text(p.A[i]) + ", not " + Text(a));
        }
    }
    for (int j = 1; j <= nb; ++j) {
        const bool fictitious = j > t.nb;
        const std::int64_t b = fictitious ? sumA - sumB : t.b[static_cast<std::size_t>(j)];
        if (p.B[j] != b) {
            faults.push_back("demand " + Text(j) + " is " + Text(p.B[j]) + ", not " + Text(b));
        }
    }
    for (int i = 1; i <= na; ++i) {
        for (int j = 1; j <= nb; ++j) {
            const bool fictitious = i > t.na || j > t.nb;
            const std::int32_t c =
                fictitious ? 0 : t.c[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            if (p.C[i][j] != c) {
                faults.push_back("cost of " + CellName(i, j) + " is " + Text(p.C[i][j]) + ", not " +
                                 Text(c));
            }
        }
    }
}

std::vector<std::string> RunChecker::Check(const Problem& p, const ScreenModel& s) {
    ++waits_;
    std::vector<std::string> faults;
    const int x = s.CursorColumn();
    const int y = s.CursorRow();
    if (x < 1 || x > PastRightEdge || y < 1 || y > ScreenHeight) {
        faults.push_back("cursor at (" + Text(x) + "," + Text(y) + ")");
    }
    const WaitKind kind = KindOfWait(p, s);
    const WaitKind last = last_;
    last_ = kind;

    // The order of the waits: input until the first table, then each table
    // is followed by its shift or by the end, and each shift by a table.
    const bool inOrder =
        last != WaitKind::Final && (kind == WaitKind::Other   ? last == kind
                                    : kind == WaitKind::Table ? last != kind
                                                              : last == WaitKind::Table);
    if (!inOrder) {
        faults.push_back(std::string("a ") + NameOf(kind) + " wait after a " + NameOf(last) +
                         " wait");
    }
    if (kind == WaitKind::Other) {
        return faults;
    }

    CheckTyped(p, faults);
    const std::vector<std::string> plan = PlanFaults(p);
    faults.insert(faults.end(), plan.begin(), plan.end());
    if (p.Na < 2 || p.Na > MaxN || p.Nb < 2 || p.Nb > MaxN) {
        return faults;
    }

    const bool shift = kind == WaitKind::Shift;
    const int pr = p.PivotRow;
    const int pc = p.PivotCol;
    if (p.alfa[1] != 0) {
        faults.push_back("alfa1 is " + Text(p.alfa[1]));
    }
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            // The entering cell of a shift joined the plan after the
            // potentials were computed.
            const bool entering = shift && i == pr && j == pc;
            if (IsBasic(p, i, j) && !entering && Estimate(p, i, j) != 0) {
                faults.push_back("potentials do not fit basic cell " + CellName(i, j));
            }
        }
    }

    const std::int64_t objective = Objective(p);
    switch (kind) {
    case WaitKind::Table: {
        const std::uint32_t table = last == WaitKind::Other ? 1 : lastTable_ + 1;
        if (p.TableNo != table) {
            faults.push_back("table number " + Text(p.TableNo) + ", not " + Text(table));
        }
        if (p.F != objective) {
            faults.push_back("F is " + Text(p.F) + ", the plan costs " + Text(objective));
        }
        if (last != WaitKind::Other && objective > lastF_) {
            faults.push_back("the objective rose from " + Text(lastF_) + " to " + Text(objective));
        }
        CheckPlanShown(p, s, faults);
        CheckObjectiveShown(p, s, faults);
        CheckBettaShown(p, s, faults);
        if (s.CursorColumn() != 53 || s.CursorRow() != 1) {
            faults.push_back("cursor not after \"press any key\"");
        }
        lastTable_ = p.TableNo;
        lastF_ = p.F;
        break;
    }
    case WaitKind::Shift: {
        // The entering cell now holds Theta; the cost changes by Theta times
        // its estimate, which was negative.
        const std::int64_t d = Estimate(p, pr, pc);
        if (d >= 0) {
            faults.push_back("entering cell " + CellName(pr, pc) + " has estimate " + Text(d));
        }
        if (!IsBasic(p, pr, pc)) {
            faults.push_back("entering cell " + CellName(pr, pc) + " is not basic");
        } else if (objective != p.F + d * p.X[pr][pc]) {
            faults.push_back("shifted plan costs " + Text(objective) + ", not " +
                             Text(p.F + d * p.X[pr][pc]));
        }
        if (p.TableNo != lastTable_) {
            faults.push_back("table number changed during the shift");
        }
        if (s.CursorColumn() != 53 || s.CursorRow() != 1) {
            faults.push_back("cursor not after \"press any key\"");
        }
        break;
    }
    case WaitKind::Final:
        for (int i = 1; i <= p.Na; ++i) {
            for (int j = 1; j <= p.Nb; ++j) {
                if (!IsBasic(p, i, j) && Estimate(p, i, j) < 0) {
                    faults.push_back("optimal plan, yet " + CellName(i, j) + " has estimate " +
                                     Text(Estimate(p, i, j)));
                }
            }
        }
        if (p.F != objective) {
            faults.push_back("F is " + Text(p.F) + ", the plan costs " + Text(objective));
        }
        if (p.TableNo != lastTable_) {
            faults.push_back("table number changed at the end");
        }
        CheckPlanShown(p, s, faults);
        if (s.CursorColumn() != 40 || s.CursorRow() != 1) {
            faults.push_back("cursor not at (40,1) for the final key");
        }
        break;
    case WaitKind::Other:
        break;
    }
    return faults;
}

CheckedRun RunChecked(std::span<const std::uint8_t> keys) {
    CheckedRun result;
    Problem problem;
    RunChecker checker(keys);
    ScriptKeys script(keys);
    RunContext context{&problem, &checker, &result.failure};
    script.Observe(ObserveWait, &context);
    Console con(script);
    try {
        RunProgram(problem, con);
        result.finished = true;
    } catch (const InputEnded&) {
    } catch (const StopRun&) {
    }
    result.waits = checker.Waits();
    if (result.finished && result.failure.empty() && checker.LastKind() != WaitKind::Final) {
        result.failure = "the run ended without the optimal table\n" + ScreenDump(con.screen);
    }
    return result;
}
