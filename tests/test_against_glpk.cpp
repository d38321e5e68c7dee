// The whole program, from the count prompts to the final key, on thousands of
// seeded random problems, checked against an independent LP solver: the final
// plan must carry its own certificate of optimality, and its cost must be
// the optimum that GLPK's simplex finds in exact arithmetic. Every table and
// every shift shown on the way is checked as well.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numeric>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "optimise.h"
#include "other_optimum.h"
#include "support/basis_shape.h"
#include "support/first_plan_check.h"
#include "support/first_plan_rules.h"
#include "support/glpk_reference.h"
#include "support/plain_method.h"
#include "support/plan_cost.h"
#include "support/practice_answers.h"
#include "support/run.h"
#include "support/screen_places.h"
#include "support/typed_problem.h"

namespace {

// ---------------------------------------------------------------------------
// Reading the screen model

// The number written from (x, y): a sign and digits up to the next other
// character.
std::string NumberAt(const ScreenModel& s, int x, int y) {
    std::string text;
    for (int k = x; k <= ScreenWidth; ++k) {
        const char32_t ch = s.At(k, y).ch;
        if (!((ch >= U'0' && ch <= U'9') || (ch == U'-' && text.empty()))) {
            break;
        }
        text += static_cast<char>(ch);
    }
    return text;
}

std::string RightAligned(std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

// ---------------------------------------------------------------------------
// Checking a run as it goes

// What the program has to make of the typed problem before solving it.
struct Balanced {
    int na = 0;
    int nb = 0;
    Vector a{};
    Vector b{};
    Matrix c{};
};

Balanced BalanceOf(const TypedProblem& t) {
    const Problem entered = EnteredProblem(t);
    Balanced out{entered.Na, entered.Nb, entered.A, entered.B, entered.C};
    const std::int64_t gap = t.TotalSupply() - t.TotalDemand();
    if (gap > 0) {
        out.b[++out.nb] = static_cast<std::int32_t>(gap);
    } else if (gap < 0) {
        out.a[++out.na] = static_cast<std::int32_t>(-gap);
    }
    return out; // the fictitious costs are the zeros already there
}

struct Watch {
    const Problem* p = nullptr;
    Balanced balanced;
    enum class Next { FirstTable, ShiftOrEnd, Table, Done } next = Next::FirstTable;
    // The table last shown, to check the shift and the next table against.
    Matrix shownX{};
    Vector shownAlfa{};
    Vector shownBetta{};
    std::int64_t shownF = 0;
    std::uint32_t shownTable = 0;
    std::int64_t fallExpected = 0; // Theta times the entering estimate
    std::vector<std::string> faults;

    void Fault(const std::string& what) {
        if (faults.size() < 6) {
            faults.push_back(what);
        }
    }
};

std::string Cell(int i, int j) {
    return "(" + std::to_string(i) + "," + std::to_string(j) + ")";
}

// Whether the optimum is unique, as the program decides it on the optimal
// table p, against GLPK: the largest amount on the empty cells of estimate 0
// over all plans of the optimal cost, and the other plan the program gives,
// a plan of the balanced problem of that cost that ships as much there.
void CheckOtherOptimum(const Problem& p, const Balanced& bal, std::int64_t optimum,
                       std::vector<std::string>& faults) {
    OtherOptimum other;
    if (!FindOtherOptimum(p, other)) {
        faults.push_back("the optimal table is not one whose uniqueness can be decided");
        return;
    }
    Matrix onZero{};
    std::int64_t onZeroCells = 0;
    std::vector<std::int64_t> colSum(static_cast<std::size_t>(bal.nb + 1), 0);
    std::int64_t cost = 0;
    bool rowsShip = true;
    for (int i = 1; i <= bal.na; ++i) {
        std::int64_t rowSum = 0;
        for (int j = 1; j <= bal.nb; ++j) {
            onZero[i][j] = p.X[i][j] == Empty && Estimate(p, i, j) == 0 ? 1 : 0;
            const std::int32_t x = other.X[i][j];
            if (x < Empty) {
                faults.push_back("the other optimal plan ships " + std::to_string(x) + " at " +
                                 Cell(i, j));
            }
            const std::int64_t amount = std::max(x, 0);
            rowSum += amount;
            colSum[static_cast<std::size_t>(j)] += amount;
            cost += amount * bal.c[i][j];
            onZeroCells += onZero[i][j] * amount;
        }
        rowsShip = rowsShip && rowSum == bal.a[i];
    }
    for (int j = 1; j <= bal.nb; ++j) {
        rowsShip = rowsShip && colSum[static_cast<std::size_t>(j)] == bal.b[j];
    }
    if (!rowsShip) {
        faults.push_back("the other optimal plan does not ship the supplies to the demands");
    }
    if (cost != optimum || other.F != optimum) {
        faults.push_back("the other optimal plan costs " + std::to_string(cost) + " (told " +
                         std::to_string(other.F) + "), the optimum is " + std::to_string(optimum));
    }
    if (onZeroCells != other.largest) {
        faults.push_back("the other optimal plan ships " + std::to_string(onZeroCells) +
                         " on the cells of estimate 0, told " + std::to_string(other.largest));
    }
    if (other.largest == 0 && other.X != p.X) {
        faults.push_back("a unique optimum, but the other plan is not the optimal one");
    }
    const std::int64_t reference = GlpkLargestOn(p, optimum, onZero);
    if (reference != other.largest) {
        faults.push_back("the largest amount of an optimal plan on the cells of estimate 0 is " +
                         std::to_string(other.largest) + ", GLPK's " + std::to_string(reference));
    }
}

// A basic plan of the balanced problem with its potentials: the invariant
// that every table of the method keeps.
void CheckPlan(const Problem& p, Watch& w, const std::string& where) {
    const Balanced& bal = w.balanced;
    if (p.Na != bal.na || p.Nb != bal.nb) {
        w.Fault(where + ": table is " + std::to_string(p.Na) + "x" + std::to_string(p.Nb));
        return;
    }
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.A[i] != bal.a[i] || p.B[j] != bal.b[j] || p.C[i][j] != bal.c[i][j]) {
                w.Fault(where + ": balanced data differ at " + Cell(i, j));
                return;
            }
        }
    }
    std::vector<std::int64_t> colSum(static_cast<std::size_t>(p.Nb + 1), 0);
    for (int i = 1; i <= p.Na; ++i) {
        std::int64_t rowSum = 0;
        for (int j = 1; j <= p.Nb; ++j) {
            const std::int32_t x = p.X[i][j];
            if (x < Empty) {
                w.Fault(where + ": negative amount at " + Cell(i, j));
            }
            if (x < 0) {
                continue;
            }
            rowSum += x;
            colSum[static_cast<std::size_t>(j)] += x;
            if (std::int64_t{p.alfa[i]} + p.betta[j] != p.C[i][j]) {
                w.Fault(where + ": alfa + betta != C at basic " + Cell(i, j));
            }
        }
        if (rowSum != p.A[i]) {
            w.Fault(where + ": row " + std::to_string(i) + " ships " + std::to_string(rowSum) +
                    " of " + std::to_string(p.A[i]));
        }
    }
    for (int j = 1; j <= p.Nb; ++j) {
        if (colSum[static_cast<std::size_t>(j)] != p.B[j]) {
            w.Fault(where + ": column " + std::to_string(j) + " gets " +
                    std::to_string(colSum[static_cast<std::size_t>(j)]) + " of " +
                    std::to_string(p.B[j]));
        }
    }
    // A basic plan is a spanning tree of the rows and columns.
    const BasisShape shape = ShapeOfBasis(p);
    if (shape.cells != p.Na + p.Nb - 1 || shape.cycle) {
        w.Fault(where + ": " + std::to_string(shape.cells) + " basic cells" +
                (shape.cycle ? " with a cycle" : "") + ", not a basis");
    }
    if (p.alfa[1] != 0) {
        w.Fault(where + ": alfa[1] = " + std::to_string(p.alfa[1]));
    }
    if (p.F != Objective(p)) {
        w.Fault(where + ": F = " + std::to_string(p.F) + ", the plan costs " +
                std::to_string(Objective(p)));
    }
}

// The table as the user sees it: amounts, potentials and the objective line.
void CheckTableOnScreen(const Problem& p, const ScreenModel& s, Watch& w,
                        const std::string& where) {
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const std::string want =
                p.X[i][j] >= 0 ? RightAligned(p.X[i][j], 6) + " " : std::string(7, ' ');
            if (TextAt(s, layout::CellStart(j), layout::LowerLine(i), 7) != want) {
                w.Fault(where + ": cell " + Cell(i, j) + " shows '" +
                        TextAt(s, layout::CellStart(j), layout::LowerLine(i), 7) + "'");
            }
            // No estimate of the last shift, nor its X, covers the bar.
            if (TextAt(s, layout::BarAfter(j), layout::LowerLine(i), 1) != "│") {
                w.Fault(where + ": the bar right of " + Cell(i, j) + " shows '" +
                        TextAt(s, layout::BarAfter(j), layout::LowerLine(i), 1) + "'");
            }
        }
        // One column into its field; six characters in a table of six
        // consumers from the field's first column, so that a blank stands
        // before the objective lines at 65.
        const std::string alfa = std::to_string(p.alfa[i]);
        const int x = p.Nb == 6 && alfa.size() == 6 ? p.AlfaCol : p.AlfaCol + 1;
        if (NumberAt(s, x, layout::UpperLine(i)) != alfa ||
            TextAt(s, x - 1, layout::UpperLine(i), 1) == "-" ||
            TextAt(s, 64, layout::UpperLine(i), 1) != " ") {
            w.Fault(where + ": alfa " + std::to_string(i) + " = " + alfa + " shown as '" +
                    TextAt(s, p.AlfaCol, layout::UpperLine(i), 8) + "'");
        }
    }
    for (int j = 1; j <= p.Nb; ++j) {
        if (NumberAt(s, layout::CostStart(j), p.BettaRow) != std::to_string(p.betta[j])) {
            w.Fault(where + ": betta " + std::to_string(j) + " = " + std::to_string(p.betta[j]) +
                    " shown as '" + TextAt(s, layout::CostStart(j), p.BettaRow, 7) + "'");
        }
    }
    // The objective lines run down from row 3; past the bottom the newest
    // stands on the last row.
    const int row = static_cast<int>(std::min<std::uint32_t>(p.TableNo, ScreenHeight - 2)) + 2;
    const std::string line = "F" + std::to_string(p.TableNo) + "=" + std::to_string(p.F);
    if (TextAt(s, 65, row, static_cast<int>(line.size()) + 1) != line + " ") {
        w.Fault(where + ": objective line '" + TextAt(s, 65, row, 16) + "', want '" + line + "'");
    }
}

// A cycle mark stands from column 8j + 6 ("(+)", "(-)", or blanks once
// wiped); a cost of four digits reaches that column, and its cell carries
// the sign alone on 8j + 8.
bool HasMark(const Problem& p, const ScreenModel& s, int i, int j, std::string_view mark) {
    if (p.C[i][j] >= 1000) {
        return TextAt(s, layout::CellEnd(j), layout::UpperLine(i), 1) ==
               mark.substr(mark.size() / 2, 1);
    }
    return TextAt(s, layout::MarkStart(j), layout::UpperLine(i), 3) == mark;
}

void OnTable(const Problem& p, const ScreenModel& s, Watch& w) {
    const std::string where = "table " + std::to_string(p.TableNo);
    if (p.TableNo != w.shownTable + 1) {
        w.Fault(where + " follows table " + std::to_string(w.shownTable));
    }
    // No mark is left from the last shift, and every cost reads whole.
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (!HasMark(p, s, i, j, "   ")) {
                w.Fault(where + ": a cycle mark is left at " + Cell(i, j));
            }
            if (NumberAt(s, layout::CostStart(j), layout::UpperLine(i)) !=
                std::to_string(p.C[i][j])) {
                w.Fault(where + ": cost of " + Cell(i, j) + " shown as '" +
                        TextAt(s, layout::CostStart(j), layout::UpperLine(i), 6) + "'");
            }
        }
    }
    CheckPlan(p, w, where);
    CheckTableOnScreen(p, s, w, where);
    if (w.shownTable != 0 && p.F != w.shownF + w.fallExpected) {
        w.Fault(where + ": F = " + std::to_string(p.F) + ", want " +
                std::to_string(w.shownF + w.fallExpected));
    }
    w.shownX = p.X;
    w.shownAlfa = p.alfa;
    w.shownBetta = p.betta;
    w.shownF = p.F;
    w.shownTable = p.TableNo;
}

// The estimates, the entering cell and the cycle, with the plan after the
// shift; the table before it is the one remembered in w.
void OnShift(const Problem& p, const ScreenModel& s, Watch& w) {
    const std::string where = "shift from table " + std::to_string(w.shownTable);
    const int er = p.PivotRow;
    const int ec = p.PivotCol;
    if (er < 1 || er > p.Na || ec < 1 || ec > p.Nb || w.shownX[er][ec] != Empty) {
        w.Fault(where + ": entering cell " + Cell(er, ec) + " was not empty");
        return;
    }
    // Estimates from the potentials shown; the entering one is the
    // smallest (first in row order among equals), or, where the program
    // steps out of a round of repeated plans, the first negative one.
    std::int64_t least = 0;
    int leastCell = 0;
    int firstNegative = 0;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (w.shownX[i][j] != Empty) {
                continue;
            }
            const std::int64_t d = std::int64_t{p.C[i][j]} - w.shownAlfa[i] - w.shownBetta[j];
            const int n = (i - 1) * p.Nb + j;
            if (leastCell == 0 || d < least) {
                least = d;
                leastCell = n;
            }
            if (d < 0 && firstNegative == 0) {
                firstNegative = n;
            }
            // In parentheses where they fit the cell, else (-10000 and
            // below) alone.
            const std::string digits = std::to_string(d);
            const bool enclosed = digits.size() + 2 <= 7;
            std::string want = enclosed ? "(" + digits + ")" : digits;
            if (i == er && j == ec) {
                // On column 8j + 7, or right after the last digit when a
                // digit of the estimate stands there.
                const std::size_t x =
                    std::max<std::size_t>(5, enclosed ? want.size() - 1 : want.size());
                want.resize(std::max<std::size_t>(want.size(), 6), ' ');
                want[x] = 'X';
            }
            if (TextAt(s, layout::CellStart(j), layout::LowerLine(i),
                       static_cast<int>(want.size())) != want) {
                w.Fault(where + ": estimate of " + Cell(i, j) + " shows '" +
                        TextAt(s, layout::CellStart(j), layout::LowerLine(i), 8) + "', want '" +
                        want + "'");
            }
        }
    }
    const int entering = (er - 1) * p.Nb + ec;
    const std::int64_t d = std::int64_t{p.C[er][ec]} - w.shownAlfa[er] - w.shownBetta[ec];
    if (d >= 0 || (entering != leastCell && entering != firstNegative)) {
        w.Fault(where + ": entering cell " + Cell(er, ec) + " with estimate " + std::to_string(d));
    }
    // The marked cells: one "(+)" and one "(-)" in every row and column the
    // cycle passes; Theta moved from the "(-)" cells to the "(+)" cells, and
    // one "(-)" cell that held Theta, the least of them, has left.
    const std::int32_t theta = p.X[er][ec];
    if (!HasMark(p, s, er, ec, "(+)") || theta < 0) {
        w.Fault(where + ": the entering cell is not a \"(+)\" basic cell");
        return;
    }
    std::vector<int> rowPlus(MaxN + 1), rowMinus(MaxN + 1), colPlus(MaxN + 1), colMinus(MaxN + 1);
    int plus = 0;
    int minus = 0;
    int left = 0;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const std::int32_t before = w.shownX[i][j];
            const std::int32_t after = p.X[i][j];
            if (HasMark(p, s, i, j, "(+)")) {
                ++plus;
                ++rowPlus[static_cast<std::size_t>(i)];
                ++colPlus[static_cast<std::size_t>(j)];
                if (after != (i == er && j == ec ? theta : before + theta)) {
                    w.Fault(where + ": \"(+)\" cell " + Cell(i, j) + " did not gain Theta");
                }
            } else if (HasMark(p, s, i, j, "(-)")) {
                ++minus;
                ++rowMinus[static_cast<std::size_t>(i)];
                ++colMinus[static_cast<std::size_t>(j)];
                if (before < theta) {
                    w.Fault(where + ": \"(-)\" cell " + Cell(i, j) + " held less than Theta");
                }
                if (after == Empty && before == theta) {
                    ++left;
                } else if (after != before - theta) {
                    w.Fault(where + ": \"(-)\" cell " + Cell(i, j) + " did not lose Theta");
                }
            } else if (after != before) {
                w.Fault(where + ": unmarked cell " + Cell(i, j) + " changed");
            }
        }
    }
    if (left != 1 || plus != minus || plus < 2) {
        w.Fault(where + ": " + std::to_string(plus) + " \"(+)\", " + std::to_string(minus) +
                " \"(-)\", " + std::to_string(left) + " leaving");
    }
    for (int k = 1; k <= MaxN; ++k) {
        const auto n = static_cast<std::size_t>(k);
        if (rowPlus[n] != rowMinus[n] || rowPlus[n] > 1 || colPlus[n] != colMinus[n] ||
            colPlus[n] > 1) {
            w.Fault(where + ": the marks are no cycle in row or column " + std::to_string(k));
        }
    }
    w.fallExpected = std::int64_t{theta} * d;
}

// The last table: the plan is optimal by its own certificate, and what is
// left of the estimates has been wiped.
void OnEnd(const Problem& p, const ScreenModel& s, Watch& w) {
    const std::string where = "final table " + std::to_string(p.TableNo);
    if (p.TableNo != w.shownTable) {
        w.Fault(where + ": the last table shown was " + std::to_string(w.shownTable));
    }
    CheckPlan(p, w, where);
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] == Empty && Estimate(p, i, j) < 0) {
                w.Fault(where + ": estimate " + std::to_string(Estimate(p, i, j)) + " at " +
                        Cell(i, j));
            }
            if (p.X[i][j] != w.shownX[i][j]) {
                w.Fault(where + ": the plan changed after it was shown at " + Cell(i, j));
            }
        }
    }
    CheckTableOnScreen(p, s, w, where);
    if (TextAt(s, 60, 1, 9) != "(any key)") {
        w.Fault(where + ": no \"(any key)\"");
    }
}

void Observe(void* context, const ScreenModel& s, std::size_t) {
    Watch& w = *static_cast<Watch*>(context);
    const Problem& p = *w.p;
    const bool pause = TextAt(s, 40, 1, 13) == "press any key";
    const bool end = TextAt(s, 40, 1, 14) == "Sheshim tiimdi";
    switch (w.next) {
    case Watch::Next::FirstTable:
        if (pause) {
            OnTable(p, s, w);
            w.next = Watch::Next::ShiftOrEnd;
        } else if (end) {
            w.Fault("the end came before the first table");
            w.next = Watch::Next::Done;
        }
        break; // the waits of the entry and of the open-problem message
    case Watch::Next::ShiftOrEnd:
        if (end) {
            OnEnd(p, s, w);
            w.next = Watch::Next::Done;
        } else if (pause) {
            OnShift(p, s, w);
            w.next = Watch::Next::Table;
        } else {
            w.Fault("a wait that is no shift and no end after table " +
                    std::to_string(w.shownTable));
        }
        break;
    case Watch::Next::Table:
        if (pause) {
            OnTable(p, s, w);
            w.next = Watch::Next::ShiftOrEnd;
        } else {
            w.Fault("a wait that is no table after a shift");
        }
        break;
    case Watch::Next::Done:
        w.Fault("a wait after the final one");
        break;
    }
}

// Enough keys for far more tables than any problem of this size needs; a run
// that uses them all up has not ended.
constexpr std::size_t SpareKeys = 4000;

// The first plan by the rule, checked before the method completes it.
void CheckFirstPlan(const TypedProblem& t, FirstPlanRule rule, Watch& w) {
    Problem first = EnteredProblem(t);
    NullView none;
    BalanceStep(first, none);
    BuildFirstPlan(first, rule);
    for (const std::string& fault : FirstPlanFaults(first)) {
        w.Fault("first plan: " + fault);
    }
}

// The solver without the screen: OptimisePlan for the program's own first
// plan, the loop of the method with a view that is told nothing for the others.
Problem QuietRun(const TypedProblem& t, FirstPlanRule rule) {
    Problem quiet = EnteredProblem(t);
    if (rule == FirstPlanRule::RowMinimum) {
        OptimisePlan(quiet);
    } else {
        NullView none;
        MethodOptions options;
        options.firstPlan = rule;
        RunMethod(quiet, none, options);
    }
    return quiet;
}

// Runs the whole program on the typed problem, its first plan built by the
// rule, and returns what is wrong.
std::vector<std::string> Faults(const TypedProblem& t, FirstPlanRule rule) {
    const std::string entry = t.Keys();
    std::vector<std::uint8_t> keys = Keys(entry);
    keys.resize(keys.size() + SpareKeys, 'x');
    ScriptKeys script(keys);
    Watch w;
    Problem p;
    w.p = &p;
    w.balanced = BalanceOf(t);
    script.Observe(Observe, &w);
    Console con(script);
    try {
        RunProgram(p, con, nullptr, rule);
    } catch (const InputEnded&) {
        w.Fault("the keys ran out after " + std::to_string(p.TableNo) + " tables");
        return w.faults;
    }
    if (w.next != Watch::Next::Done) {
        w.Fault("the run ended without \"Sheshim tiimdi\"");
    }
    // Each table takes one key, each shift one, the end one, and an open
    // problem one for its message.
    const bool open = t.TotalSupply() != t.TotalDemand();
    const std::size_t wantKeys = entry.size() + (open ? 1 : 0) + 2 * std::size_t{p.TableNo};
    if (script.Used() != wantKeys) {
        w.Fault("used " + std::to_string(script.Used()) + " keys, want " +
                std::to_string(wantKeys));
    }
    // The search for plans that come back drives the solver without the
    // program; where no plan comes back, it must see the run the program
    // has, or what it finds would say nothing about the program.
    const PlainOutcome plain = RunPlainMethod(t, p.TableNo + 1, PivotRule::SteepestEstimate, rule);
    if (!plain.repeated && (!plain.optimal || plain.tables != p.TableNo || plain.F != p.F)) {
        w.Fault("the solver alone took " + std::to_string(plain.tables) + " tables to " +
                std::to_string(plain.F));
    }
    // The solver without the screen must end where the run ended.
    const Problem quiet = QuietRun(t, rule);
    if (quiet.Na != p.Na || quiet.Nb != p.Nb || quiet.X != p.X || quiet.alfa != p.alfa ||
        quiet.betta != p.betta || quiet.F != p.F || quiet.TableNo != p.TableNo) {
        w.Fault("without the screen the solver ended on F = " + std::to_string(quiet.F) +
                " after " + std::to_string(quiet.TableNo) + " tables, not on the run's plan");
    }
    CheckFirstPlan(t, rule, w);
    const Reference ref = GlpkOptimum(t);
    if (!ref.solved) {
        w.Fault(ref.trouble);
    } else if (p.F != ref.optimum) {
        w.Fault("F = " + std::to_string(p.F) + ", GLPK's optimum is " +
                std::to_string(ref.optimum));
    } else {
        CheckOtherOptimum(p, w.balanced, ref.optimum, w.faults);
    }
    return w.faults;
}

std::string Report(const TypedProblem& t, const std::vector<std::string>& faults) {
    std::string text = "problem " + t.Describe();
    for (const auto& f : faults) {
        text += "\n  " + f;
    }
    return text;
}

// ---------------------------------------------------------------------------
// The kinds of random problems

struct Kind {
    const char* name;
    std::uint64_t seed;
    int problemsPerShape; // per size and balance
    // The largest change SetBalance may make to one amount.
    int step;
    std::function<int(Draw&)> amount;
    // Fills the na x nb costs.
    std::function<void(Draw&, std::vector<std::vector<int>>&)> costs;
};

void EachCost(std::vector<std::vector<int>>& c, const std::function<int()>& value) {
    for (auto& row : c) {
        for (int& x : row) {
            x = value();
        }
    }
}

std::vector<Kind> Kinds() {
    return {
        {"Wide", 11, 30, MaxAmount, [](Draw& d) { return d.Between(0, MaxAmount); },
         [](Draw& d, auto& c) { EachCost(c, [&] { return d.Between(0, MaxCost); }); }},
        {"SmallTies", 12, 40, 3, [](Draw& d) { return d.Between(0, 6); },
         [](Draw& d, auto& c) { EachCost(c, [&] { return d.Between(0, 3); }); }},
        // Multiples of ten, so that many partial sums coincide.
        {"RoundAmounts", 13, 30, 10, [](Draw& d) { return 10 * d.Between(0, 4); },
         [](Draw& d, auto& c) { EachCost(c, [&] { return d.Between(0, 9); }); }},
        {"ManyZeroAmounts", 14, 30, 5, [](Draw& d) { return d.Chance(45) ? 0 : d.Between(1, 9); },
         [](Draw& d, auto& c) { EachCost(c, [&] { return d.Between(0, 5); }); }},
        {"AllCostsEqual", 15, 12, 20, [](Draw& d) { return d.Between(0, 20); },
         [](Draw& d, auto& c) {
             const int same = d.Chance(50) ? d.Between(0, 9) : d.Between(0, MaxCost);
             EachCost(c, [&] { return same; });
         }},
        {"AllCostsZero", 16, 8, 20, [](Draw& d) { return d.Between(0, 20); },
         [](Draw&, auto& c) { EachCost(c, [] { return 0; }); }},
        // The largest values: most amounts 999999, costs near 9999.
        {"Largest", 17, 30, MaxAmount,
         [](Draw& d) { return d.Chance(75) ? MaxAmount : d.Between(0, MaxAmount); },
         [](Draw& d, auto& c) {
             EachCost(c, [&] { return d.Chance(50) ? MaxCost : d.Between(MaxCost - 9, MaxCost); });
         }},
        // Costs of 0 and 9999 only: estimates of many four-digit costs that
        // leave the 16-bit range.
        {"FarCosts", 18, 30, MaxAmount, [](Draw& d) { return d.Between(0, MaxAmount); },
         [](Draw& d, auto& c) { EachCost(c, [&] { return d.Chance(50) ? 0 : MaxCost; }); }},
        // Cheap diagonal, dear cells beside it, the dearest elsewhere: the
        // first plans are long staircases whose cycles alternate between
        // cheap and dear cells, with estimates beyond +-32767.
        {"Staircase", 19, 30, 3, [](Draw& d) { return d.Between(1, 3); },
         [](Draw& d, auto& c) {
             for (std::size_t i = 0; i < c.size(); ++i) {
                 for (std::size_t j = 0; j < c[i].size(); ++j) {
                     c[i][j] = j == i       ? d.Between(0, 9)
                               : j == i + 1 ? d.Between(9990, 9998)
                                            : MaxCost;
                 }
             }
         }},
    };
}

TypedProblem Generate(const Kind& kind, Draw& draw, int na, int nb, Balance balance) {
    TypedProblem t;
    for (int i = 0; i < na; ++i) {
        t.supplies.push_back(kind.amount(draw));
    }
    for (int j = 0; j < nb; ++j) {
        t.demands.push_back(kind.amount(draw));
    }
    t.costs.assign(static_cast<std::size_t>(na), std::vector<int>(static_cast<std::size_t>(nb)));
    kind.costs(draw, t.costs);
    SetBalance(t, balance, kind.step, draw);
    return t;
}

void PrintTo(const Kind& kind, std::ostream* os) {
    *os << kind.name;
}

// problemsPerShape problems of the kind, drawn from the seed, for every size
// from 2 x 2 to 5 x 5, closed and open both ways, each given to fault: what
// is wrong with its run, empty when nothing is. The first three that fail
// are reported.
void ExpectEveryDrawnRunRight(const Kind& kind, std::uint64_t seed, int problemsPerShape,
                              const std::function<std::string(const TypedProblem&)>& fault) {
    Draw draw(seed);
    int checked = 0;
    int failed = 0;
    for (const Balance balance : {Balance::Closed, Balance::MoreSupply, Balance::MoreDemand}) {
        for (int na = 2; na <= 5; ++na) {
            for (int nb = 2; nb <= 5; ++nb) {
                for (int k = 0; k < problemsPerShape; ++k) {
                    const TypedProblem t = Generate(kind, draw, na, nb, balance);
                    const std::string wrong = fault(t);
                    ++checked;
                    if (!wrong.empty() && ++failed <= 3) {
                        ADD_FAILURE() << wrong;
                    }
                }
            }
        }
    }
    EXPECT_EQ(failed, 0) << "of " << checked << " problems";
}

// Each kind of problem under each rule of the first plan.
class AgainstGlpk : public testing::TestWithParam<std::tuple<Kind, FirstPlanRule>> {};

// Every size from 2 x 2 to 5 x 5, closed and open both ways.
TEST_P(AgainstGlpk, EveryRunEndsOnTheOptimum) {
    const Kind& kind = std::get<0>(GetParam());
    const FirstPlanRule rule = std::get<1>(GetParam());
    ExpectEveryDrawnRunRight(kind, kind.seed, kind.problemsPerShape, [&](const TypedProblem& t) {
        const auto faults = Faults(t, rule);
        return faults.empty() ? std::string() : Report(t, faults);
    });
}

struct EdgeProblem {
    const char* name;
    TypedProblem problem;
};

class AgainstGlpkEdges : public testing::TestWithParam<FirstPlanRule> {};

// The corners of the input ranges that random draws seldom reach together.
TEST_P(AgainstGlpkEdges, EveryRunEndsOnTheOptimum) {
    const std::vector<int> top(5, MaxAmount);
    const std::vector<std::vector<int>> dearest(5, std::vector<int>(5, MaxCost));
    const EdgeProblem cases[] = {
        {"nothing to ship", {{0, 0}, {0, 0}, {{0, 0}, {0, 0}}}},
        {"nothing to ship, open",
         {{0, 0, 0, 0, 0}, {0, 1}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 0}}}},
        {"first supplier and last consumer empty",
         {{0, 5, 5}, {5, 5, 0}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}},
        {"most expensive plan there is", {top, top, dearest}},
        {"nearly all supply spare", {top, {1, 1, 1, 1, 1}, dearest}},
        {"nearly all demand unmet", {{1, 1, 1, 1, 1}, top, dearest}},
        {"five by six at the top", {top, {MaxAmount, MaxAmount, MaxAmount, MaxAmount, 0}, dearest}},
        {"six by five at the top", {{0, MaxAmount, MaxAmount, MaxAmount, MaxAmount}, top, dearest}},
    };
    for (const auto& c : cases) {
        const auto faults = Faults(c.problem, GetParam());
        EXPECT_TRUE(faults.empty()) << c.name << ": " << Report(c.problem, faults);
    }
}

// The rule the program falls back on when a plan comes back is one that
// real problems hardly ever reach; on its own, from the first table to the
// last, it must still end on the optimum, and without a plan coming back.
TEST_P(AgainstGlpk, LowestCellRuleAloneEndsOnTheOptimum) {
    const Kind& kind = std::get<0>(GetParam());
    const FirstPlanRule rule = std::get<1>(GetParam());
    ExpectEveryDrawnRunRight(
        kind, kind.seed + 100, (kind.problemsPerShape + 2) / 3, [&](const TypedProblem& t) {
            const PlainOutcome out = RunPlainMethod(t, 1000, PivotRule::LowestCell, rule);
            const Reference ref = GlpkOptimum(t);
            if (out.optimal && !out.repeated && out.F == ref.optimum) {
                return std::string();
            }
            return (testing::Message()
                    << "problem " << t.Describe() << ": F = " << out.F << " after " << out.tables
                    << " tables" << (out.repeated ? ", a plan came back" : "")
                    << "; GLPK's optimum is " << ref.optimum)
                .GetString();
        });
}

INSTANTIATE_TEST_SUITE_P(Kinds, AgainstGlpk,
                         testing::Combine(testing::ValuesIn(Kinds()),
                                          testing::ValuesIn(AllFirstPlanRules)),
                         [](const testing::TestParamInfo<std::tuple<Kind, FirstPlanRule>>& param) {
                             return std::string(std::get<0>(param.param).name) + "_" +
                                    RuleName(std::get<1>(param.param));
                         });

INSTANTIATE_TEST_SUITE_P(FirstPlanRules, AgainstGlpkEdges, testing::ValuesIn(AllFirstPlanRules),
                         [](const testing::TestParamInfo<FirstPlanRule>& param) {
                             return std::string(RuleName(param.param));
                         });

} // namespace

// Where the method could as well take another cell, a view may have it go
// on from that one: always taking the other tie, where there is one, the run
// still ends on the optimum.
TEST_P(AgainstGlpk, AlwaysTheOtherTieEndsOnTheOptimum) {
    const Kind& kind = std::get<0>(GetParam());
    const FirstPlanRule rule = std::get<1>(GetParam());
    ExpectEveryDrawnRunRight(
        kind, kind.seed + 200, (kind.problemsPerShape + 2) / 3, [&](const TypedProblem& t) {
            const std::vector<TableAnswers> other =
                AnswersOf(EnteredProblem(t), rule, OtherEqualCell);
            const Reference ref = GlpkOptimum(t);
            if (other.back().optimal && other.back().objective == ref.optimum) {
                return std::string();
            }
            return (testing::Message()
                    << "problem " << t.Describe() << ": F = " << other.back().objective << " after "
                    << other.size() << " tables; GLPK's optimum is " << ref.optimum)
                .GetString();
        });
}
