#include "checked_run.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

#include "console.h"
#include "main_flow.h"
#include "script_keys.h"
#include "support/basis_shape.h"
#include "support/first_plan_rules.h"
#include "support/plan_cost.h"
#include "support/screen_places.h"
#include "support/texts.h"

namespace {

// Colours of the wait texts, as the user sees them.
constexpr std::uint8_t WaitColour = 6;
constexpr std::uint8_t AlertColour = 12;
constexpr int ObjectiveRows = 23; // rows 3..25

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

void CheckObjectiveShown(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults) {
    const int row = p.TableNo <= ObjectiveRows ? static_cast<int>(p.TableNo) + 2 : ScreenHeight;
    const int width = ScreenWidth - layout::ObjectiveColumn + 1;
    std::string expected = "F" + Text(p.TableNo) + "=" + Text(p.F);
    expected.resize(static_cast<std::size_t>(width), ' ');
    const std::string shown = CellsAt(s, layout::ObjectiveColumn, row, width);
    if (shown != expected) {
        faults.push_back("objective line on row " + Text(row) + " shows '" + shown + "'");
    }
}

void CheckBettaShown(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults) {
    const int row = layout::BettaLine(p.Na);
    for (int j = 1; j <= p.Nb; ++j) {
        std::string expected = Text(p.betta[j]);
        expected.resize(6, ' ');
        const std::string shown = CellsAt(s, layout::CostStart(j), row, 6);
        if (shown != expected) {
            faults.push_back("betta" + Text(j) + " shows '" + shown + "', holds " +
                             Text(p.betta[j]));
        }
    }
}

// alfa from one column into its four-column field, the field's right bar
// where the value does not cover it and blanks up to two columns beyond. In
// a table of six consumers a value that would end on column 64, against the
// objective lines, starts on the field's first column.
void CheckAlfaShown(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults) {
    const int alfaCol = layout::AlfaField(p.Nb);
    for (int i = 1; i <= p.Na; ++i) {
        const std::string value = Text(p.alfa[i]);
        const int width = static_cast<int>(value.size());
        const int x = alfaCol + width >= layout::ObjectiveColumn - 1 ? alfaCol : alfaCol + 1;
        std::string expected = "    ?  ";
        expected.replace(static_cast<std::size_t>(x - alfaCol), value.size(), value);
        const std::string shown = CellsAt(s, alfaCol, layout::UpperLine(i), 7);
        if (shown != expected) {
            faults.push_back("alfa" + Text(i) + " shows '" + shown + "', holds " + value);
        }
    }
}

// The mark a cycle gives cell (i, j): "(+)" or "(-)" from column 8j + 6, or
// for a cost of four digits, which reaches that column, the sign alone on
// 8j + 8. Returns the column and the text.
std::pair<int, std::string> MarkOf(const Problem& p, int i, int j, bool plus) {
    if (p.C[i][j] >= 1000) {
        return {layout::CellEnd(j), plus ? "+" : "-"};
    }
    return {layout::MarkStart(j), plus ? "(+)" : "(-)"};
}

bool ShowsMark(const Problem& p, const ScreenModel& s, int i, int j, bool plus,
               int colour = AlertColour) {
    const auto [x, mark] = MarkOf(p, i, j, plus);
    return Shows(s, x, layout::UpperLine(i), mark, colour);
}

// Row 1 as it must be, cell by cell; blanks may have any colour.
struct RowCell {
    char32_t ch = U' ';
    int colour = 0;
};
using Row = std::array<RowCell, ScreenWidth + 1>;

void Put(Row& row, int x, std::u32string_view text, int colour) {
    for (const char32_t ch : text) {
        if (x <= ScreenWidth) {
            row[static_cast<std::size_t>(x++)] = {ch, colour};
        }
    }
}

std::u32string Wide(std::string_view text) {
    return std::u32string(text.begin(), text.end());
}

void CheckRow1(const Row& row, const ScreenModel& s, const std::string& what,
               std::vector<std::string>& faults) {
    for (int x = 1; x <= ScreenWidth; ++x) {
        const RowCell& want = row[static_cast<std::size_t>(x)];
        const Cell& cell = s.At(x, 1);
        if (cell.ch != want.ch || (want.ch != U' ' && cell.colour != want.colour)) {
            faults.push_back("row 1 " + what + ": column " + Text(x) + " shows '" +
                             CellsAt(s, x, 1, 1) + "' in colour " + Text(cell.colour));
            return;
        }
    }
}

struct CycleCell {
    int row;
    int col;
};

// The cycle that the entering cell (r, c) closes in a basis that is a
// spanning tree: the entering cell, then the tree's path from column c to
// row r. Empty when there is none.
std::vector<CycleCell> CycleOf(const Problem& p, const Matrix& x, int r, int c) {
    // Nodes: rows 0..Na-1, columns Na..Na+Nb-1.
    const int nodes = p.Na + p.Nb;
    std::array<int, 2 * MaxN> from{};
    from.fill(-1);
    std::array<int, 2 * MaxN> queue{};
    int head = 0;
    int tail = 0;
    const int start = p.Na + c - 1;
    const int goal = r - 1;
    from[static_cast<std::size_t>(start)] = start;
    queue[static_cast<std::size_t>(tail++)] = start;
    while (head < tail) {
        const int n = queue[static_cast<std::size_t>(head++)];
        for (int m = 0; m < nodes; ++m) {
            const bool row = n < p.Na;
            if ((m < p.Na) == row || from[static_cast<std::size_t>(m)] != -1) {
                continue;
            }
            const int i = row ? n + 1 : m + 1;
            const int j = row ? m - p.Na + 1 : n - p.Na + 1;
            if (x[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] >= 0) {
                from[static_cast<std::size_t>(m)] = n;
                queue[static_cast<std::size_t>(tail++)] = m;
            }
        }
    }
    std::vector<CycleCell> cycle;
    if (from[static_cast<std::size_t>(goal)] == -1) {
        return cycle;
    }
    std::vector<int> path; // goal back to start
    for (int n = goal; n != start; n = from[static_cast<std::size_t>(n)]) {
        path.push_back(n);
    }
    path.push_back(start);
    cycle.push_back({r, c});
    for (std::size_t k = path.size() - 1; k > 0; --k) {
        const int a = path[k];
        const int b = path[k - 1];
        const int rowNode = a < p.Na ? a : b;
        const int colNode = a < p.Na ? b : a;
        cycle.push_back({rowNode + 1, colNode - p.Na + 1});
    }
    return cycle;
}

struct StopRun {};

struct RunContext {
    Problem* problem;
    RunChecker* checker;
    std::string* failure;
};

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

// The lower line of every cell shows its amount right-aligned on column
// 8j + 7, or nothing when the cell is empty.
void CheckPlanShown(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults) {
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            std::string expected(7, ' ');
            if (IsBasic(p, i, j)) {
                const std::string value = Text(p.X[i][j]);
                if (value.size() > 6) {
                    faults.push_back("amount of " + CellText(i, j) + " too wide for its cell");
                    continue;
                }
                expected.replace(6 - value.size(), value.size(), value);
            }
            const std::string shown = CellsAt(s, layout::CellStart(j), layout::LowerLine(i), 7);
            if (shown != expected) {
                faults.push_back("cell " + CellText(i, j) + " shows '" + shown + "', plan holds " +
                                 Text(p.X[i][j]));
            }
        }
    }
}

// Costs on the upper line of each cell from column 8j + 3, whole at every
// wait, with nothing after them but blanks or a cycle mark; supplies and
// demands right-aligned on column 7 and 8j + 7, a fictitious amount of seven
// digits on 8 and 8j + 8, with the bar left of its field still standing.
void CheckDataShown(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults,
                    int givenMarkColour) {
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            std::string expected = Text(p.C[i][j]);
            expected.resize(6, ' ');
            std::string shown = CellsAt(s, layout::CostStart(j), layout::UpperLine(i), 6);
            for (const bool plus : {true, false}) {
                if (ShowsMark(p, s, i, j, plus) || ShowsMark(p, s, i, j, plus, givenMarkColour)) {
                    const auto [x, mark] = MarkOf(p, i, j, plus);
                    shown.replace(static_cast<std::size_t>(x - (layout::CostStart(j))), mark.size(),
                                  mark.size(), ' ');
                }
            }
            if (shown != expected) {
                faults.push_back("cost of " + CellText(i, j) + " shows '" +
                                 CellsAt(s, layout::CostStart(j), layout::UpperLine(i), 6) + "'");
            }
        }
    }
    const auto amountShown = [&](const std::string& value, int fieldLeft, int row) {
        const int width = static_cast<int>(value.size());
        const int end = width == 7 ? fieldLeft + 6 : fieldLeft + 5;
        return CellsAt(s, fieldLeft - 1, row, 1) == "?" &&
               CellsAt(s, end + 1 - width, row, width) == value;
    };
    for (int i = 1; i <= p.Na; ++i) {
        if (!amountShown(Text(p.A[i]), 2, layout::LowerLine(i))) {
            faults.push_back("supply " + Text(i) + " not shown as " + Text(p.A[i]));
        }
    }
    for (int j = 1; j <= p.Nb; ++j) {
        if (!amountShown(Text(p.B[j]), layout::CellStart(j), 4)) {
            faults.push_back("demand " + Text(j) + " not shown as " + Text(p.B[j]));
        }
    }
}

// The bar right of each cell's lower line stands in the frame's colour:
// every estimate, the X of the entering cell included, stays within its
// cell.
void CheckSeparators(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults) {
    constexpr int FrameColour = 1;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const Cell& bar = s.At(layout::BarAfter(j), layout::LowerLine(i));
            if (bar.ch != U'│' || bar.colour != FrameColour) {
                faults.push_back("the bar right of the lower line of " + CellText(i, j) +
                                 " shows '" +
                                 CellsAt(s, layout::BarAfter(j), layout::LowerLine(i), 1) + "'");
            }
        }
    }
}

std::string CellsAt(const ScreenModel& s, int x, int y, int width) {
    std::string text;
    for (int k = 0; k < width && x + k <= ScreenWidth; ++k) {
        const char32_t ch = s.At(x + k, y).ch;
        text.push_back(ch < 128 ? static_cast<char>(ch) : '?');
    }
    return text;
}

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
    if (r >= 1 && r <= p.Na && c >= 1 && c <= p.Nb && ShowsMark(p, s, r, c, true)) {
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
    std::array<std::int64_t, MaxN + 1> rowSum{};
    std::array<std::int64_t, MaxN + 1> colSum{};
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const std::int32_t x = p.X[i][j];
            if (x < Empty) {
                faults.push_back("negative amount " + Text(x) + " in " + CellText(i, j));
                continue;
            }
            if (x == Empty) {
                continue;
            }
            rowSum[static_cast<std::size_t>(i)] += x;
            colSum[static_cast<std::size_t>(j)] += x;
        }
    }
    const int wanted = p.Na + p.Nb - 1;
    const BasisShape shape = ShapeOfBasis(p);
    if (shape.cells != wanted) {
        faults.push_back(Text(shape.cells) + " basic cells, not " + Text(wanted));
    }
    if (!shape.linked) {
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

// The entry field on row 1: its heading and prompt, the digits typed so far
// up to column 59, and from column 60 the warning while the entry is too
// long.
void RunChecker::CheckEntry(const EntryWait& wait, const ScreenModel& s,
                            std::vector<std::string>& faults) const {
    using Field = EntryWait::Field;
    constexpr int Prompt = 3;
    constexpr int Typed = 11;
    constexpr int Warning = 4;
    constexpr int WarningColumn = 60;
    Row row{};
    int start = 0;
    int limit = 0;
    std::string what;
    switch (wait.field) {
    case Field::Count:
        return;
    case Field::OpenProblem:
        Put(row, 1, U"Tablica N1", 14);
        Put(row, 20, U"Ашык есеп (Кез-келген клавишаны басыныз)", 7);
        CheckRow1(row, s, "of an open problem", faults);
        return;
    case Field::Supply:
    case Field::Demand: {
        Put(row, 1, U"Onimder sanin engiz:", Prompt);
        const std::string prompt = (wait.field == Field::Supply ? "A" : "B") + Text(wait.i) + "=  ";
        Put(row, 32, Wide(prompt), Prompt);
        start = 32 + static_cast<int>(prompt.size());
        limit = 7;
        what = "at " + prompt.substr(0, prompt.size() - 3);
        break;
    }
    case Field::Cost: {
        Put(row, 1, U"Onim kunin engiz", Prompt);
        const std::string prompt = "A" + Text(wait.i) + " - B" + Text(wait.j) + "  ";
        Put(row, 29, Wide(prompt), Prompt);
        start = 29 + static_cast<int>(prompt.size());
        limit = 5;
        what = "at cost " + CellText(wait.i, wait.j);
        break;
    }
    }
    for (int k = 0; k < wait.count && start + k < WarningColumn && k < EntryWait::Shown; ++k) {
        Put(row, start + k,
            std::u32string(1, static_cast<char32_t>(wait.digits[static_cast<std::size_t>(k)])),
            Typed);
    }
    if (wait.count >= limit) {
        Put(row, WarningColumn,
            U"Kop emes " + std::u32string(static_cast<std::size_t>(limit - 1), U'9'), Warning);
    }
    CheckRow1(row, s, what, faults);
    const int column = std::min(start + wait.count, ScreenWidth);
    if (s.CursorColumn() != column || s.CursorRow() != 1) {
        faults.push_back("cursor " + what + " at (" + Text(s.CursorColumn()) + "," +
                         Text(s.CursorRow()) + "), not (" + Text(column) + ",1)");
    }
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
                faults.push_back("cost of " + CellText(i, j) + " is " + Text(p.C[i][j]) + ", not " +
                                 Text(c));
            }
        }
    }
}

std::vector<std::string> RunChecker::Check(const Problem& p, const ScreenModel& s) {
    const std::size_t key = waits_++; // this wait reads key number `key`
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
    // Every wait of the entry is known from the keys alone, and so is the
    // one where the first table must stand.
    const std::vector<EntryWait>& entry = typed_.waits;
    if (key < entry.size()) {
        if (kind != WaitKind::Other) {
            faults.push_back(std::string("a ") + NameOf(kind) + " wait during the entry");
        } else {
            CheckEntry(entry[key], s, faults);
        }
        return faults;
    }
    if (kind == WaitKind::Other) {
        faults.push_back("an input wait after the entry is done");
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
                faults.push_back("potentials do not fit basic cell " + CellText(i, j));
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
        CheckAlfaShown(p, s, faults);
        CheckBettaShown(p, s, faults);
        CheckDataShown(p, s, faults);
        CheckSeparators(p, s, faults);
        if (s.CursorColumn() != 53 || s.CursorRow() != 1) {
            faults.push_back("cursor not after \"press any key\"");
        }
        CheckRepeats(p, faults);
        lastTable_ = p.TableNo;
        lastF_ = p.F;
        tableX_ = p.X;
        break;
    }
    case WaitKind::Shift: {
        // The entering cell now holds Theta; the cost changes by Theta times
        // its estimate, which was negative.
        const std::int64_t d = Estimate(p, pr, pc);
        if (d >= 0) {
            faults.push_back("entering cell " + CellText(pr, pc) + " has estimate " + Text(d));
        }
        if (!IsBasic(p, pr, pc)) {
            faults.push_back("entering cell " + CellText(pr, pc) + " is not basic");
        } else if (objective != p.F + d * p.X[pr][pc]) {
            faults.push_back("shifted plan costs " + Text(objective) + ", not " +
                             Text(p.F + d * p.X[pr][pc]));
        }
        if (p.TableNo != lastTable_) {
            faults.push_back("table number changed during the shift");
        }
        CheckShift(p, s, faults);
        CheckDataShown(p, s, faults);
        CheckSeparators(p, s, faults);
        if (s.CursorColumn() != 53 || s.CursorRow() != 1) {
            faults.push_back("cursor not after \"press any key\"");
        }
        break;
    }
    case WaitKind::Final:
        for (int i = 1; i <= p.Na; ++i) {
            for (int j = 1; j <= p.Nb; ++j) {
                if (!IsBasic(p, i, j) && Estimate(p, i, j) < 0) {
                    faults.push_back("optimal plan, yet " + CellText(i, j) + " has estimate " +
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
        CheckDataShown(p, s, faults);
        CheckSeparators(p, s, faults);
        if (s.CursorColumn() != 40 || s.CursorRow() != 1) {
            faults.push_back("cursor not at (40,1) for the final key");
        }
        break;
    case WaitKind::Other:
        break;
    }
    return faults;
}

void RunChecker::CheckShift(const Problem& p, const ScreenModel& s,
                            std::vector<std::string>& faults) const {
    const int pr = p.PivotRow;
    const int pc = p.PivotCol;
    const auto before = [&](int i, int j) {
        return tableX_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    };
    if (before(pr, pc) != Empty) {
        faults.push_back("entering cell " + CellText(pr, pc) + " was basic");
        return;
    }
    const std::vector<CycleCell> cycle = CycleOf(p, tableX_, pr, pc);
    if (cycle.size() < 4 || cycle.size() % 2 != 0) {
        faults.push_back("no even cycle through the entering cell");
        return;
    }
    std::int32_t theta = before(cycle[1].row, cycle[1].col);
    for (std::size_t k = 1; k < cycle.size(); k += 2) {
        theta = std::min(theta, before(cycle[k].row, cycle[k].col));
    }
    // Theta moves around the cycle; one "(-)" cell that held Theta leaves.
    Matrix expected = tableX_;
    std::vector<CycleCell> leaving;
    for (std::size_t k = 0; k < cycle.size(); ++k) {
        const auto [i, j] = cycle[k];
        auto& x = expected[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        if (k == 0) {
            x = theta;
        } else if (k % 2 == 0) {
            x += theta;
        } else {
            x -= theta;
            if (x == 0) {
                leaving.push_back(cycle[k]);
            }
        }
        if (!ShowsMark(p, s, i, j, k % 2 == 0)) {
            faults.push_back("cell " + CellText(i, j) + " lacks its mark " +
                             MarkOf(p, i, j, k % 2 == 0).second);
        }
    }
    bool left = false;
    for (const CycleCell& cell : leaving) {
        auto& x = expected[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)];
        if (!left && p.X[cell.row][cell.col] == Empty) {
            x = Empty;
            left = true;
        }
    }
    if (!left) {
        faults.push_back("no cell of amount Theta = " + Text(theta) + " left the plan");
    }
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] != expected[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]) {
                faults.push_back(
                    "after the shift " + CellText(i, j) + " holds " + Text(p.X[i][j]) + ", not " +
                    Text(expected[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]));
            }
            const bool onCycle = std::any_of(cycle.begin(), cycle.end(), [&](const CycleCell& c) {
                return c.row == i && c.col == j;
            });
            if (!onCycle && (ShowsMark(p, s, i, j, true) || ShowsMark(p, s, i, j, false))) {
                faults.push_back("cell " + CellText(i, j) + " is marked off the cycle");
            }
            // The lower lines still show the table: amounts of its basic
            // cells, estimates of its empty ones, the X of the entering cell.
            const std::int32_t x = before(i, j);
            std::string line;
            if (x >= 0) {
                line = Text(x);
                line.insert(0, 6 - std::min<std::size_t>(line.size(), 6), ' ');
                line += ' ';
            } else {
                // In parentheses where they fit the cell's seven columns,
                // else (-10000 and below) alone.
                const std::string d = Text(Estimate(p, i, j));
                const bool enclosed = d.size() + 2 <= 7;
                line = enclosed ? "(" + d + ")" : d;
                const std::size_t afterDigits = enclosed ? line.size() - 1 : line.size();
                line.resize(7, ' ');
                if (i == pr && j == pc) {
                    // On column 8j + 7, or right after the last digit when
                    // a digit stands there.
                    line[std::max<std::size_t>(5, afterDigits)] = 'X';
                }
            }
            const std::string shown = CellsAt(s, layout::CellStart(j), layout::LowerLine(i),
                                              static_cast<int>(line.size()));
            if (shown != line) {
                faults.push_back("lower line of " + CellText(i, j) + " shows '" + shown +
                                 "', not '" + line + "'");
            }
        }
    }
}

// Steps that move nothing keep the objective; a plan that keeps coming back
// at one objective means the method goes round for ever. The program may
// see a plan twice before it changes its rule of choice, never more often.
void RunChecker::CheckRepeats(const Problem& p, std::vector<std::string>& faults) {
    if (plansAtF_.empty() || p.F != lastF_) {
        plansAtF_.clear();
    }
    std::uint64_t basis = 0;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (IsBasic(p, i, j)) {
                basis |= std::uint64_t{1} << ((i - 1) * MaxN + j - 1);
            }
        }
    }
    for (auto& [plan, count] : plansAtF_) {
        if (plan == basis) {
            if (++count > 2) {
                faults.push_back("plan of table " + Text(p.TableNo) + " shown " + Text(count) +
                                 " times at F = " + Text(p.F));
            }
            return;
        }
    }
    plansAtF_.emplace_back(basis, 1);
}

FirstPlanRule FirstPlanRuleOf(std::span<const std::uint8_t> keys) {
    return AllFirstPlanRules[keys.size() % AllFirstPlanRules.size()];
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
        RunProgram(problem, con, nullptr, FirstPlanRuleOf(keys));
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
